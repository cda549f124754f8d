/*
 * Exercises the ramp, a closed run of pieces along the edge cells of a level. The tests build a
 * small frame, edit it by placing, removing or reading, then look at the tiles and objects left in
 * the cells. Pieces join clockwise: tile 0 is empty, 1 a corner, 2 and 3 full side pieces, 4 an
 * end joined to the cell before it and 5 an end joined to the cell after it. Objects stand on full
 * side pieces and are also listed as unfiled in the engine's box.
 */
#include "game/level/Ramp.h"

#include "common/Exception.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vermora::Game::Testing {
namespace {

constexpr int32_t C = 8, R = 6;

struct Frame {
    explicit Frame(bool withObjects = false) : world(C * 240, R * 240), ramp(world.engine, C, R)
    {
        if (!withObjects)
            return;
        // Probe objects take the place of the real lamp and humidifier, so a test sees only what
        // the ramp does with them. Without this the engine's own factories are used, as
        // PlacesTheRealRampLamp needs.
        for (ObjectKind kind : {RAMPLAMP, HUMIDIFIER})
            world.engine.GetFactory().RegisterObject(
                kind, [](const ObjectParams& params, IObjectService& owner, Object*) -> Object* {
                    return new ProbeObject(params, &owner, nullptr);
                });
    }

    // CellAt gives null for inner cells, so only cells on the frame may be asked for here and in
    // ObjectOn.
    int32_t Tile(int32_t x, int32_t y) const { return ramp.CellAt(x, y)->tile; }
    const Object* ObjectOn(int32_t x, int32_t y) const { return ramp.CellAt(x, y)->object; }
    bool IsUnfiled(const Object* object) const
    {
        const std::vector<Object*>& unfiled = world.engine.GetBox()->unfiled;
        return std::find(unfiled.begin(), unfiled.end(), object) != unfiled.end();
    }

    // The world must be declared before the ramp: the ramp is built on its engine, and members are
    // built in this order and destroyed in reverse.
    EngineFixture world;
    Ramp ramp;
};

// A full side piece may get either look, so tests that care only about its joints accept both.
bool IsFull(int32_t tile)
{
    return tile == 2 || tile == 3;
}

TEST(Ramp, PiecesGrowAndShrinkAlongTheFrame)
{
    struct Cell {
        int32_t x, y, tile; // tile 2 stands for either full look
    };
    struct Case {
        std::function<void(Ramp&)> edit;
        std::vector<Cell> expected;
        const char* what;
    };
    // The expectations follow the clockwise run. With (3, 0) and (4, 0) full on the top side,
    // removing (3, 0) also clears its end at (2, 0), while (4, 0) keeps its joint with (5, 0) and
    // turns into tile 5. On the bottom side the run goes leftwards, so the tile 5 end lies to the
    // right of the piece.
    const Case cases[] = {
        {[](Ramp& r) { r.PlacePiece(3, 0); }, {{3, 0, 2}, {2, 0, 5}, {4, 0, 4}, {1, 0, 0}, {5, 0, 0}}, "a side piece gets two ends"},
        {[](Ramp& r) { r.PlacePiece(3, 0); r.PlacePiece(4, 0); }, {{3, 0, 2}, {4, 0, 2}, {5, 0, 4}, {2, 0, 5}}, "an end becomes full"},
        {[](Ramp& r) { r.PlacePiece(3, 0); r.Remove(3, 0); }, {{3, 0, 0}, {2, 0, 0}, {4, 0, 0}}, "removing takes its ends along"},
        {[](Ramp& r) { r.PlacePiece(3, 0); r.PlacePiece(4, 0); r.Remove(3, 0); }, {{3, 0, 0}, {2, 0, 0}, {4, 0, 5}, {5, 0, 4}}, "a full neighbour keeps its other joint"},
        {[](Ramp& r) { r.PlacePiece(0, 0); }, {{0, 0, 1}, {1, 0, 4}, {0, 1, 5}}, "top-left corner"},
        {[](Ramp& r) { r.PlacePiece(0, R - 1); }, {{0, R - 1, 1}, {0, R - 2, 4}, {1, R - 1, 5}}, "bottom-left corner"},
        {[](Ramp& r) { r.PlacePiece(C - 1, R - 1); }, {{C - 1, R - 1, 1}, {C - 2, R - 1, 4}, {C - 1, R - 2, 5}}, "bottom-right corner"},
        {[](Ramp& r) { r.PlacePiece(1, 0); }, {{1, 0, 2}, {0, 0, 1}, {0, 1, 5}, {2, 0, 4}}, "a piece beside a corner turns it"},
        {[](Ramp& r) { r.PlacePiece(1, 0); r.Remove(0, 0); }, {{0, 0, 0}, {0, 1, 0}, {1, 0, 5}, {2, 0, 4}}, "removing a corner"},
        {[](Ramp& r) { r.PlacePiece(C - 1, 2); }, {{C - 1, 2, 2}, {C - 1, 1, 5}, {C - 1, 3, 4}}, "right side runs downwards"},
        {[](Ramp& r) { r.PlacePiece(3, R - 1); }, {{3, R - 1, 2}, {4, R - 1, 5}, {2, R - 1, 4}}, "bottom side runs leftwards"},
        {[](Ramp& r) { r.PlacePiece(0, 2); }, {{0, 2, 2}, {0, 3, 5}, {0, 1, 4}}, "left side runs upwards"},
        {[](Ramp& r) { r.PlacePiece(4, 4); r.Remove(4, 4); r.PlacePiece(-1, 0); r.PlacePiece(C, 0); }, {{4, 0, 0}}, "inner and outside cells do nothing"},
    };
    for (const Case& c : cases) {
        Frame frame;
        c.edit(frame.ramp);
        for (const Cell& cell : c.expected) {
            const int32_t tile = frame.Tile(cell.x, cell.y);
            EXPECT_EQ(cell.tile == 2 ? IsFull(tile) : tile == cell.tile, true)
                << c.what << ": (" << cell.x << ", " << cell.y << ") is " << tile;
        }
    }
}

TEST(Ramp, PlacingOnAFullPieceSwitchesItsLook)
{
    Frame frame;
    frame.ramp.PlacePiece(3, 0);
    // The first look is read, not assumed, because either may come up; the second placing must
    // then give the other one and leave the end at (2, 0) alone.
    const int32_t first = frame.Tile(3, 0);
    frame.ramp.PlacePiece(3, 0);
    EXPECT_EQ(frame.Tile(3, 0), first == 2 ? 3 : 2);
    EXPECT_EQ(frame.Tile(2, 0), 5);
}

TEST(Ramp, LampsStandOnFullSidePiecesFacingInwards)
{
    struct Case {
        int32_t x, y;
        uint32_t facing;
    };
    // One case per side, with the facing given as raw bits so that it must match exactly, not
    // within a tolerance.
    const Case cases[] = {{3, 0, 0}, {0, 2, 0xBFC90FD9u}, {C - 1, 2, 0x3FC90FD9u}, {3, R - 1, 0x40490FD9u}};
    for (const Case& c : cases) {
        Frame frame(true);
        ASSERT_TRUE(frame.ramp.CanHoldObject(c.x, c.y));
        frame.ramp.PlaceLamp(c.x, c.y);
        const Object* lamp = frame.ObjectOn(c.x, c.y);
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->GetKind(), RAMPLAMP);
        EXPECT_EQ(lamp->GetDirection().Bits(), c.facing);
        EXPECT_EQ(lamp->GetX(), (ZloatFromInt(c.x) + Bits(0x3F000000)) * Z(240));
        EXPECT_EQ(lamp->GetY(), (ZloatFromInt(c.y) + Bits(0x3F000000)) * Z(240));
        EXPECT_TRUE(IsFull(frame.Tile(c.x, c.y)));
        EXPECT_TRUE(frame.IsUnfiled(lamp));
        // A cell that already holds an object takes no second one.
        EXPECT_FALSE(frame.ramp.CanHoldObject(c.x, c.y));
    }
    Frame frame(true);
    for (auto [x, y] : {std::pair{0, 0}, {C - 1, R - 1}, {3, 3}, {-1, 0}, {C, 2}})
        EXPECT_FALSE(frame.ramp.CanHoldObject(x, y)) << x << ", " << y;
}

TEST(Ramp, LosingItsJointRemovesTheLamp)
{
    Frame frame(true);
    frame.ramp.PlaceHumidifier(3, 0);
    frame.ramp.PlaceLamp(5, 0);
    const Object* humidifier = frame.ObjectOn(3, 0);
    ASSERT_NE(humidifier, nullptr);
    EXPECT_EQ(humidifier->GetKind(), HUMIDIFIER);

    // Removing on a cell with an object takes only the object.
    frame.ramp.Remove(5, 0);
    EXPECT_EQ(frame.ObjectOn(5, 0), nullptr);
    EXPECT_TRUE(IsFull(frame.Tile(5, 0)));

    // The lamp's piece made (4, 0) full; losing it turns (3, 0) into an end.
    frame.ramp.Remove(4, 0);
    // (3, 0) is still joined to (2, 0), the cell before it, hence tile 4. An end cannot carry an
    // object, so the humidifier goes too.
    EXPECT_EQ(frame.Tile(3, 0), 4);
    EXPECT_EQ(frame.ObjectOn(3, 0), nullptr);
    // Objects taken off the ramp must leave the box's unfiled list as well.
    EXPECT_TRUE(frame.world.engine.GetBox()->unfiled.empty());
}

TEST(Ramp, PlacesTheRealRampLamp)
{
    Frame frame;
    frame.ramp.PlaceLamp(3, 0);
    EXPECT_TRUE(IsFull(frame.Tile(3, 0)));
    const Object* lamp = frame.ObjectOn(3, 0);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetKind(), RAMPLAMP);
    EXPECT_FALSE(frame.ramp.CanHoldObject(3, 0));
}

TEST(Ramp, RefusesLevelsTooSmallOrTooLargeForAFrame)
{
    EngineFixture world;
    // Both counts must lie in 3..256, and each pair here breaks the rule with just one of them.
    for (auto [columns, rows] : {std::pair{2, 10}, {10, 2}, {0, 5}, {-4, 5}, {257, 10}, {10, 100000}})
        EXPECT_THROW(Ramp(world.engine, columns, rows), Common::Exception) << columns << " x " << rows;
    for (auto [columns, rows] : {std::pair{3, 3}, {256, 256}}) {
        Ramp ramp(world.engine, columns, rows);
        // The side lists leave out the corners: 3 columns give a top of one cell, 256 give 254.
        EXPECT_EQ(ramp.Top().size(), size_t(columns - 2));
        EXPECT_EQ(ramp.Left().size(), size_t(rows - 2));
    }
}

TEST(Ramp, ReadsAndWritesItsElement)
{
    tinyxml2::XMLDocument document;
    document.Parse("<ramp>"
                   "<corners><cell tile=\"1\" object=\"lamp\"/><cell tile=\"1\"/><cell/><cell tile=\"0\"/><cell tile=\"1\"/></corners>"
                   "<top><cell tile=\"4\"/><cell tile=\"2\" object=\"humidifier\"/><cell tile=\"3\" object=\"lamp\"/></top>"
                   "<left><cell tile=\"5\" object=\"lamp\"/></left>"
                   "<bottom><cell tile=\"0\" object=\"vase\"/></bottom>"
                   "</ramp>");
    Frame frame(true);
    frame.ramp.Read(*document.RootElement());
    EXPECT_EQ(frame.Tile(0, 0), 1);
    EXPECT_EQ(frame.ObjectOn(0, 0), nullptr); // corners hold no objects
    EXPECT_EQ(frame.Tile(C - 1, 0), 1);
    EXPECT_EQ(frame.Tile(C - 1, R - 1), 0); // a fifth corner element is surplus
    EXPECT_EQ(frame.Tile(1, 0), 4);
    EXPECT_EQ(frame.ObjectOn(2, 0)->GetKind(), HUMIDIFIER);
    EXPECT_EQ(frame.ObjectOn(3, 0)->GetKind(), RAMPLAMP);
    // The left list starts at the top, against the clockwise run of the frame, so its first cell
    // is (0, 1).
    EXPECT_TRUE(IsFull(frame.Tile(0, 1))); // a lamp makes its end piece full
    EXPECT_EQ(frame.ObjectOn(0, 1)->GetKind(), RAMPLAMP);
    // An object name the ramp does not know leaves the cell without an object.
    EXPECT_EQ(frame.ObjectOn(1, R - 1), nullptr);

    tinyxml2::XMLDocument written;
    tinyxml2::XMLElement* element = written.NewElement("ramp");
    written.InsertEndChild(element);
    frame.ramp.Write(*element);
    std::vector<std::string> lists;
    for (const tinyxml2::XMLElement* list = element->FirstChildElement(); list; list = list->NextSiblingElement())
        lists.push_back(list->Name());
    EXPECT_EQ(lists, (std::vector<std::string>{"corners", "top", "bottom", "left", "right"}));
    EXPECT_STREQ(element->FirstChildElement("top")->FirstChildElement()->NextSiblingElement()->Attribute("object"),
                 "humidifier");
    // A cell without an object is written as "nothing"; the attribute is not left out.
    EXPECT_STREQ(element->FirstChildElement("top")->FirstChildElement()->Attribute("object"), "nothing");

    Frame copy(true);
    copy.ramp.Read(*element);
    for (int32_t x = 0; x < C; ++x)
        for (int32_t y = 0; y < R; ++y)
            if (const RampCell* cell = copy.ramp.CellAt(x, y)) {
                // Tiles are compared exactly here, so the look of a full piece, 2 or 3, must
                // survive the round trip.
                EXPECT_EQ(cell->tile, frame.Tile(x, y)) << x << ", " << y;
                EXPECT_EQ(cell->object != nullptr, frame.ObjectOn(x, y) != nullptr) << x << ", " << y;
            }
}

TEST(Ramp, RefusesAPieceThatDoesNotExist)
{
    // Tiles run from 0 to 5, so 6 and -1 lie just outside at either end.
    for (const char* bad : {"<ramp><top><cell tile=\"6\"/></top></ramp>", "<ramp><corners><cell tile=\"-1\"/></corners></ramp>"}) {
        tinyxml2::XMLDocument document;
        document.Parse(bad);
        Frame frame;
        EXPECT_THROW(frame.ramp.Read(*document.RootElement()), Common::Exception) << bad;
    }
}

} // namespace
} // namespace Vermora::Game::Testing
