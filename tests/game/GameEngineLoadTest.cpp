/*
 * Loads level files through the engine and checks what ends up in the box, the editor and the
 * viewer. Tables of small maps cover accepted edge cases and refused files, a seeded fuzz test
 * damages a rich level, and the last tests settle which copy of a level is read and where a save
 * goes. Most tests use the fixture's engine, which takes one level after another, so they also
 * show that a refused load leaves the engine able to load the next. The archive tests build their
 * own engine and must set and clear LevelScript's static services themselves.
 */
#include "game/LevelScript.h"
#include "game/editor/BoxEditor.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Stain.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/LevelFixture.h"
#include "tests/game/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace Vermora::Game::Testing {

namespace {

// Looks in the front layer alone. The size check does not stop the test: with several worms the
// first in the order black, green, red is returned, and with none at(0) throws.
WormHead& OnlyWorm(const Box& box)
{
    std::vector<Object*> heads;
    for (ObjectKind kind : {BLACKWORMHEAD, GREENWORMHEAD, REDWORMHEAD})
        for (Object* head : OfKind(box.front, kind))
            heads.push_back(head);
    EXPECT_EQ(heads.size(), 1u);
    return *dynamic_cast<WormHead*>(heads.at(0));
}

// A player slot can be empty, so the watcher is tested before its object is read.
Object* PlayerOf(const Box::WatcherPtr& player)
{
    return player ? player->object : nullptr;
}

// Compares addresses, so a different worm of the same kind does not count.
bool IsWormListed(const Box& box, const Object& object)
{
    for (const Box::WatcherPtr& watcher : box.wormList)
        if (watcher->object == &object)
            return true;
    return false;
}

// Reads as infinity: too large for binary32.
const std::string Huge = "1" + std::string(39, '0');

struct ReadCase {
    const char* title;
    std::string xml;
    std::function<void(GameEngine&, Box&)> check;
};

} // namespace

using GameEngineLoadTest = LevelFixture;

// All cases share one engine and are loaded in turn. An ASSERT inside a check leaves just that
// lambda, so the remaining cases still run, and SCOPED_TRACE names the case that failed.
TEST_F(GameEngineLoadTest, ReadsTheFormatsEdgeCases)
{
    // Five points with two neighbouring repeats: 0, 0, 5, 5, 6 along x. Dropping the repeats
    // leaves 0, 5, 6, which is the trail of three that the worm case expects.
    const std::string path = "<path><point x=\"0\" y=\"0\"/><point x=\"0\" y=\"0\"/><point x=\"5\" y=\"0\"/>"
                             "<point x=\"5\" y=\"0\"/><point x=\"6\" y=\"0\"/></path>";
    const std::vector<ReadCase> cases = {
        {"empty map", MapXml("10", "8"),
            [](GameEngine& engine, Box& box) {
                // A cell is 240 units wide and high: 10 cells give 2400 and 8 give 1920.
                EXPECT_EQ(box.front.width, ZloatFromInt(2400));
                EXPECT_EQ(box.front.height, ZloatFromInt(1920));
                BoxEditor& editor = engine.GetBoxEditor();
                ASSERT_NE(editor.GetFrontTerrain(), nullptr);
                EXPECT_EQ(editor.GetFrontTerrain()->Columns(), 10);
                EXPECT_EQ(editor.GetFrontTerrain()->Rows(), 8);
                // The back terrain has two more columns and two more rows than the front, so 10 by
                // 8 becomes 12 by 10 and its last cell is (11, 9).
                EXPECT_EQ(editor.GetBackTerrain()->Columns(), 12);
                EXPECT_EQ(editor.GetBackTerrain()->Rows(), 10);
                for (int32_t x = 0; x < 10; ++x)
                    for (int32_t y = 0; y < 8; ++y) {
                        // The map names no cells, so these are the defaults: terrain 0 with tile
                        // 15 in front, terrain 6 at the back.
                        EXPECT_EQ(editor.GetFrontTerrain()->Cell(x, y).terrain, 0);
                        EXPECT_EQ(editor.GetFrontTerrain()->Cell(x, y).tile, 15);
                    }
                EXPECT_EQ(editor.GetBackTerrain()->Cell(11, 9).terrain, 6);
                for (const RampCell& cell : editor.GetRamp()->Top())
                    EXPECT_TRUE(cell.tile == RampNoPiece && cell.object == nullptr);
                EXPECT_TRUE(box.front.objects.empty() && box.back.objects.empty() && box.unfiled.empty());
                EXPECT_EQ(engine.GetCurrentLayer(), &box.front);
                EXPECT_EQ(editor.GetCurrentLayer(), &box.front);
            }},
        {"width 9.5 rounds up", MapXml("9.5", "8"),
            [](GameEngine& engine, Box&) { EXPECT_EQ(engine.GetBoxEditor().GetFrontTerrain()->Columns(), 10); }},
        {"any element name, unknown kinds skipped",
            MapXml("10", "8", Objects("<bug kind=\"fly\" x=\"300\" y=\"400\"/><object kind=\"dragon\"/>"
                                      "<object kind=\"tree\" type=\"palm\"/>")),
            [](GameEngine&, Box& box) {
                // Three elements leave one object: the kind "dragon" and the tree type "palm" are
                // skipped without an error, while the fly is read although its element is called
                // "bug".
                ASSERT_EQ(box.front.objects.size(), 1u);
                EXPECT_EQ(box.front.objects[0]->GetKind(), FLY);
                EXPECT_EQ(box.front.objects[0]->GetX(), ZloatFromInt(300));
            }},
        {"presence flag counts whatever its value",
            MapXml("10", "8", Objects("<object kind=\"fly\" is-player1=\"false\"/>")),
            [](GameEngine& engine, Box& box) {
                EXPECT_EQ(PlayerOf(box.player1), box.front.objects[0]);
                // The editor holds the same watcher as the box, not a second one for the same
                // object.
                EXPECT_EQ(engine.GetBoxEditor().GetPlayer1(), box.player1);
            }},
        {"worm is player 1, fly player 2 but not player driven",
            MapXml("10", "8", Objects("<object kind=\"black-worm\" x=\"500\" y=\"500\" is-player1=\"\"/>"
                                      "<object kind=\"fly\" x=\"900\" y=\"900\" is-player2=\"\"/>")),
            [](GameEngine&, Box& box) {
                Object* fly = OfKind(box.front, FLY).at(0);
                EXPECT_EQ(PlayerOf(box.player1), &OnlyWorm(box));
                EXPECT_TRUE(OnlyWorm(box).HasFlag(FlagPlayerDriven));
                EXPECT_EQ(PlayerOf(box.player2), fly);
                EXPECT_FALSE(fly->HasFlag(FlagPlayerDriven));
            }},
        {"one object, both players",
            MapXml("10", "8", Objects("<object kind=\"fly\" is-player1=\"1\" is-player2=\"1\"/>")),
            [](GameEngine&, Box& box) {
                EXPECT_EQ(PlayerOf(box.player1), box.front.objects[0]);
                EXPECT_EQ(PlayerOf(box.player2), box.front.objects[0]);
            }},
        {"the later of two player-1 objects wins",
            MapXml("10", "8", Objects("<object kind=\"fly\" name=\"a\" is-player1=\"\"/>"
                                      "<object kind=\"fly\" name=\"b\" is-player1=\"\"/>")),
            [](GameEngine&, Box& box) { EXPECT_EQ(PlayerOf(box.player1)->GetName(), "b"); }},
        {"player 2 drives a black worm only",
            MapXml("10", "8", Objects("<object kind=\"green-worm\" x=\"500\" y=\"500\" is-player2=\"\"/>"
                                      "<object kind=\"black-worm\" x=\"900\" y=\"900\" is-player2=\"\"/>",
                                  "")),
            [](GameEngine&, Box& box) {
                // Both worms ask to be player 2. The later one takes the slot, but the flag does
                // not follow from asking: the green worm is left without it, as the fly is in the
                // case above.
                EXPECT_FALSE(OfKind(box.front, GREENWORMHEAD).at(0)->HasFlag(FlagPlayerDriven));
                EXPECT_TRUE(OfKind(box.front, BLACKWORMHEAD).at(0)->HasFlag(FlagPlayerDriven));
                EXPECT_EQ(PlayerOf(box.player2), OfKind(box.front, BLACKWORMHEAD).at(0));
            }},
        {"only front worms are listed",
            MapXml("10", "8",
                Objects("<object kind=\"red-worm\" x=\"500\" y=\"500\"/>",
                    "<object kind=\"green-worm\" x=\"500\" y=\"500\"/>")),
            [](GameEngine&, Box& box) {
                // The green worm at the back is created all the same; it is just missing from the
                // list.
                ASSERT_EQ(box.wormList.size(), 1u);
                EXPECT_TRUE(IsWormListed(box, *OfKind(box.front, REDWORMHEAD).at(0)));
                EXPECT_EQ(OfKind(box.back, GREENWORMHEAD).size(), 1u);
            }},
        {"length 3 keeps the standard body",
            MapXml("10", "8", Objects("<object kind=\"red-worm\" x=\"500\" y=\"500\" length=\"3\"/>")),
            [](GameEngine&, Box& box) {
                EXPECT_EQ(OnlyWorm(box).GetBody().GetSegmentCount(), 3);
                EXPECT_EQ(OfKind(box.front, WORMSEGMENT).size(), 3u);
            }},
        {"length 10 adds seven segments",
            MapXml("10", "8", Objects("<object kind=\"red-worm\" x=\"500\" y=\"500\" length=\"10\"/>")),
            [](GameEngine&, Box& box) {
                // The standard body has three segments, so a length of 10 adds 7. The size already
                // equals the wanted size, so a loaded worm does not start out growing.
                EXPECT_EQ(OnlyWorm(box).GetBody().GetSegmentCount(), 10);
                EXPECT_EQ(OnlyWorm(box).GetSize(), OnlyWorm(box).GetWantedSize());
            }},
        {"a damaged length asks for no more than a full worm",
            MapXml("10", "8", Objects("<object kind=\"red-worm\" x=\"500\" y=\"500\" length=\"2000000000\"/>")),
            [](GameEngine&, Box& box) { EXPECT_EQ(OnlyWorm(box).GetBody().GetSegmentCount(), WormConst::MaxSegments); }},
        {"repeated path points are dropped",
            MapXml("10", "8", Objects("<object kind=\"red-worm\" x=\"500\" y=\"500\">" + path + "</object>")),
            [](GameEngine&, Box& box) {
                const Trail& trail = OnlyWorm(box).GetBody().GetTrail();
                ASSERT_EQ(trail.size(), 3u);
                EXPECT_EQ(trail[1].x, ZloatFromInt(5));
                EXPECT_EQ(trail[2].x, ZloatFromInt(6));
            }},
        {"a first path point of (-1, -1) is dropped",
            MapXml("10", "8",
                Objects("<object kind=\"red-worm\" x=\"500\" y=\"500\"><path><point x=\"-1\" y=\"-1\"/>"
                        "<point x=\"7\" y=\"8\"/></path><route><point x=\"1\" y=\"1\"/><point x=\"1\" y=\"1\"/>"
                        "</route></object>")),
            [](GameEngine&, Box& box) {
                // The path loses its first point and keeps (7, 8). The route is treated
                // differently: its two equal points both stay.
                ASSERT_EQ(OnlyWorm(box).GetBody().GetTrail().size(), 1u);
                EXPECT_EQ(OnlyWorm(box).GetRoute().size(), 2u);
            }},
        {"eating without targeting keeps the defaults",
            MapXml("10", "8", Objects("<object kind=\"green-worm\" x=\"500\" y=\"500\" eating=\"any-worms\"/>"
                                      "<object kind=\"red-worm\" x=\"900\" y=\"900\" eating=\"other-colors\" "
                                      "targeting=\"player-and-other-colors\"/>")),
            [](GameEngine&, Box& box) {
                auto* red = dynamic_cast<WormHead*>(OfKind(box.front, REDWORMHEAD).at(0));
                // The red worm gives both attributes, so both words are applied.
                EXPECT_EQ(red->GetEatingMode(), 2);
                EXPECT_EQ(red->GetTargetingMode(), 4);
                auto* green = dynamic_cast<WormHead*>(OfKind(box.front, GREENWORMHEAD).at(0));
                // The green worm gives eating without targeting, so its word is ignored. The
                // expected mode is taken from a worm head built directly with the same kind, which
                // keeps the test right if the default changes.
                ObjectParams params(GREENWORMHEAD, ZloatFromInt(1), ZloatFromInt(1), ZloatFromInt(1), zloat(), zloat());
                EXPECT_EQ(green->GetEatingMode(), WormHead(params, green->GetOwner(), false, false).GetEatingMode());
            }},
        {"brightness defaults",
            MapXml("10", "8", Objects("<object kind=\"stain\"/><object kind=\"blue-light\"/>"
                                      "<object kind=\"lamp\" x=\"500\" y=\"500\"/>")),
            [](GameEngine&, Box& box) {
                EXPECT_EQ(dynamic_cast<Stain*>(OfKind(box.front, STAIN).at(0))->GetBrightness(), zloat());
                for (Object* light : OfKind(box.front, LIGHT))
                    EXPECT_EQ(dynamic_cast<Light*>(light)->GetBrightness(), ZloatFromInt(1));
                // One light is the blue-light element and the other comes with the lamp, so a lamp
                // brings a light of its own with the same default brightness.
                EXPECT_EQ(OfKind(box.front, LIGHT).size(), 2u);
            }},
        {"variation 99 becomes a regular one",
            MapXml("10", "8", "<front-terrain><row><cell terrain=\"0\" tile=\"15\" variation=\"99\"/></row>"
                              "</front-terrain>"),
            [](GameEngine& engine, Box&) {
                const TerrainLayer& layer = *engine.GetBoxEditor().GetFrontTerrain();
                const TerrainRecord& record = layer.Terrains().GetByIndex(0);
                // The cell has tile 15, so its variation must lie below the count for that tile.
                // Just the bound is checked, not which variation was picked.
                EXPECT_LT(layer.Cell(0, 0).variation, record.variationCounts[15]);
            }},
        {"a larva keeps its path, duplicates included",
            MapXml("10", "8",
                Objects("<object kind=\"larva\" x=\"500\" y=\"500\"><path><point x=\"500\" y=\"500\"/>"
                        "<point x=\"450\" y=\"500\"/><point x=\"450\" y=\"500\"/></path></object>")),
            [](GameEngine&, Box& box) {
                auto* larva = dynamic_cast<LarvaHead*>(OfKind(box.front, LARVAHEAD).at(0));
                // Unlike a worm's path, the repeated point (450, 500) is kept, so three points go
                // in and three come out.
                ASSERT_EQ(larva->GetPath().size(), 3u);
                EXPECT_EQ(larva->GetPath()[2].x, ZloatFromInt(450));
                EXPECT_EQ(OfKind(box.front, LARVASEGMENT).size(), 5u);
                // One larva element makes two heads and five segments.
                EXPECT_EQ(OfKind(box.front, LARVAHEAD).size(), 2u);
            }},
        {"ramp objects stand on side cells only",
            MapXml("10", "8", "<ramp><corners><cell tile=\"1\" object=\"humidifier\"/></corners>"
                              "<top><cell tile=\"3\" object=\"humidifier\"/><cell tile=\"2\" object=\"vase\"/>"
                              "</top></ramp>"),
            [](GameEngine& engine, Box& box) {
                const Ramp& ramp = *engine.GetBoxEditor().GetRamp();
                // The corner keeps its tile and loses the object. On the top edge the humidifier
                // on tile 3 is made and the vase on tile 2 is not, which leaves one object. It is
                // held in the unfiled list.
                EXPECT_EQ(ramp.Corners()[0].object, nullptr);
                EXPECT_EQ(ramp.Corners()[0].tile, RampCornerPiece);
                ASSERT_NE(ramp.Top()[0].object, nullptr);
                EXPECT_EQ(ramp.Top()[0].object->GetKind(), HUMIDIFIER);
                EXPECT_EQ(ramp.Top()[1].object, nullptr);
                EXPECT_EQ(box.unfiled.size(), 1u);
            }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.title);
        Box& box = Load(c.xml);
        c.check(engine, box);
        // A successful load ends with the viewer showing the box that was just returned.
        EXPECT_EQ(viewer.shownBox, &box);
    }
}

// An object's cell ranges are stored when it is filed in its layer. Laying out a worm along its
// path or giving a display its width and height changes position or size, so ranges stored too
// early would no longer match.
TEST_F(GameEngineLoadTest, ObjectsAreFiledWhereTheyEndUp)
{
    Box& box = Load(MapXml("10", "8",
        Objects("<object kind=\"red-worm\" x=\"700\" y=\"700\" length=\"8\"><path><point x=\"700\" y=\"700\"/>"
                "<point x=\"400\" y=\"700\"/></path></object><object kind=\"lamp\" x=\"300\" y=\"1200\"/>"
                "<object kind=\"display\" x=\"1000\" y=\"200\" width=\"400\" height=\"300\"/>")));
    for (Object* object : box.front.objects) {
        // Recomputing from the final position must give the stored ranges, for the bounds and for
        // the display size separately. The loop also covers the parts that the objects brought
        // with them.
        EXPECT_EQ(object->boundsCells, engine.ComputeCellRange(*object, object->GetBoundsBaseSize()));
        EXPECT_EQ(object->displayCells, engine.ComputeCellRange(*object, object->GetDisplayBaseSize()));
    }
}

// Each file must be refused with an exception whose text contains the given message, and the
// viewer must never be shown a box. Huge is a 1 with 39 zeros, past the binary32 maximum of about
// 3.4e38, so it passes as a plain decimal number and is then refused as not finite. A value such
// as 1e3 already fails at the exponent.
TEST_F(GameEngineLoadTest, RefusesFilesItCannotUse)
{
    struct Refused {
        const char* title;
        std::string xml;
        std::string message;
    };
    const std::vector<Refused> cases = {
        {"not XML", "<map width=\"10\"", "Error loading of box 'Levels/test.xml'"},
        {"no map", "<level width=\"10\" height=\"8\"/>", "Error loading of box 'Levels/test.xml'"},
        {"no height", "<map width=\"10\"/>", "Error loading of box 'Levels/test.xml'"},
        {"empty width", "<map width=\"\" height=\"8\"/>", "Error loading of box 'Levels/test.xml'"},
        {"bad number", MapXml("1e3", "8"), "the 'width' of <map> on line 1 is not a plain decimal number"},
        {"number past the reader", MapXml("10", "8", Objects("<object kind=\"fly\" x=\"1e999\"/>")),
            "Error loading of box 'Levels/test.xml': the 'x' of <object> on line 1 is not a plain decimal number"},
        {"too narrow for the ramp", MapXml("2", "8"), "Level size 2 x 8 cells is outside 3 to 256 cells each way"},
        {"zero height", MapXml("10", "0"), "Level size 10 x 0 cells is outside 3 to 256 cells each way"},
        {"negative", MapXml("-10", "8"), "Level size -10 x 8 cells is outside 3 to 256 cells each way"},
        {"absurdly large", MapXml("100000000", "8"), "is outside 3 to 256 cells each way"},
        {"unknown eating word",
            MapXml("10", "8", Objects("<object kind=\"red-worm\" eating=\"lots\" targeting=\"no-worms\"/>")),
            "Unknown eating mode 'lots'"},
        {"unknown terrain", MapXml("10", "8", "<front-terrain><row><cell terrain=\"42\"/></row></front-terrain>"),
            "42"},
        {"infinite width", MapXml(Huge, "8"), "the 'width' of <map> on line 1 is not a finite number"},
        {"infinite worm path point",
            MapXml("10", "8",
                Objects("<object kind=\"black-worm\" x=\"500\" y=\"500\" length=\"6\" is-player1=\"true\">"
                        "<path><point x=\"500\" y=\"500\"/><point x=\"" + Huge + "\" y=\"500\"/></path></object>")),
            "Error loading of box 'Levels/test.xml': the 'x' of <point>"},
        {"infinite larva path point",
            MapXml("10", "8",
                Objects("<object kind=\"larva\" x=\"500\" y=\"500\"><path><point x=\"500\" y=\"-" + Huge +
                        "\"/></path></object>")),
            "the 'y' of <point>"},
        {"infinite direction", MapXml("10", "8", Objects("<object kind=\"fly\" direction=\"" + Huge + "\"/>")),
            "the 'direction' of <object>"},
        {"infinite speed", MapXml("10", "8", Objects("<object kind=\"fly\" speed=\"" + Huge + "\"/>")),
            "the 'speed' of <object>"},
        // Each kind's own values are read before it makes anything: the sanitizer build sees no leak.
        {"malformed lamp brightness", MapXml("10", "8", Objects("<object kind=\"lamp\" brightness=\"0,5\"/>")),
            "the 'brightness' of <object>"},
        {"malformed stain brightness", MapXml("10", "8", Objects("<object kind=\"stain\" brightness=\"x\"/>")),
            "the 'brightness' of <object>"},
        {"malformed light brightness", MapXml("10", "8", Objects("<object kind=\"warm-light\" brightness=\"1e2\"/>")),
            "the 'brightness' of <object>"},
        {"infinite display width", MapXml("10", "8", Objects("<object kind=\"display\" width=\"" + Huge + "\"/>")),
            "the 'width' of <object>"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.title);
        try {
            Load(c.xml);
            // Reached when the load did not throw, which is the failure here.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            // The message is looked for anywhere in the text, since the engine may put the name of
            // the box in front of it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(viewer.shownBox, nullptr);
        // Whether a box remains depends on how far the load got. If one does, the current layer
        // has to point into it and not into the box of an earlier case.
        if (engine.GetBox()) {
            EXPECT_EQ(engine.GetCurrentLayer(), &engine.GetBox()->front);
        }
    }
    EXPECT_NE(Vermora::Testing::ErrorOf([this] { engine.LoadBox("Levels/missing.xml"); }), "");
    // With a missing file no box is left at all, not even the one from the last case.
    EXPECT_EQ(engine.GetBox(), nullptr);
}

// Very large directions must be brought into the range 0 to 2 pi on loading, for a lamp as well as
// for a fly, so that sines and cosines taken from them stay usable.
TEST_F(GameEngineLoadTest, HugeDirectionsEnterReducedAndKeepSinesInRange)
{
    const char* directions[] = {"1000000000000000000", "-100000000000000000000", "123456789012"};
    for (const char* direction : directions) {
        SCOPED_TRACE(direction);
        Box& box = engine.LoadBox(WriteLevel("test",
            MapXml("10", "8",
                Objects(std::string("<object kind=\"lamp\" x=\"300\" y=\"300\" direction=\"") + direction +
                    "\"/><object kind=\"fly\" x=\"500\" y=\"300\" direction=\"" + direction + "\"/>"))));
        for (ObjectKind kind : {LAMP, FLY})
            for (Object* object : OfKind(box.front, kind)) {
                zloat d = object->GetDirection();
                EXPECT_TRUE(zloat() <= d && d <= ZloatPi * ZloatFromInt(2)) << ObjectKindName(kind);
                // The upper bound is 1 + 1128 / 2^23, about 1.00013, so a result slightly above 1
                // is accepted. The lower bound is exactly -1.
                for (zloat s : {ZloatSin(d), ZloatCos(d)})
                    EXPECT_TRUE(ZloatFromInt(-1) <= s && s <= zloat::FromBits(0x3F800468)) << ObjectKindName(kind);
            }
        // Thirty steps of 1/60 s run the level for half a second with the reduced directions.
        for (int tick = 0; tick < 30; ++tick)
            engine.Tick(zloat::FromBits(0x3C888889));
    }
    // Ordinary directions keep their bits.
    Box& box = engine.LoadBox(WriteLevel("test", MapXml("10", "8", Objects("<object kind=\"fly\" direction=\"-40000.5\"/>"))));
    // This value lies outside 0 to 2 pi as well, yet it is kept unreduced: the result must equal
    // the parsed text exactly.
    EXPECT_EQ(OfKind(box.front, FLY).at(0)->GetDirection(), ParseZloat("-40000.5"));
}

// The error occurs while the back layer's objects are being read. The box stays with the engine
// after the exception, and its current layer must be the front one again, or objects added later
// would go to the back.
TEST_F(GameEngineLoadTest, BackLayerErrorsLeaveTheFrontLayerCurrent)
{
    EXPECT_THROW(Load(MapXml("10", "8", Objects("", "<object kind=\"fly\" x=\"oops\"/>"))), std::exception);
    ASSERT_NE(engine.GetBox(), nullptr);
    EXPECT_EQ(engine.GetCurrentLayer(), &engine.GetBox()->front);
}

// Applies random edits to a level and loads the result 300 times. A round may load or throw; what
// counts is that a refusal comes as a std::exception with a text and that the current layer fits
// the remaining box. The level mixes worms, paths, devices, terrain and ramp cells so that the
// edits reach many of the readers.
TEST_F(GameEngineLoadTest, DamagedFilesGiveErrorsNotCrashes)
{
    const std::string level = MapXml("6", "5",
        Objects("<object kind=\"black-worm\" x=\"500\" y=\"500\" length=\"5\" eating=\"any-worms\" "
                "targeting=\"no-worms\" is-player1=\"true\"><path><point x=\"500\" y=\"500\"/><point x=\"470\" "
                "y=\"500\"/></path><route><point x=\"900\" y=\"400\"/></route></object><object kind=\"lamp\" "
                "x=\"300\" y=\"300\" brightness=\"0.5\"/><object kind=\"display\" x=\"800\" y=\"200\" width=\"300\" "
                "height=\"200\"/><object kind=\"tree\" type=\"live2\" x=\"1000\" y=\"900\"/><object kind=\"stain\" "
                "variation=\"3\"/><object kind=\"sprayer\" x=\"200\" y=\"900\"/>",
            "<object kind=\"aphid-farm\" x=\"600\" y=\"600\"/>") +
            "<front-terrain><row><cell terrain=\"3\" tile=\"7\" variation=\"1\"/><cell terrain=\"6\" tile=\"15\"/>"
            "</row></front-terrain><ramp><corners><cell tile=\"1\"/></corners><top><cell tile=\"4\" "
            "object=\"lamp\"/><cell tile=\"2\" object=\"humidifier\"/></top></ramp>");
    // The undamaged level has to load first, so that later refusals come from the edits.
    Load(level);
    // The fixed seed makes each run damage the level in the same way, so a failing round can be
    // repeated.
    std::mt19937 random(20261219);
    const std::string noise = "<>/=\"-.0123456789 x";
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = level;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            // The size is never zero here, because an emptied text is replaced by "<" after each
            // edit. That matters for the remainder.
            size_t at = random() % damaged.size();
            switch (random() % 4) {
            case 0:
                damaged[at] = noise[random() % noise.size()];
                break;
            case 1:
                // Removes 1 to 12 characters, or fewer when the text ends sooner.
                damaged.erase(at, 1 + random() % 12);
                break;
            case 2:
                damaged.insert(at, 1, noise[random() % noise.size()]);
                break;
            default:
                // Cuts the text off at this point; a position of 0 empties it.
                damaged.resize(at);
                break;
            }
            if (damaged.empty())
                damaged = "<";
        }
        try {
            Load(damaged);
        } catch (const std::exception& error) {
            ++refused;
            EXPECT_STRNE(error.what(), "");
        }
        if (engine.GetBox()) {
            EXPECT_EQ(engine.GetCurrentLayer(), &engine.GetBox()->front);
        }
    }
    // Guards the test itself: if no round were refused, the damage would not be testing the error
    // path.
    EXPECT_GT(refused, 0);
}

// Reads the level from the source tree and loads it through a copy, so it checks the shipped data
// as much as the loader. Changing the level's aphids, berry roots or worm means changing these
// counts.
TEST_F(GameEngineLoadTest, LoadsTheShippedFirstLevel)
{
    std::ifstream shipped(std::filesystem::path(VERMORA_SOURCE_DIR) / "data" / "Levels" / "level1.xml");
    std::stringstream text;
    text << shipped.rdbuf();
    Box& box = engine.LoadBox(WriteLevel("level1", text.str()));
    EXPECT_EQ(OfKind(box.front, GREENAPHID).size(), 8u);
    EXPECT_EQ(OfKind(box.front, BERRYROOT).size(), 2u);
    Object* player = PlayerOf(box.player1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetKind(), BLACKWORMHEAD);
    EXPECT_TRUE(player->HasFlag(FlagPlayerDriven));
    EXPECT_EQ(dynamic_cast<WormHead*>(player)->GetBody().GetSegmentCount(), 24);
    EXPECT_EQ(box.wormList.size(), 1u);
}

// The same level name exists in the archive and in the game folder. The loose copy must win, and a
// save made in the editor must be what the next load reads.
TEST(GameEngineLoadArchiveTest, ASavedLevelWinsOverTheArchivedOne)
{
    Vermora::Testing::DataFolder gameFolder;
    GameFiles files("", VERMORA_BINARY_DIR "/Vermora.dat");
    ASSERT_TRUE(files.Exists("Levels/level1.xml")) << "the data archive is built with the game";
    FakeOtherScriptService other;
    FakeConstants constants;
    GameEngine engine(&files);
    // Editing is switched on before the level is loaded, and the box editor's Save is used on the
    // result.
    engine.SetEditing(true);
    LevelScript::SetServices({&engine, &other, &files, &constants});

    gameFolder.Write("Levels/level1.xml", MapXml("4", "3", Objects("<object kind=\"fly\" x=\"100\" y=\"100\"/>")));
    Box& edited = engine.LoadBox("Levels/level1.xml");
    // 4 cells of 240 units give 960, whereas the archived level is 2400 wide, so the width tells
    // which copy was read.
    EXPECT_EQ(edited.front.width, ZloatFromInt(960));
    // The new fly is handed to the engine as a raw pointer, and the test does not delete it.
    engine.AdoptObject(new Fly(ObjectParams(FLY, ZloatFromInt(300), ZloatFromInt(300), ZloatFromInt(1), zloat(), zloat()),
        &engine, false));
    EXPECT_TRUE(engine.GetBoxEditor().Save());

    Box& reloaded = engine.LoadBox("Levels/level1.xml");
    EXPECT_EQ(reloaded.front.height, ZloatFromInt(720));
    // One fly was in the written file and one was adopted before saving, so two prove that the
    // save was written and read back.
    EXPECT_EQ(OfKind(reloaded.front, FLY).size(), 2u);
    // The services point to locals of this test, so they are cleared before those go out of scope.
    LevelScript::SetServices({});
}

} // namespace Vermora::Game::Testing

namespace Vermora::Game::Testing {

// A game folder that cannot be written: the data folder's "Levels/" takes the saves and is read first,
// the game folder's copy before the archive's otherwise; the archived copy alone when asked for.
TEST(GameEngineLoadArchiveTest, SavesGoToTheDataFolderWhichIsReadFirst)
{
    Vermora::Testing::DataFolder dataFolder;
    Vermora::Testing::DataFolder gameFolder; // the working directory
    // A data folder is given here, where the test above passes an empty string; that is what moves
    // the saves out of the game folder.
    GameFiles files(dataFolder.GetRoot().string() + "/", VERMORA_BINARY_DIR "/Vermora.dat");
    FakeOtherScriptService other;
    FakeConstants constants;
    GameEngine engine(&files);
    engine.SetEditing(true);
    LevelScript::SetServices({&engine, &other, &files, &constants});

    gameFolder.Write("Levels/level1.xml", MapXml("4", "3", Objects("<object kind=\"fly\" x=\"100\" y=\"100\"/>")));
    EXPECT_EQ(OfKind(engine.LoadBox("Levels/level1.xml").front, FLY).size(), 1u) << "the game folder's copy";
    engine.AdoptObject(new Fly(ObjectParams(FLY, ZloatFromInt(300), ZloatFromInt(300), ZloatFromInt(1), zloat(), zloat()),
        &engine, false));
    // The checks below need the saved file, so a failed save ends the test here.
    ASSERT_TRUE(engine.GetBoxEditor().Save());
    EXPECT_TRUE(std::filesystem::exists(dataFolder.GetRoot() / "Levels" / "level1.xml"));
    // Both copies now exist. The game folder's still has one fly and the saved one has two, so the
    // count shows which was read.
    EXPECT_EQ(OfKind(engine.LoadBox("Levels/level1.xml").front, FLY).size(), 2u) << "the data folder's copy";
    // Asking for the archived copy passes over both loose files: 2400 is 10 cells, against 960 for
    // the 4 cells of the other two.
    EXPECT_EQ(engine.LoadBox("Levels/level1.xml", GameEngine::LevelCopy::Archived).front.width, ZloatFromInt(2400))
        << "the archive's copy";
    LevelScript::SetServices({});
}

} // namespace Vermora::Game::Testing
