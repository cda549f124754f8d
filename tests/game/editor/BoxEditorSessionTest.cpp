/*
 * Plays one long editing session and checks that the level comes back from its file unchanged.
 * Describe turns each stored object of a layer into a line of text, and IsStored leaves out parts
 * that belong to other objects. The test draws, paints, places and deletes, saves, and takes these
 * lines before loading, because loading replaces the objects. The new level has to give the same
 * lines, and a second save the same file.
 */
#include "common/NumberText.h"
#include "game/Box.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/devices/Light.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/editor/EditorFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Vermora::Game::Testing
{

namespace
{

// Gives three decimals, as in 1200.000, so smaller differences do not show up in a comparison.
std::string Text(zloat v)
{
    return FloatToString3(v);
}

// Kinds the level file does not hold: parts, anchors and the like.
bool IsStored(const Object& object)
{
    switch (object.GetKind())
    {
    case WORMSEGMENT:
    case LARVASEGMENT:
    case ANCHOR:
    case FEEDERSTAND:
    case DISPLAYSTAND:
    case SPRAYERBASE:
    case GREENBUGHEAD:
    case GREENBUGBODY:
    case REDBUGHEAD:
    case REDBUGBODY:
    case FIREBUGHEAD:
    case FIREBUGBODY:
        return false;
    // A light that is part of another object is left out, while one standing alone is kept as an
    // object of its own.
    case LIGHT:
        return static_cast<const Light&>(object).IsStandalone();
    default:
        return true;
    }
}

// What the file keeps of each stored object of the layer, one line per object.
std::vector<std::string> Describe(const Layer& layer, const BoxEditor& editor)
{
    // Lines follow the layer's order, so comparing two lists also compares the order of the
    // objects.
    std::vector<std::string> lines;
    for (const Object* object : layer.objects)
    {
        if (!IsStored(*object))
            continue;
        std::ostringstream line;
        line << ObjectKindName(object->GetKind()) << " " << Text(object->GetX()) << "," << Text(object->GetY())
             << " size " << Text(object->GetSize()) << " direction " << Text(object->GetDirection());
        if (editor.GetPlayer1Creature() == object)
            line << " player1";
        if (editor.GetPlayer2Creature() == object)
            line << " player2";
        if (object->GetKind() == LAMP)
            line << " brightness " << Text(static_cast<const Lamp*>(object)->GetLight()->GetBrightness());
        if (const auto* head = dynamic_cast<const WormHead*>(object))
        {
            line << " length " << head->GetBody().GetSegmentCount() << " modes " << head->GetTargetingMode() << "/"
                 << head->GetEatingMode() << " route";
            // GetRoute needs a non-const head; the points are only read.
            for (const WorldPoint& point : const_cast<WormHead*>(head)->GetRoute())
                line << " " << Text(point.x) << "," << Text(point.y);
        }
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace

using BoxEditorSessionTest = EditorFixture;

TEST_F(BoxEditorSessionTest, AnEditedLevelComesBackFromItsFile)
{
    Open();
    Box* box = engine.GetBox();

    // A worm drawn across the level, with a closed route of two more points.
    editor.SetTool(ToolCreatures);
    editor.SetBrush(15);
    editor.MouseDown(Z(200), Z(300));
    editor.DragTo(Z(500), Z(330));
    editor.DragTo(Z(900), Z(420));
    editor.MouseUp();
    editor.SetTool(ToolObjects);
    Object* worm = OfKind(box->front, BLACKWORMHEAD).at(0);
    EXPECT_EQ(box->wormList.size(), 1u);
    Events();
    // Drawing moved the head away from (200, 300), so the press uses its present position.
    editor.MouseDown(worm->GetX(), worm->GetY());
    editor.MouseUp();
    editor.StartRoute();
    // The third point lies on the worm and closes the route.
    for (auto [x, y] : {std::pair{Z(1200), Z(1000)}, std::pair{Z(300), Z(900)}, std::pair{worm->GetX(), worm->GetY()}})
    {
        editor.MouseDown(x, y);
        editor.MouseUp();
    }
    editor.CycleWormAiMode();
    editor.AssignSelectedToPlayer(1);
    // Picking the worm, starting the route and closing it give one event each; the mode change and
    // the player assignment give none.
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorSelectionChanged, EditorDragModeChanged, EditorDragModeChanged}));

    // Terrain 3 painted over two corners with one stroke.
    editor.SetTool(ToolTerrain);
    editor.SetBrush(4);
    editor.MouseDown(Z(480), Z(480));
    editor.PaintAt(Z(500), Z(470));
    editor.PaintAt(Z(720), Z(480));
    editor.MouseUp();
    // Corners are 240 units apart, so (480, 480) is a corner of cells (2, 2) and (2, 1) alike;
    // brush 4 paints terrain 3.
    EXPECT_EQ(editor.GetFrontTerrain()->Cell(2, 2).terrain, 3);

    // Devices, and a creature placed and deleted again.
    PlaceAndDrag(ToolDevices, 12, Z(700), Z(1000), Z(780), Z(1060));
    PlaceAndDrag(ToolDevices, 13, Z(1200), Z(300), Z(1300), Z(420));
    PlaceAndDrag(ToolDevices, 26, Z(300), Z(700), Z(420), Z(600));
    PlaceAndDrag(ToolCreatures, 2, Z(1000), Z(700), Z(1100), Z(720));
    editor.SetTool(ToolObjects);
    editor.MouseDown(Z(1000), Z(700));
    ASSERT_EQ(editor.GetSelected()->GetKind(), GREENAPHID);
    editor.DeleteSelected();
    PlaceAndDrag(ToolCreatures, 7, Z(1300), Z(1100), Z(1250), Z(1000));
    editor.SetTool(ToolObjects);
    editor.MouseDown(Z(1300), Z(1100));
    editor.AssignSelectedToPlayer(2);

    // One stain in the back layer, which is larger by two cells each way.
    editor.SetLayer(false);
    // The point lies outside the front layer of 1440 x 1200 but inside the back layer of 1920 x
    // 1680.
    PlaceAndDrag(ToolDevices, 25, Z(1600), Z(1500), Z(1700), Z(1600));
    editor.SetLayer(true);

    ASSERT_EQ(Events().back(), EditorLayerChanged);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorLevelSaved}));

    const std::vector<std::string> front = Describe(box->front, editor);
    const std::vector<std::string> back = Describe(box->back, editor);
    // These are the worm, three devices and the fly; the aphid was deleted.
    ASSERT_EQ(front.size(), 5u);
    EXPECT_NE(front[0].find("player1"), std::string::npos) << front[0];
    // The space at the end shows that the closing point follows.
    EXPECT_NE(front[0].find(" 1200.000,1000.000 300.000,900.000 "), std::string::npos) << front[0];
    EXPECT_NE(front[4].find("FLY"), std::string::npos);
    EXPECT_NE(front[4].find("player2"), std::string::npos);
    ASSERT_EQ(back.size(), 1u);
    const std::string saved = ReadText("Levels/test.xml");

    Load(saved);
    // The old pointer belongs to the level that Load replaced.
    box = engine.GetBox();
    EXPECT_EQ(Describe(box->front, editor), front);
    EXPECT_EQ(Describe(box->back, editor), back);
    EXPECT_EQ(editor.GetFrontTerrain()->Cell(2, 2).terrain, 3);
    EXPECT_EQ(editor.GetFrontTerrain()->Cell(2, 1).terrain, 3);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadText("Levels/test.xml"), saved) << "a second save writes the same file";
}

} // namespace Vermora::Game::Testing
