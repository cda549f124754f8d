/*
 * Checks the level file that the editor's Save writes: a level is loaded, saved, and then examined
 * as parsed XML, as raw text, or by loading it into the engine again. The first tests send one
 * level with many object kinds through that loop, at ordinary coordinates and then far from the
 * origin. Later ones change the loaded objects before saving, to pin down player marks, larva
 * paths and number formatting. The last ones cover the script beside the level, a save that fails
 * and paths outside the levels folder. Save works on the box the engine holds, so loading comes
 * first.
 */
#include "game/editor/BoxEditor.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/LevelFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <map>

namespace Vermora::Game::Testing {

namespace {

zloat Z(int32_t value)
{
    return ZloatFromInt(value);
}

// One of every kind the writer writes, with values each object keeps as they are. The
// larva's path ends 30 units past its next-to-last point as the world's sine measures them.
const char* const EveryKind = R"(
<object kind="redberry" x="300.000" y="310.000" size="0.800" direction="0.500" name="root"/>
<object kind="blackberry" x="320.000" y="330.000" size="0.900" direction="1.000"/>
<object kind="trigger-farm" x="400.000" y="400.000" direction="0.000"/>
<object is-rusty="true" has-mount="true" kind="ventipane" x="500.000" y="500.000"/>
<object is-rusty="false" has-mount="true" kind="ventiduct" x="600.000" y="500.000"/>
<object kind="aphid-farm" x="700.000" y="700.000"/>
<object kind="red-aphid-farm" x="900.000" y="700.000"/>
<object kind="white-aphid-farm" x="1100.000" y="700.000"/>
<object kind="green-bug-farm" x="1300.000" y="700.000"/>
<object kind="red-bug-farm" x="1500.000" y="700.000"/>
<object kind="flea-farm" x="1700.000" y="700.000"/>
<object kind="sprayer" x="800.000" y="1000.000"/>
<object is-rusty="true" kind="floor-tube" x="900.000" y="1100.000"/>
<object is-rusty="true" kind="floor-reel" x="1000.000" y="1100.000"/>
<object kind="floor-humidifier" x="1100.000" y="1100.000"/>
<object kind="red-egg" x="1200.000" y="1200.000" size="0.250" direction="0.250"/>
<object kind="green-egg" x="1250.000" y="1200.000" size="0.200"/>
<object kind="white-egg" x="1300.000" y="1200.000" size="0.300" name="egg"/>
<object type="live2" is-in-pot="true" kind="tree" x="1400.000" y="300.000"/>
<object type="dry3" is-in-pot="false" kind="tree" x="1600.000" y="300.000"/>
<object brightness="0.175" kind="lamp" x="1800.000" y="300.000"/>
<object brightness="0.123" variation="2" kind="stain" x="200.000" y="1400.000" direction="2.000"/>
<object brightness="0.500" variation="1" kind="white-stain" x="250.000" y="1400.000"/>
<object brightness="0.250" kind="warm-light" x="100.000" y="100.000"/>
<object brightness="0.500" kind="cold-light" x="150.000" y="100.000"/>
<object brightness="0.750" kind="green-light" x="200.000" y="100.000"/>
<object brightness="1.000" kind="red-light" x="250.000" y="100.000"/>
<object brightness="1.250" kind="blue-light" x="300.000" y="100.000"/>
<object brightness="1.500" kind="violet-light" x="350.000" y="100.000"/>
<object width="400.000" height="300.000" one-stand-only="true" kind="display" x="1900.000" y="1100.000"/>
<object kind="aphid" x="200.000" y="1700.000" direction="1.500" name="a1"/>
<object kind="red-aphid" x="260.000" y="1700.000"/>
<object kind="white-aphid" x="320.000" y="1700.000"/>
<object kind="green-bug" x="400.000" y="1800.000" direction="0.500"/>
<object kind="red-bug" x="500.000" y="1800.000"/>
<object kind="fire-bug" x="600.000" y="1800.000"/>
<object kind="flea" x="700.000" y="1800.000"/>
<object kind="fly" x="800.000" y="1800.000"/>
<object kind="blob" x="900.000" y="1800.000"/>
<object kind="larva" x="1200.000" y="1800.000"><path><point x="1200.000" y="1800.000"/><point x="1150.000" y="1800.000"/><point x="1119.996" y="1800.000"/></path></object>
<object kind="black-worm" x="600.000" y="1500.000" direction="3.142" is-player1="true" length="6" eating="any-worms" targeting="no-worms"><path><point x="600.000" y="1500.000"/><point x="630.000" y="1500.000"/><point x="660.000" y="1510.000"/></path><route/></object>
<object kind="green-worm" x="1500.000" y="1500.000" name="rival" is-player2="true" length="4" eating="other-colors" targeting="player-and-other-colors"><path><point x="1500.000" y="1500.000"/><point x="1470.000" y="1500.000"/></path><route><point x="1200.000" y="1500.000"/><point x="1500.000" y="1500.000"/></route></object>
)";

// Fills the back layer, so a save that skipped or swapped the layers would show. The worm has a
// path of one point and an empty route, and both must come back in that form.
const char* const BackObjects = R"(<object kind="red-worm" x="700.000" y="700.000" length="3" eating="no-worms" targeting="any-worms"><path><point x="700.000" y="700.000"/></path><route/></object><object kind="stain" x="100.000" y="100.000" brightness="0.000" variation="0"/>)";

// Keying by name makes the comparison independent of the order in which the attributes were
// written.
std::map<std::string, std::string> AttributesOf(const tinyxml2::XMLElement& element)
{
    std::map<std::string, std::string> values;
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next())
        values[a->Name()] = a->Value();
    return values;
}

// Every attribute and child of the expected element stands in the actual one with its value.
void ExpectContains(const tinyxml2::XMLElement& expected, const tinyxml2::XMLElement& actual, const std::string& where)
{
    // Not const because the lookup below uses operator[], which inserts an empty string for a
    // missing name. An attribute the save left out is therefore reported as an empty value against
    // the expected one, and nothing throws.
    std::map<std::string, std::string> actualValues = AttributesOf(actual);
    // Only the expected names are walked, so an attribute that the save adds beyond them does not
    // fail the comparison.
    for (const auto& [name, value] : AttributesOf(expected))
        EXPECT_EQ(actualValues[name], value) << where << " attribute " << name;
    const tinyxml2::XMLElement* a = actual.FirstChildElement();
    int index = 0;
    for (const tinyxml2::XMLElement* e = expected.FirstChildElement(); e; e = e->NextSiblingElement(), ++index) {
        // Must come before the pointer is used. A fatal assertion leaves only the current call, so
        // in a nested comparison the callers go on with their remaining children.
        ASSERT_NE(a, nullptr) << where << " lacks child " << e->Name();
        EXPECT_STREQ(a->Name(), e->Name());
        // The label grows with the depth: the third point of the larva's path is reported as
        // larva/path[0]/point[2].
        ExpectContains(*e, *a, where + "/" + e->Name() + "[" + std::to_string(index) + "]");
        a = a->NextSiblingElement();
    }
    // Children are strict where attributes are lenient, so a surplus element fails. An expected
    // empty route therefore demands a route with nothing in it.
    EXPECT_EQ(a, nullptr) << where << " has more children than expected";
}

// Walks both layers in step, so the order of the objects counts as much as their content. One
// object dropped by the save shifts every pair after it, and the first mismatch reported is the
// one to look at.
void ExpectLayerMatches(const tinyxml2::XMLElement& expected, const tinyxml2::XMLElement& actual)
{
    const tinyxml2::XMLElement* a = actual.FirstChildElement();
    for (const tinyxml2::XMLElement* e = expected.FirstChildElement(); e; e = e->NextSiblingElement()) {
        ASSERT_NE(a, nullptr) << "missing " << e->Attribute("kind");
        ExpectContains(*e, *a, e->Attribute("kind"));
        a = a->NextSiblingElement();
    }
    // The message is evaluated only when the check fails, which is when the pointer is not null,
    // so reading the kind is valid there.
    EXPECT_EQ(a, nullptr) << "an object that is not written: " << a->Attribute("kind");
}

} // namespace

class BoxEditorTest : public LevelFixture {
protected:
    // Uses EXPECT because a fatal gtest assertion needs a function returning void. After a failed
    // save the caller therefore still receives whatever text the file holds, and further failures
    // may follow from that one.
    std::string SaveAndRead()
    {
        EXPECT_TRUE(engine.GetBoxEditor().Save());
        return ReadText("Levels/test.xml");
    }
};

// The first comparison goes by attribute because the input is not in the writer's own form: a
// width of 10 comes back as 10.000. Once a file has been through Save, the test can demand equal
// text.
TEST_F(BoxEditorTest, SavedLevelReadsBackAttributeByAttribute)
{
    const std::string original = MapXml("10", "8",
        std::string("<front-objects>") + EveryKind + "</front-objects><back-objects>" + BackObjects +
            "</back-objects><front-terrain><row><cell terrain=\"3\" tile=\"7\" variation=\"0\"/></row>"
            "</front-terrain><ramp><top><cell tile=\"2\" object=\"humidifier\"/><cell tile=\"3\" "
            "object=\"nothing\"/></top></ramp>");
    Load(original);
    std::string saved = SaveAndRead();

    tinyxml2::XMLDocument expected;
    ASSERT_EQ(expected.Parse(original.c_str()), tinyxml2::XML_SUCCESS);
    tinyxml2::XMLDocument actual;
    ASSERT_EQ(actual.Parse(saved.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* map = actual.FirstChildElement("map");
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->Attribute("width"), "10.000");
    EXPECT_STREQ(map->Attribute("height"), "8.000");
    // The order of the sections is part of what is checked. The text handed to MapXml above names
    // no back-terrain, yet the save must have that section, between front-terrain and ramp.
    const char* order[] = {"front-objects", "back-objects", "front-terrain", "back-terrain", "ramp"};
    const tinyxml2::XMLElement* child = map->FirstChildElement();
    for (const char* name : order) {
        ASSERT_NE(child, nullptr);
        EXPECT_STREQ(child->Name(), name);
        child = child->NextSiblingElement();
    }
    const tinyxml2::XMLElement* expectedMap = expected.FirstChildElement("map");
    {
        SCOPED_TRACE("front objects");
        ExpectLayerMatches(*expectedMap->FirstChildElement("front-objects"), *map->FirstChildElement("front-objects"));
    }
    {
        SCOPED_TRACE("back objects");
        ExpectLayerMatches(*expectedMap->FirstChildElement("back-objects"), *map->FirstChildElement("back-objects"));
    }
    const tinyxml2::XMLElement* cell = map->FirstChildElement("front-terrain")->FirstChildElement()->FirstChildElement();
    EXPECT_STREQ(cell->Attribute("terrain"), "3");
    EXPECT_STREQ(cell->Attribute("tile"), "7");
    const tinyxml2::XMLElement* top = map->FirstChildElement("ramp")->FirstChildElement("top")->FirstChildElement();
    EXPECT_STREQ(top->Attribute("object"), "humidifier");
    EXPECT_STREQ(top->Attribute("tile"), "2");
    EXPECT_STREQ(top->NextSiblingElement()->Attribute("object"), "nothing");

    // Loading the editor's own output and saving it again must change nothing, not even the
    // formatting.
    Load(saved);
    EXPECT_EQ(SaveAndRead(), saved);
}

// The every-kind level moved toward the far corner of the largest box, each coordinate with
// three decimals of its own, worms and walkers given speeds.
std::string FarEveryKind()
{
    std::string text = EveryKind;
    std::string moved;
    int count = 0;
    // The loop header has no increment because the two branches advance differently: one character
    // for plain text, or up to the closing quote for a coordinate.
    for (size_t at = 0; at < text.size();) {
        // The leading space keeps the match to whole attribute names. Path and route points match
        // as well, so they move along with their objects.
        bool coordinate = text.compare(at, 4, " x=\"") == 0 || text.compare(at, 4, " y=\"") == 0;
        if (!coordinate) {
            moved += text[at++];
            continue;
        }
        size_t end = text.find('"', at + 4);
        double value = std::stod(text.substr(at + 4, end - at - 4));
        char written[32];
        // Since 379 shares no factor with 1000, the decimals repeat only after 1000 coordinates.
        // The first x of 300 becomes 59300.379, the following y of 310 becomes 59310.758, and the
        // next x of 320 becomes 59320.137.
        std::snprintf(written, sizeof written, "%.3f", value + 59000.0 + 0.001 * (++count * 379 % 1000));
        moved += text.substr(at, 4) + written;
        // Stops on the closing quote, which the next pass copies as plain text.
        at = end;
    }
    // The closing quote in each pattern keeps aphid from matching aphid-farm. A kind that is no
    // longer in the level makes find return npos, and replace then throws.
    for (const char* kind : {"kind=\"black-worm\"", "kind=\"green-worm\"", "kind=\"aphid\"", "kind=\"flea\""})
        moved.replace(moved.find(kind), std::string(kind).size(), std::string(kind) + " speed=\"0.735\"");
    return moved;
}

TEST_F(BoxEditorTest, SaveReloadSaveKeepsTheFileUpToTheLargestBox)
{
    const std::string level = MapXml("256", "256",
        std::string("<front-objects>") + FarEveryKind() + "</front-objects><back-objects>" + BackObjects +
            "</back-objects>");
    Box& loaded = Load(level);
    // Collects raw bits, so two positions count as equal only if they are exactly the same number.
    // The list follows the layer's order, which must survive the reload too.
    auto positions = [](const Box& box) {
        std::vector<std::pair<uint32_t, uint32_t>> points;
        // The first save ends the larva's path in a step of 30, which moves its segments once.
        for (Object* object : box.front.objects)
            if (object->GetKind() != LARVASEGMENT)
                points.emplace_back(object->GetX().Bits(), object->GetY().Bits());
        return points;
    };
    // The cast picks out heads of any colour. In the front layer these are the black and the green
    // worm; the red worm lies in the back layer and is not counted.
    auto wormSpeeds = [](const Box& box) {
        std::vector<uint32_t> speeds;
        for (Object* object : box.front.objects)
            if (auto* head = dynamic_cast<WormHead*>(object))
                speeds.push_back(head->GetSpeed().Bits());
        return speeds;
    };
    std::vector<uint32_t> speeds = wormSpeeds(loaded);
    ASSERT_EQ(speeds.size(), 2u);
    // Without a speed other than zero, the comparison after the reload would also pass if the
    // attribute were ignored.
    EXPECT_NE(speeds[0], 0u);
    // Taken as plain values before the next Load, so the comparison does not depend on the earlier
    // box.
    auto loadedPositions = positions(loaded);
    std::string first = SaveAndRead();
    Box& reloaded = Load(first);
    EXPECT_EQ(wormSpeeds(reloaded), speeds) << "worm speeds survive a save";
    EXPECT_EQ(positions(reloaded), loadedPositions) << "positions survive a save bit for bit";
    std::string second = SaveAndRead();
    EXPECT_EQ(second, first);
    Load(second);
    EXPECT_EQ(SaveAndRead(), first);
}

TEST_F(BoxEditorTest, WritesTheFormatsEdgeCases)
{
    // Each object carries one oddity: berry is another name for redberry, the red worm has a
    // negative speed, the green worm has an empty player mark, and the aphid is a walker with a
    // speed.
    Load(MapXml("10", "8",
        Objects("<object kind=\"berry\" x=\"0.1234\" y=\"0.175\"/><object kind=\"red-worm\" x=\"500\" y=\"500\" "
                "speed=\"-1\"/><object kind=\"green-worm\" x=\"900\" y=\"900\" speed=\"0.5\" name=\"fast\" "
                "is-player1=\"\"/><object kind=\"aphid\" x=\"300\" y=\"300\" speed=\"0.5\"/>")));
    Box& box = *engine.GetBox();
    BoxEditor& editor = engine.GetBoxEditor();
    Object* red = OfKind(box.front, REDWORMHEAD).at(0);
    // Moves the player mark after loading. Below, the red worm must carry is-player1 and the green
    // worm must have lost it.
    editor.SetPlayer1(red);

    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.Parse(SaveAndRead().c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* berry = saved.FirstChildElement("map")->FirstChildElement("front-objects")->FirstChildElement();
    EXPECT_STREQ(berry->Attribute("kind"), "redberry");
    EXPECT_STREQ(berry->Attribute("x"), "0.1234") << "\"0.123\" would read back as another number";
    EXPECT_STREQ(berry->Attribute("y"), "0.175");
    EXPECT_EQ(berry->Attribute("name"), nullptr);
    EXPECT_EQ(berry->Attribute("speed"), nullptr);
    const tinyxml2::XMLElement* redWorm = berry->NextSiblingElement();
    EXPECT_STREQ(redWorm->Attribute("kind"), "red-worm");
    // A speed of -1 is not written at all, while the green worm's 0.5 appears as 0.500.
    EXPECT_EQ(redWorm->Attribute("speed"), nullptr);
    EXPECT_STREQ(redWorm->Attribute("is-player1"), "true");
    // The input gave this worm no route, yet the save writes an empty element for it.
    ASSERT_NE(redWorm->FirstChildElement("route"), nullptr);
    EXPECT_EQ(redWorm->FirstChildElement("route")->FirstChildElement(), nullptr);
    const tinyxml2::XMLElement* greenWorm = redWorm->NextSiblingElement();
    EXPECT_STREQ(greenWorm->Attribute("speed"), "0.500");
    EXPECT_STREQ(greenWorm->Attribute("name"), "fast");
    EXPECT_EQ(greenWorm->Attribute("is-player1"), nullptr);
    const tinyxml2::XMLElement* aphid = greenWorm->NextSiblingElement();
    ASSERT_NE(aphid, nullptr);
    EXPECT_STREQ(aphid->Attribute("speed"), "0.500") << "a walker's speed survives the save";
    EXPECT_EQ(aphid->NextSiblingElement(), nullptr);
}

TEST_F(BoxEditorTest, ALarvaPathEndsInAStepOf30)
{
    Box& box = Load(MapXml("10", "8", Objects("<object kind=\"larva\" x=\"500\" y=\"500\"/>")));
    auto* front = dynamic_cast<LarvaHead*>(OfKind(box.front, LARVAHEAD).at(0));
    // The last point is (300, 500) and the one before it (400, 500), so the final step runs left.
    // It is cut from 100 units to about 30, giving 400 - 30 * 1.000134 = 369.99598. The first
    // point equals the last and moves with it, while the two between stay.
    front->SetPath({{Z(300), Z(500)}, {Z(500), Z(500)}, {Z(400), Z(500)}, {Z(300), Z(500)}});
    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.Parse(SaveAndRead().c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* larvae = saved.FirstChildElement("map")->FirstChildElement("front-objects");
    const tinyxml2::XMLElement* larva = larvae->FirstChildElement();
    ASSERT_NE(larva, nullptr);
    EXPECT_STREQ(larva->Attribute("kind"), "larva");
    EXPECT_EQ(larva->NextSiblingElement(), nullptr) << "the rear head is not written";
    std::vector<std::string> points;
    for (const tinyxml2::XMLElement* p = larva->FirstChildElement("path")->FirstChildElement(); p; p = p->NextSiblingElement())
        points.push_back(std::string(p->Attribute("x")) + "," + p->Attribute("y"));
    // Every point equal to the last one becomes 400 - 30 (ZloatSin gives -1.000134 at -pi/2),
    // written with the decimals that read back to its bits.
    EXPECT_EQ(points, (std::vector<std::string>{"369.99598,500.000", "500.000,500.000", "400.000,500.000", "369.99598,500.000"}));
}

TEST_F(BoxEditorTest, ALarvaPathEndingInRepeatedPointsEndsInAStepOf30FromThePointBefore)
{
    Box& box = Load(MapXml("10", "8", Objects("<object kind=\"larva\" x=\"500\" y=\"500\"/>")));
    auto* front = dynamic_cast<LarvaHead*>(OfKind(box.front, LARVAHEAD).at(0));
    // The last two points coincide, so the step between them has no direction. It has to be
    // measured from the last point that differs, (300, 500), which puts both repeated points near
    // 330.
    front->SetPath({{Z(300), Z(500)}, {Z(400), Z(500)}, {Z(400), Z(500)}});
    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.Parse(SaveAndRead().c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* point =
        saved.FirstChildElement("map")->FirstChildElement("front-objects")->FirstChildElement()->FirstChildElement("path")->FirstChildElement();
    std::vector<std::string> points;
    for (; point; point = point->NextSiblingElement())
        points.push_back(std::string(point->Attribute("x")) + "," + point->Attribute("y"));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], "300.000,500.000");
    EXPECT_EQ(points[1], points[2]);
    // Only the whole part is compared, because the sine need not give exactly 1 and so leaves
    // decimals behind.
    EXPECT_EQ(points[1].substr(0, 4), "330.") << points[1];
}

TEST_F(BoxEditorTest, GivesANewLevelTheBlankScriptAndKeepsAnOldOne)
{
    folder.Write("Levels/blank.lua", "Music = \"level_calm\"\n");
    engine.LoadBox(WriteLevel("test", MapXml("4", "4")));
    // The script must be absent when Save runs, since that is the case in which the blank one is
    // copied.
    std::filesystem::remove(folder.GetRoot() / "Levels" / "test.lua");
    ASSERT_TRUE(engine.GetBoxEditor().Save());
    EXPECT_EQ(ReadText("Levels/test.lua"), "Music = \"level_calm\"\n");

    // An existing script is left untouched, even though it differs from the blank one.
    folder.Write("Levels/test.lua", "-- mine\n");
    ASSERT_TRUE(engine.GetBoxEditor().Save());
    EXPECT_EQ(ReadText("Levels/test.lua"), "-- mine\n");
}

TEST_F(BoxEditorTest, AFailedSaveSaysSoAndKeepsThePreviousFile)
{
    const std::string level = MapXml("4", "4");
    Load(level);
    // A directory occupies the temporary file's name, so it cannot be opened as a file for writing
    // and the save has to fail.
    std::filesystem::create_directories(folder.GetRoot() / "Levels" / "test.xml.tmp");
    BoxEditor& editor = engine.GetBoxEditor();
    // Empties the queue first, so that the event popped after the save is the one the save raised.
    while (editor.PopEvent() != EditorNoEvent) {
    }
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(ReadText("Levels/test.xml"), level);
    EXPECT_EQ(editor.PopEvent(), EditorLevelNotSaved) << "the view tells the player";
}

TEST_F(BoxEditorTest, SavesOnlyInsideTheLevelsFolder)
{
    // The second path begins with Levels/ but resolves to the folder above it, so comparing the
    // start of the text would not be enough to refuse it.
    for (const char* path : {"Texts/test.xml", "Levels/../test.xml"}) {
        SCOPED_TRACE(path);
        folder.Write(path, MapXml("4", "4"));
        // Swaps the last three characters, turning Texts/test.xml into Texts/test.lua, to put a
        // script beside the level.
        folder.Write(std::string(path).substr(0, std::string(path).size() - 3) + "lua", "");
        engine.LoadBox(path);
        EXPECT_FALSE(engine.GetBoxEditor().Save());
    }
}

} // namespace Vermora::Game::Testing
