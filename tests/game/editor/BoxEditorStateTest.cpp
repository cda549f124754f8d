/*
 * Checks the editor's own state: tool, brush, layer, drag mode, selection, players and the queue
 * of events that reports changes. The tests call setters or press on chosen points, then compare
 * the queue with an exact list. Reading it through Events() also empties it, so each check covers
 * what happened since the one before. Tables of cases either share one level or open a new one for
 * each row.
 */
#include "game/Box.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/devices/Light.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

using BoxEditorStateTest = EditorFixture;

TEST_F(BoxEditorStateTest, StartsAfreshWithEveryLevel)
{
    Open("<object kind=\"fly\" x=\"300\" y=\"300\"/>");
    // Tool, brush and layer get other values than a new level starts with, so the checks below
    // show that opening resets them.
    editor.SetTool(ToolDevices);
    editor.SetBrush(7);
    editor.SetLayer(false);
    Open();
    EXPECT_EQ(editor.GetTool(), ToolObjects);
    EXPECT_EQ(editor.GetBrush(), -1);
    EXPECT_EQ(editor.GetDragMode(), DragNone);
    EXPECT_TRUE(editor.IsFrontLayer());
    EXPECT_EQ(editor.GetCurrentLayer(), &engine.GetBox()->front);
    EXPECT_EQ(editor.GetSelected(), nullptr);
    // The events queued in the first level are dropped too.
    EXPECT_EQ(editor.PopEvent(), EditorNoEvent);
}

TEST_F(BoxEditorStateTest, SettersQueueTheirEvents)
{
    Open("<object kind=\"fly\" x=\"300\" y=\"300\"/>");
    Box& box = *engine.GetBox();
    editor.MouseDown(Z(300), Z(300));
    editor.MouseUp();
    ASSERT_NE(editor.GetSelected(), nullptr);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorSelectionChanged}));

    editor.SetTool(ToolObjects);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorToolChanged})) << "the objects tool keeps the selection";
    EXPECT_NE(editor.GetSelected(), nullptr);

    editor.SetDragMode(DragResize);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorDragModeChanged}));
    // None of these can be set from outside: the mode stays at DragResize, and the next check
    // finds a single event, the one from MouseUp, so they queue nothing either.
    for (int32_t ignored : {int32_t(DragNone), int32_t(DragPlacing), int32_t(DragRoute), 7})
        editor.SetDragMode(ignored);
    EXPECT_EQ(editor.GetDragMode(), DragResize);
    // The button was already up, yet MouseUp still ends the drag mode.
    editor.MouseUp();
    EXPECT_EQ(editor.GetDragMode(), DragNone);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorDragModeChanged}));

    editor.SetTool(ToolDevices);
    // Another tool drops the selection, and that is reported before the tool itself.
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorSelectionChanged, EditorToolChanged}));
    EXPECT_EQ(editor.GetSelected(), nullptr);
    EXPECT_EQ(editor.GetBrush(), -1);

    editor.SetBrush(4);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorBrushChanged}));

    editor.SetLayer(false);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorLayerChanged}));
    EXPECT_EQ(editor.GetCurrentLayer(), &box.back);
    EXPECT_EQ(engine.GetCurrentLayer(), &box.back);
    EXPECT_EQ(editor.GetCurrentTerrain(), editor.GetBackTerrain());
    engine.SetCurrentLayer(&box.front);
    editor.SetTool(ToolDevices);
    EXPECT_EQ(engine.GetCurrentLayer(), &box.back) << "a tool brings the editor's layer back to the engine";
    // Events come out oldest first. Choosing this tool reports a selection change even though
    // nothing was selected.
    EXPECT_EQ(editor.PopEvent(), EditorSelectionChanged);
    EXPECT_EQ(editor.PopEvent(), EditorToolChanged);
    EXPECT_EQ(editor.PopEvent(), EditorNoEvent);
}

TEST_F(BoxEditorStateTest, PicksTheSmallestObjectAndRoutePointsFirst)
{
    Open("<object kind=\"tree\" type=\"live1\" x=\"600\" y=\"600\"/>"
         "<object kind=\"fly\" x=\"610\" y=\"600\"/>"
         "<object kind=\"black-worm\" x=\"300\" y=\"300\"><route><point x=\"300\" y=\"300\"/>"
         "<point x=\"900\" y=\"900\"/></route></object>"
         "<object kind=\"tree\" type=\"dry1\" x=\"905\" y=\"905\"/>"
         "<object kind=\"sprayer\" x=\"1200\" y=\"300\"/>"
         "<object kind=\"lamp\" x=\"300\" y=\"1000\"/>");
    Box& box = *engine.GetBox();
    Object* fly = OfKind(box.front, FLY).at(0);
    Object* worm = OfKind(box.front, BLACKWORMHEAD).at(0);
    Object* sprayer = OfKind(box.front, SPRAYER).at(0);
    Object* base = OfKind(box.front, SPRAYERBASE).at(0);
    Object* lamp = OfKind(box.front, LAMP).at(0);
    Light* lampLight = static_cast<Lamp*>(lamp)->GetLight();
    ASSERT_NE(lampLight, nullptr);

    struct PickCase
    {
        zloat x, y;
        Object* selected;
        int32_t routePoint;
        const char* what;
    };
    // Nearness to a route point is measured on each axis: (908, 892) is 8 off on both, about 11.3
    // in a straight line, and still hits the point at (900, 900), while (911, 900) is 11 off on x
    // and misses. A route point selects its worm, and -1 means that no point is selected.
    const PickCase cases[] = {
        {Z(600), Z(600), fly, -1, "a small fly over a large tree"},
        {Z(908), Z(892), worm, 1, "a route point within 10 units beats the tree under it"},
        {Z(911), Z(900), OfKind(box.front, TREE).at(1), -1, "11 units off the route point"},
        {base->GetX(), base->GetY(), sprayer, -1, "a sprayer's base stands for the sprayer"},
        {Z(1400), Z(1100), nullptr, -1, "nothing there"},
    };
    for (const PickCase& c : cases)
    {
        editor.MouseDown(c.x, c.y);
        editor.MouseUp();
        EXPECT_EQ(editor.GetSelected(), c.selected) << c.what;
        EXPECT_EQ(editor.GetSelectedRoutePoint(), c.routePoint) << c.what;
    }

    editor.MouseDown(lampLight->GetX(), lampLight->GetY());
    EXPECT_NE(editor.GetSelected(), lampLight) << "a lamp's own light is never picked";
    editor.MouseUp();

    Events();
    // The last press selected something other than the fly, so the first of these presses reports
    // a change and the second does not.
    editor.MouseDown(Z(600), Z(600));
    editor.MouseDown(Z(600), Z(600));
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorSelectionChanged})) << "picking the same object again";
}

TEST_F(BoxEditorStateTest, AssignsPlayersOneCreatureAtATime)
{
    Open("<object kind=\"fly\" x=\"300\" y=\"300\" is-player1=\"true\"/><object kind=\"aphid\" x=\"800\" y=\"800\"/>");
    Box& box = *engine.GetBox();
    Object* fly = OfKind(box.front, FLY).at(0);
    ASSERT_EQ(editor.GetPlayer1Creature(), fly);

    editor.MouseDown(Z(300), Z(300));
    editor.AssignSelectedToPlayer(2);
    EXPECT_EQ(editor.GetPlayer2Creature(), fly);
    EXPECT_EQ(editor.GetPlayer1Creature(), nullptr) << "one creature is one player's";
    EXPECT_EQ(box.player2->object, fly);
    // The editor's player 1 is empty by now, but the box's own handle still leads to the fly, so
    // the two can differ during editing.
    EXPECT_EQ(box.player1->object, fly) << "the box's other handle stays";

    editor.MouseDown(Z(800), Z(800));
    editor.AssignSelectedToPlayer(1);
    EXPECT_EQ(editor.GetPlayer1Creature(), OfKind(box.front, GREENAPHID).at(0));
    EXPECT_EQ(editor.GetPlayer2Creature(), fly);

    editor.MouseDown(Z(1300), Z(1100));
    ASSERT_EQ(editor.GetSelected(), nullptr);
    editor.AssignSelectedToPlayer(2);
    EXPECT_EQ(editor.GetPlayer2Creature(), nullptr) << "nothing selected takes the player away";
    // There is no player 3. The selection is still empty, so a number mistaken for player 1 would
    // have cleared that player.
    editor.AssignSelectedToPlayer(3);
    EXPECT_NE(editor.GetPlayer1Creature(), nullptr);
}

TEST_F(BoxEditorStateTest, CyclesTheComputerModesOfEachColour)
{
    struct CycleCase
    {
        const char* kind;
        const char* targeting;
        const char* eating;
        std::vector<std::pair<int32_t, int32_t>> modes; // (targeting, eating) after each press
    };
    // The numbers are the positions of the mode words: player-and-other-colors is 4, other-colors
    // is 2. Green goes from (4, 2) to (0, 0) at the first press and stays there. Black ends at (1,
    // 2). Red runs through three pairs and is back at (2, 1) on the fourth press.
    const CycleCase cases[] = {
        {"green-worm", "player-and-other-colors", "other-colors", {{0, 0}, {0, 0}}},
        {"black-worm", "no-worms", "no-worms", {{1, 1}, {1, 2}, {1, 2}}},
        {"red-worm", "no-worms", "no-worms", {{2, 1}, {3, 2}, {4, 2}, {2, 1}}},
    };
    for (const CycleCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        Open(std::string("<object kind=\"") + c.kind + "\" x=\"300\" y=\"300\" targeting=\"" + c.targeting +
             "\" eating=\"" + c.eating + "\"/>");
        editor.MouseDown(Z(300), Z(300));
        auto* head = dynamic_cast<WormHead*>(editor.GetSelected());
        ASSERT_NE(head, nullptr);
        for (const auto& [targeting, eating] : c.modes)
        {
            editor.CycleWormAiMode();
            EXPECT_EQ(head->GetTargetingMode(), targeting);
            EXPECT_EQ(head->GetEatingMode(), eating);
        }
    }
}

TEST_F(BoxEditorStateTest, DeletesObjectsWithAllTheirParts)
{
    struct DeleteCase
    {
        const char* object;
        const char* what;
    };
    const DeleteCase cases[] = {
        {"<object kind=\"fire-bug\" x=\"600\" y=\"600\"/>", "a fire bug with its head, body and the body's light"},
        {"<object kind=\"green-worm\" x=\"600\" y=\"600\" length=\"8\"/>", "a worm with its segments"},
        {"<object kind=\"larva\" x=\"600\" y=\"600\"/>", "a larva with its six other parts"},
        {"<object kind=\"lamp\" x=\"600\" y=\"600\"/>", "a lamp with its light and anchor"},
        {"<object kind=\"aphid-farm\" x=\"600\" y=\"600\"/>", "a feeder with its stands and lights"},
        {"<object type=\"dry1\" kind=\"tree\" x=\"600\" y=\"600\"/>", "a tree with its anchor"},
    };
    for (const DeleteCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The fly stands far off and must be the one object left, which shows that deleting takes
        // the parts but no neighbour.
        Open(std::string("<object kind=\"fly\" x=\"1300\" y=\"1100\"/>") + c.object);
        Box& box = *engine.GetBox();
        // More than two means that the object brought at least one part with it.
        ASSERT_GT(box.front.objects.size(), 2u);
        editor.MouseDown(Z(600), Z(600));
        ASSERT_NE(editor.GetSelected(), nullptr);
        Events();
        editor.DeleteSelected();
        EXPECT_EQ(Events(), (std::vector<int32_t>{EditorSelectionChanged}));
        EXPECT_EQ(editor.GetSelected(), nullptr);
        // The test makes no call to process removals, so DeleteSelected has to finish the removal
        // itself.
        ASSERT_EQ(box.front.objects.size(), 1u);
        EXPECT_EQ(box.front.objects[0]->GetKind(), FLY);
        EXPECT_TRUE(box.wormList.empty());
    }
}

TEST_F(BoxEditorStateTest, DeletingAPlayersCreatureSavesNoPlayer)
{
    // One worm is both players here, which AssignSelectedToPlayer would not allow, so the deletion
    // has to clear two handles.
    Open("<object kind=\"black-worm\" x=\"600\" y=\"600\" is-player1=\"true\" is-player2=\"true\"/>");
    editor.MouseDown(Z(600), Z(600));
    Events();
    editor.DeleteSelected();
    // Deleting through the editor drops the handle itself, not just the creature behind it.
    EXPECT_EQ(editor.GetPlayer1(), nullptr);
    EXPECT_EQ(editor.GetPlayer2(), nullptr);
    ASSERT_TRUE(editor.Save());
    std::string saved = ReadText("Levels/test.xml");
    EXPECT_EQ(saved.find("is-player"), std::string::npos);
    EXPECT_EQ(Events(), (std::vector<int32_t>{EditorSelectionChanged, EditorLevelSaved}));
}

TEST_F(BoxEditorStateTest, MarksRampCellsByBrush)
{
    Open();
    struct MarkCase
    {
        int32_t tool, brush, x, y;
        bool marked;
        const char* what;
    };
    // The level is 6 x 5 cells, so ramp cells are those in column 0 or 5 or in row 0 or 4. Brush 0
    // lays a piece, 1 a lamp, 2 a humidifier, and 3 removes.
    const MarkCase cases[] = {
        {ToolRamp, 0, 0, 0, true, "a corner can hold a piece"},
        {ToolRamp, 3, 2, 4, true, "a bottom cell can lose its piece"},
        {ToolRamp, 0, 2, 2, false, "no ramp cell inside the frame"},
        {ToolRamp, 1, 0, 0, false, "no lamp on a corner"},
        {ToolRamp, 2, 5, 2, true, "a humidifier on the right side"},
        {ToolRamp, 4, 0, 0, false, "no such brush"},
        {ToolObjects, 0, 0, 0, false, "another tool"},
    };
    for (const MarkCase& c : cases)
    {
        editor.SetTool(c.tool);
        editor.SetBrush(c.brush);
        EXPECT_EQ(editor.IsRampCellMarked(c.x, c.y), c.marked) << c.what;
    }
    // Columns are 240 units wide, so x = 580 and y = 10 fall in cell (2, 0).
    Click(ToolRamp, 1, Z(2 * 240 + 100), Z(10));
    EXPECT_NE(editor.GetRamp()->CellAt(2, 0)->object, nullptr) << "a lamp on the top side";
    // Click left the lamp brush active, so this asks whether a second lamp would fit.
    EXPECT_FALSE(editor.IsRampCellMarked(2, 0)) << "that cell now holds an object";
    Click(ToolRamp, 3, Z(2 * 240 + 100), Z(10));
    EXPECT_EQ(editor.GetRamp()->CellAt(2, 0)->object, nullptr);
}

} // namespace Vermora::Game::Testing
