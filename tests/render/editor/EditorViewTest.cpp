/*
 * Drives the editor view with mouse events and editor calls and compares its buttons, hints,
 * sounds and recorded drawing with values worked out here. Changes made on the editor reach the
 * view through Update, and the object buttons and cursor circles through Draw, so the order of
 * these calls matters in almost each test. Buttons are found by id, since their place in the list
 * changes with the tool. Drawing is checked on recorded quads and on the circle log, which grows
 * until a test clears it.
 */
#include "core/Languages.h"
#include "game/Layer.h"
#include "game/Object.h"
#include "game/objects/worm/WormHead.h"
#include "render/editor/EditorObjectButtons.h"
#include "render/editor/EditorTables.h"
#include "render/WorldFloat.h"
#include "tests/render/editor/EditorViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace Vermora::Render::Testing
{
namespace
{
using Game::ToolCreatures;
using Game::ToolDevices;
using Game::ToolObjects;
using Game::ToolRamp;
using Game::ToolTerrain;

// Fixed buttons: the eleven object buttons, the mode selector, zoom out, zoom in and the two layer buttons.
constexpr size_t FixedButtons = 16;

class EditorViewTest : public EditorViewFixture
{
protected:
    // Taking the model's codes as the frame does.
    void SetTool(int32_t tool)
    {
        Editor().SetTool(tool);
        view->Update(0);
    }

    // The quad of the frame drawn unpressed and unhovered at the button: white for tool buttons, grey for others.
    static const DrawnQuad* FrameQuad(const std::vector<DrawnQuad>& quads, const EditorButton& button,
                                      const Graphics::Rect& box)
    {
        // Centre and width must agree within a hundredth, and the colour must be an opaque grey
        // between 0.5 and 1. Hovered or pressed looks are not searched for. The result points into
        // quads, so it is valid only while that vector lives; null means no frame was drawn there.
        for (const DrawnQuad& quad : quads)
            if (std::abs((quad.box.left + quad.box.right) / 2 - float(button.x)) < 0.01f &&
                std::abs((quad.box.top + quad.box.bottom) / 2 - float(button.y)) < 0.01f &&
                std::abs(quad.box.right - quad.box.left - (box.right - box.left)) < 0.01f &&
                quad.colour.a == 1 && quad.colour.r == quad.colour.g && quad.colour.r < 1.01f &&
                quad.colour.r > 0.5f)
                return &quad;
        return nullptr;
    }
};

TEST_F(EditorViewTest, LaysOutTheFixedButtonsAndEachToolsPalette)
{
    // A reference to the view's own list, so the checks after a tool change see the new buttons.
    const std::vector<EditorButton>& buttons = view->GetButtons();
    ASSERT_EQ(buttons.size(), FixedButtons);
    // The object buttons hold places 0 to 10 with the ids 80 to 90. They are hidden here because
    // nothing is selected, but they keep their places, so the mode selector stays at index 11.
    for (int32_t k = 0; k < 11; ++k)
    {
        EXPECT_EQ(buttons[size_t(k)].id, 80 + k);
        EXPECT_FALSE(buttons[size_t(k)].visible);
        EXPECT_EQ(buttons[size_t(k)].style, EditorButton::ObjectAction);
    }
    // ASSERT_LT leaves only the lambda, which is enough to keep a bad index away from the list. An
    // id that was not found arrives as -1 turned into a huge size_t and is stopped there too.
    auto expect = [&](size_t index, int32_t id, int32_t x, int32_t y, bool visible, int32_t style) {
        SCOPED_TRACE(index);
        ASSERT_LT(index, buttons.size());
        EXPECT_EQ(buttons[index].id, id);
        EXPECT_EQ(buttons[index].x, x);
        EXPECT_EQ(buttons[index].y, y);
        EXPECT_EQ(buttons[index].visible, visible);
        EXPECT_EQ(buttons[index].style, style);
    };
    expect(11, 0, 40, 40, true, EditorButton::Tool);
    expect(12, 6, Width - 110, Height - 40, true, EditorButton::Tool);
    expect(13, 7, Width - 180, Height - 40, true, EditorButton::Tool);
    // The two layer buttons share one place on the screen, so only one of them may be visible at a
    // time.
    expect(14, 8, Width - 40, Height - 40, true, EditorButton::Tool);
    expect(15, 9, Width - 40, Height - 40, false, EditorButton::Tool);

    struct Case
    {
        int32_t tool, modeId, brushId;
        size_t items;
        int32_t id, x, y;
    };
    // Each palette adds its selector and its items to the 16 fixed buttons: for the devices 16 + 1
    // + 33 = 50. The selector comes first, at index 16, and one item of each palette is checked
    // for its place.
    const Case cases[] = {{ToolCreatures, 1, 26, 19, 35, 330, 140},
                          {ToolTerrain, 2, 10, 8, 14, 230, 190},
                          {ToolDevices, 3, 59, 33, 69, 430, 190},
                          {ToolRamp, 4, 76, 4, 78, 230, 90}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool);
        SetTool(c.tool);
        EXPECT_EQ(view->GetModeId(), c.modeId);
        EXPECT_TRUE(view->IsPaletteOpen());
        ASSERT_EQ(buttons.size(), FixedButtons + 1 + c.items);
        expect(11, c.modeId, 40, 40, true, EditorButton::Tool);
        expect(FixedButtons, c.brushId, 100, 40, true, EditorButton::Item);
        expect(size_t(IndexOf(c.id)), c.id, c.x, c.y, true, EditorButton::Item);
    }
    SetTool(ToolObjects);
    EXPECT_EQ(buttons.size(), FixedButtons) << "the pick tool has no palette";
    EXPECT_FALSE(view->IsPaletteOpen());
}

TEST_F(EditorViewTest, HitBoxesAreTheDrawnFrames)
{
    SetTool(ToolDevices);
    Click(3); // the mode selector shows tool 3 and opens the list
    ASSERT_TRUE(view->IsModeListOpen());
    ASSERT_TRUE(view->IsPaletteOpen());
    // Moves the pointer to an empty place before drawing, because FrameQuad knows just the
    // unhovered look.
    view->OnMouseMove(Width / 2, Height / 2);
    view->Draw();
    const std::vector<DrawnQuad> quads = DrawnQuads();
    const std::vector<EditorButton> buttons = view->GetButtons();
    int32_t checked = 0;
    for (size_t index = 0; index < buttons.size(); ++index)
    {
        const EditorButton& button = buttons[index];
        if (!button.visible)
            continue;
        SCOPED_TRACE(button.id);
        const Graphics::Rect box = view->ButtonBox(button);
        const DrawnQuad* frame = FrameQuad(quads, button, box);
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->box.left, box.left);
        EXPECT_FLOAT_EQ(frame->box.top, box.top);
        EXPECT_FLOAT_EQ(frame->box.right, box.right);
        EXPECT_FLOAT_EQ(frame->box.bottom, box.bottom);
        // Both corners belong to the button, so its edges count as hits, and one pixel further
        // right no longer does.
        for (auto [x, y] : {std::pair{box.left, box.top}, std::pair{box.right, box.bottom}})
        {
            EXPECT_TRUE(view->OnMouseMove(int32_t(x), int32_t(y)));
            EXPECT_EQ(view->GetHovered(), int32_t(index));
        }
        view->OnMouseMove(int32_t(box.right) + 1, button.y);
        // Another button may lie there, so the check is that this one is not hovered and not that
        // nothing is.
        EXPECT_NE(view->GetHovered(), int32_t(index));
        ++checked;
    }
    // The mode selector, the 6 entries of the open tool list, the 3 buttons at the lower right,
    // the brush selector and the 33 devices make 44. The count catches a loop that skipped
    // buttons.
    EXPECT_EQ(checked, 1 + 6 + 3 + 1 + 33);
}

TEST_F(EditorViewTest, TheHoverFollowsItsButtonWhenTheListChanges)
{
    SetTool(ToolCreatures);
    // Kept by value, since the tool change below rebuilds the list the button came from.
    const EditorButton item = view->GetButtons()[size_t(IndexOf(35))];
    ASSERT_TRUE(view->OnMouseMove(item.x, item.y));
    ASSERT_EQ(view->GetHovered(), IndexOf(35));
    SetTool(ToolObjects);
    EXPECT_EQ(view->GetHovered(), -1) << "its palette is gone: no other button is lit";

    const EditorButton zoomIn = view->GetButtons()[size_t(IndexOf(7))];
    ASSERT_TRUE(view->OnMouseMove(zoomIn.x, zoomIn.y));
    // The pointer does not move after this, so the view itself has to find the hovered button
    // again in the changed list.
    SetTool(ToolDevices);
    EXPECT_EQ(view->GetHovered(), IndexOf(7)) << "still the zoom button, at its new index";
}

TEST_F(EditorViewTest, HintsFollowThePointerAndTheSubMode)
{
    SetTool(ToolCreatures);
    auto hover = [&](int32_t index) {
        const EditorButton& button = view->GetButtons()[size_t(index)];
        EXPECT_TRUE(view->OnMouseMove(button.x, button.y));
        // A missing hint becomes the word "none", so the comparison fails with a readable message.
        return view->GetHint().value_or("none");
    };
    EXPECT_EQ(hover(11), Text("Editor mode hint"));
    EXPECT_EQ(hover(int32_t(FixedButtons)), Text("Editor item hint"));
    EXPECT_EQ(hover(IndexOf(7)), Text("Editor zoom in hint"));
    EXPECT_EQ(hover(IndexOf(42)), Text("Editor blob hint"));
    EXPECT_FALSE(view->OnMouseMove(Width / 2, Height / 2));
    EXPECT_FALSE(view->GetHint()) << "off the buttons in no sub-mode";

    const std::pair<int32_t, const char*> modes[] = {{Game::DragInert, "Editor renaming hint"},
                                                     {Game::DragResize, "Editor resizing hint"},
                                                     {Game::DragTurn, "Editor rotating hint"},
                                                     {Game::DragBrightness, "Editor fading hint"}};
    for (auto [mode, key] : modes)
    {
        // The editor is put straight into the sub-mode; the view learns of it in the Update that
        // follows. The hint is then checked again after a mouse move, because a move off the
        // buttons clears the hint when no sub-mode is on.
        Editor().SetDragMode(mode);
        view->Update(0);
        EXPECT_EQ(view->GetHint().value_or("none"), Text(key));
        view->OnMouseMove(Width / 2, Height / 2);
        EXPECT_EQ(view->GetHint().value_or("none"), Text(key)) << "a sub-mode keeps its hint off the buttons";
    }
    Editor().EndDragMode();
    view->Update(0);
    EXPECT_FALSE(view->GetHint());

    // Placing a creature is sub-mode 1.
    Editor().SetTool(ToolCreatures);
    Editor().SetBrush(5);
    // Pressed and not released, so the placing is still under way when the hint is read.
    Editor().MouseDown(ToWorld(400), ToWorld(300));
    view->Update(0);
    EXPECT_EQ(view->GetHint().value_or("none"), Text("Editor placing hint"));
}

TEST_F(EditorViewTest, PressesPlayTheirSoundsAndHeldZoomStaysUntilReleasedOverItsButton)
{
    const EditorButton zoomOut = view->GetButtons()[size_t(IndexOf(6))];
    const EditorButton zoomIn = view->GetButtons()[size_t(IndexOf(7))];
    // The press alone pops and starts the zoom, with no need for a release.
    EXPECT_TRUE(view->OnMouseDown(zoomOut.x, zoomOut.y, true));
    EXPECT_EQ(played, std::vector<int>{PopSound});
    EXPECT_TRUE(Camera().IsZoomingOut());
    EXPECT_EQ(view->GetPressed(), IndexOf(6));

    // Dragging onto another button pops and moves the pressed look.
    view->OnMouseMove(zoomIn.x, zoomIn.y);
    EXPECT_EQ(played, (std::vector<int>{PopSound, PopSound}));
    EXPECT_EQ(view->GetPressed(), IndexOf(7));
    // The release lands on zoom in, while the zoom was started from zoom out, so it goes on. The
    // press and release in the middle of the screen do not stop it either.
    view->OnMouseUp(zoomIn.x, zoomIn.y, true);
    EXPECT_EQ(view->GetPressed(), -1);
    EXPECT_TRUE(Camera().IsZoomingOut()) << "released over the other zoom button";
    view->OnMouseDown(Width / 2, Height / 2, true);
    view->OnMouseUp(Width / 2, Height / 2, true);
    EXPECT_TRUE(Camera().IsZoomingOut()) << "released off the buttons";

    played.clear();
    // The zoom is still running here. This click releases over its own button, which ends it and
    // brings the speed to 0.
    Click(6);
    EXPECT_FALSE(Camera().IsZoomingOut());
    EXPECT_EQ(Camera().GetZoomSpeed(), 0);
    EXPECT_EQ(played, (std::vector<int>{PopSound, PopSound}));

    played.clear();
    Click(0);
    EXPECT_EQ(played, (std::vector<int>{ClickSound, PopSound})) << "other buttons click, every release pops";
    EXPECT_TRUE(view->IsModeListOpen());
}

TEST_F(EditorViewTest, ReleasesWorkTheEditorModel)
{
    Click(0); // open the tool list
    // Each round picks a tool other than the current one. Click takes the first visible button
    // with the id, and the selector, which comes before the list entries, carries the id of the
    // current mode, so choosing the current tool would hit the selector instead.
    const std::pair<int32_t, int32_t> tools[] = {{1, ToolCreatures}, {2, ToolTerrain}, {3, ToolDevices}, {4, ToolRamp},
                                                 {0, ToolObjects}};
    for (auto [id, tool] : tools)
    {
        SCOPED_TRACE(id);
        // A choice closes the list, so later rounds open it again through the selector under its
        // present id.
        if (!view->IsModeListOpen())
            Click(view->GetModeId());
        Click(id);
        view->Update(0);
        EXPECT_EQ(Editor().GetTool(), tool);
        EXPECT_EQ(view->GetModeId(), id);
        EXPECT_FALSE(view->IsModeListOpen());
    }

    // The device palette crosses brushes 3 and 4 between its ids 46 and 47.
    SetTool(ToolDevices);
    Click(46);
    EXPECT_EQ(Editor().GetBrush(), 4);
    view->Update(0);
    EXPECT_EQ(view->GetBrushId(), 46);
    EXPECT_FALSE(view->IsPaletteOpen()) << "choosing an item closes the palette";
    Click(46); // the brush selector opens it again
    EXPECT_TRUE(view->IsPaletteOpen());
    Click(47);
    EXPECT_EQ(Editor().GetBrush(), 3);

    // The layer buttons replace each other: 8 shows on the front layer and leads to the back one,
    // 9 the other way round.
    Click(8);
    EXPECT_FALSE(Editor().IsFrontLayer());
    EXPECT_EQ(IndexOf(8), -1);
    EXPECT_GE(IndexOf(9), 0);
    Click(9);
    EXPECT_TRUE(Editor().IsFrontLayer());

    Click(view->GetModeId()); // the tool list
    // Saves the map. The message starts at 1 and loses 0.3 a second: 0.7 after one second, and
    // after 3.5 seconds 1 - 1.05, which is below 0.
    Click(5);
    view->Update(0);
    EXPECT_EQ(view->GetSavedAlpha(), 1);
    view->Update(1);
    EXPECT_FLOAT_EQ(view->GetSavedAlpha(), 0.7f);
    view->Update(2.5f);
    EXPECT_LE(view->GetSavedAlpha(), 0) << "gone after 3.33 s";
    EXPECT_EQ(view->GetSavedKey(), "Map saved");

    // A save that cannot replace the file says so instead.
    std::filesystem::create_directories(player->Engine().GetBox()->GetPath() + ".tmp");
    Click(view->GetModeId());
    Click(5);
    view->Update(0);
    EXPECT_EQ(view->GetSavedAlpha(), 1);
    EXPECT_EQ(view->GetSavedKey(), "Map not saved");
}

TEST_F(EditorViewTest, ObjectButtonsOfTheSelection)
{
    using Ids = std::vector<int32_t>;
    struct Case
    {
        const char* what;
        int32_t tool, brush;
        Ids shown;
    };
    // The ids 80 and 90 appear in each row, and the rest depends on the object: the display has no
    // others, while the lamp adds 81, 82 and 83.
    const Case cases[] = {
        {"aphid", ToolCreatures, 2, {80, 81, 82, 84, 85, 90}},
        {"white egg", ToolCreatures, 12, {80, 81, 82, 84, 85, 90}},
        {"green worm", ToolCreatures, 16, {80, 82, 84, 85, 89, 90}},
        {"aphid farm", ToolDevices, 0, {80, 81, 84, 85, 90}},
        {"display", ToolDevices, 11, {80, 90}},
        {"lamp", ToolDevices, 12, {80, 81, 82, 83, 90}},
        {"live tree", ToolDevices, 16, {80, 81, 90}},
        {"warm light", ToolDevices, 19, {80, 81, 83, 90}},
        {"dark stain", ToolDevices, 25, {80, 81, 82, 83, 90}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Game::Object* object = PlaceAndSelect(c.tool, c.brush, 400, 300);
        ASSERT_NE(object, nullptr);
        ObjectButtonSet shown = ObjectButtonsFor(*object);
        Ids ids;
        // Position k of the set stands for the button with the id 80 + k.
        for (int32_t k = 0; k < 11; ++k)
            if (shown[size_t(k)])
                ids.push_back(80 + k);
        EXPECT_EQ(ids, c.shown);
        // The next case places its object at the same point, so the old one has to go first or the
        // pick might hit it.
        Editor().DeleteSelected();
    }

    // A worm of another colour shows the attack button of its eating mode.
    Game::Object* worm = PlaceAndSelect(ToolCreatures, 15, 400, 300);
    ASSERT_NE(worm, nullptr);
    auto& head = static_cast<Game::WormHead&>(*worm);
    // Eating modes 1 and 2 share button 86. Mode 0 is left out of the map on purpose: the loop
    // then expects none of the three buttons.
    const std::map<int32_t, int32_t> attack = {{1, 86}, {2, 86}, {3, 87}, {4, 88}};
    for (int32_t mode : {0, 1, 2, 3, 4})
    {
        head.SetModes(head.GetTargetingMode(), mode);
        ObjectButtonSet shown = ObjectButtonsFor(*worm);
        auto found = attack.find(mode);
        for (int32_t id : {86, 87, 88})
            EXPECT_EQ(shown[size_t(id - 80)], found != attack.end() && found->second == id)
                << "eating mode " << mode << " button " << id;
    }
    head.SetModes(head.GetTargetingMode(), 1);
    // Draw shows and places the object buttons for the mode just set, and Click needs a visible
    // button with a position.
    view->Draw();
    // Both modes are kept and compared as a pair, because a cycle may change either of them.
    const std::pair<int32_t, int32_t> before{head.GetTargetingMode(), head.GetEatingMode()};
    Click(86);
    EXPECT_NE(std::make_pair(head.GetTargetingMode(), head.GetEatingMode()), before)
        << "the attack button cycles the worm's modes";
}

TEST_F(EditorViewTest, TheRingStartsAtTheFirstAngleOnScreenAndTheButtonsAct)
{
    Game::Object* aphid = PlaceAndSelect(ToolCreatures, 2, 400, 300);
    ASSERT_NE(aphid, nullptr);
    view->Draw();
    // Half the object's scaled size plus 30, but at least 63. The minimum holds up to a size of
    // 66: a size of 40 would give 50 and so becomes 63, while a size of 100 gives 80.
    const float ringRadius =
        std::max(ToFloat(aphid->GetScaledSize()) * 0.5f + 30, 63.0f);
    const EditorButton& rename = view->GetButtons()[0];
    ASSERT_TRUE(rename.visible);
    EXPECT_EQ(rename.x, int32_t(400 + ringRadius)) << "in the middle the ring starts at angle 0";
    EXPECT_EQ(rename.y, 300);
    // The object's own circle, drawn with its radius; the ring of buttons adds no circle to the
    // log.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].r, ToFloat(aphid->GetRadius()));

    // Near the right edge the first button lies where the ring first comes on screen.
    Camera().PlaceAt(400 - Width + 10, 0, 480.0f / Height);
    view->Draw();
    const float cx = Width - 10.0f;
    // Neighbours stand a 36-px box diagonal apart along the ring.
    const float step = 2 * std::asin(std::sqrt(2.0f) * 36 / (2 * ringRadius));
    float angle = 0;
    // Steps on until the button's centre is on the screen. With a radius of 63 the positions are
    // 853, 832 and 784, so the third one, at about 1.66 rad, is taken. The first button starts
    // there and the second follows one step later.
    while (cx + ringRadius * std::cos(angle) > Width)
        angle += step;
    EXPECT_GT(angle, 0);
    EXPECT_EQ(view->GetButtons()[0].x, int32_t(cx + ringRadius * std::cos(angle)));
    EXPECT_EQ(view->GetButtons()[0].y, int32_t(300 + ringRadius * std::sin(angle)));
    EXPECT_EQ(view->GetButtons()[1].x, int32_t(cx + ringRadius * std::cos(angle + step)));

    // On a small worm with seven buttons, in the middle and at the edge, no two buttons' boxes overlap.
    Editor().DeleteSelected();
    Camera().PlaceAt(0, 0, 480.0f / Height);
    Game::Object* worm = PlaceAndSelect(ToolCreatures, 15, 400, 300);
    ASSERT_NE(worm, nullptr);
    static_cast<Game::WormHead&>(*worm).SetModes(static_cast<Game::WormHead&>(*worm).GetTargetingMode(), 1);
    // The worm is seen in the middle with the left edge at 0, and at the right edge with it at
    // -390, where the ring has to start at another angle.
    for (const float left : {0.0f, 400.0f - Width + 10})
    {
        Camera().PlaceAt(left, 0, 480.0f / Height);
        view->Draw();
        std::vector<EditorButton> ring;
        for (int32_t k = 0; k < 11; ++k)
            if (view->GetButtons()[size_t(k)].visible)
                ring.push_back(view->GetButtons()[size_t(k)]);
        ASSERT_EQ(ring.size(), 7u);
        // Looks at each pair once. Boxes of 36 px are apart when their centres differ by at least
        // 36 in one direction, and one direction is enough.
        for (size_t i = 0; i < ring.size(); ++i)
            for (size_t j = i + 1; j < ring.size(); ++j)
                EXPECT_TRUE(std::abs(ring[i].x - ring[j].x) >= 36 || std::abs(ring[i].y - ring[j].y) >= 36)
                    << "buttons " << ring[i].id << " and " << ring[j].id << " with the view at " << left;
    }
    Editor().DeleteSelected();
    // The helper takes a world point, so the aphid lands at the same place although the camera
    // still stands at the edge.
    aphid = PlaceAndSelect(ToolCreatures, 2, 400, 300);
    ASSERT_NE(aphid, nullptr);
    Camera().PlaceAt(400 - Width + 10, 0, 480.0f / Height);
    view->Draw();

    // The player 1 button makes the aphid player 1's creature; delete removes the selection.
    Click(84);
    EXPECT_EQ(Editor().GetPlayer1Creature(), aphid);
    // Starts turning the aphid. The sub-mode is ended before the delete button is clicked.
    Click(82);
    EXPECT_EQ(Editor().GetDragMode(), Game::DragTurn);
    Editor().EndDragMode();
    Click(90);
    EXPECT_EQ(Editor().GetSelected(), nullptr);
}

TEST_F(EditorViewTest, GridCursorMarksCornerOrCellAndRefusedRampCells)
{
    struct Case
    {
        int32_t tool, brush;
        float x, y;
        bool drawn;
        float cx, cy;
    };
    // The pointer at (130, 250): the nearest corner is (240, 240), the cell centre (120, 360).
    const Case cases[] = {{ToolTerrain, 3, 130, 250, true, 240, 240},
                          {ToolTerrain, 0, 130, 250, true, 120, 360},
                          {ToolRamp, 0, 130, 250, true, 120, 360},
                          {ToolTerrain, -1, 130, 250, false, 0, 0},
                          {ToolCreatures, 3, 130, 250, false, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tool << " " << c.brush);
        Editor().SetTool(c.tool);
        Editor().SetBrush(c.brush);
        view->Update(0);
        view->OnMouseMove(int32_t(c.x), int32_t(c.y));
        // The log still holds the circles of the earlier case, and Draw adds to it.
        circles.clear();
        view->Draw();
        ASSERT_EQ(circles.size(), c.drawn ? 1u : 0u);
        if (!c.drawn)
            continue;
        EXPECT_EQ(circles[0].x, c.cx);
        EXPECT_EQ(circles[0].y, c.cy);
        EXPECT_EQ(circles[0].r, 120);
        // The cell under the pointer, column 0 and row 1. An unmarked cell turns the circle red
        // under the ramp tool only; with the terrain tool it stays green.
        const bool marked = Editor().IsRampCellMarked(0, 1);
        const bool red = c.tool == ToolRamp && !marked;
        EXPECT_TRUE(SameColour(circles[0].colour, red ? ViewColours::DarkRed : ViewColours::Green));
    }
}

TEST_F(EditorViewTest, OnTheBackLayerTheCursorMarksTheCornerTheBrushPaints)
{
    Click(8);
    ASSERT_FALSE(Editor().IsFrontLayer());
    Editor().SetTool(ToolTerrain);
    Editor().SetBrush(3);
    view->Update(0);
    view->OnMouseMove(130, 250);
    circles.clear();
    view->Draw();
    // The back layer is drawn under the border view, which shows more of the world.
    Camera().EnterBorderView();
    const float zoom = Camera().GetZoom();
    const float cornerX = std::floor((130 / zoom + Camera().GetLeft() + 120) / 240) * 240;
    const float cornerY = std::floor((250 / zoom + Camera().GetTop() + 120) / 240) * 240;
    const float x = (cornerX - Camera().GetLeft()) * zoom;
    const float y = (cornerY - Camera().GetTop()) * zoom;
    // Leaves the border view before the comparison below, so that the second GetZoom gives the
    // normal zoom, which must be the larger of the two.
    Camera().LeaveBorderView();
    ASSERT_LT(zoom, Camera().GetZoom());
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].x, x);
    EXPECT_FLOAT_EQ(circles[0].y, y);
    EXPECT_FLOAT_EQ(circles[0].r, 120 * zoom);
}

TEST_F(EditorViewTest, WithTheInterfaceOffNothingIsDrawnButTheMouseWorks)
{
    SetTool(ToolTerrain);
    Editor().SetBrush(3);
    // The flag stops the drawing but not the button list, so hovering and hints still work from
    // the positions the buttons have.
    context.interfaceOn = false;
    view->Draw();
    EXPECT_TRUE(DrawnQuads().empty());
    EXPECT_TRUE(circles.empty());
    const EditorButton& selector = view->GetButtons()[11];
    EXPECT_TRUE(view->OnMouseMove(selector.x, selector.y));
    EXPECT_EQ(view->GetHint().value_or("none"), Text("Editor mode hint"));
}

TEST_F(EditorViewTest, LabelsNameThePlayersAndNamedObjects)
{
    Game::Object* aphid = PlaceAndSelect(ToolCreatures, 2, 400, 300);
    ASSERT_NE(aphid, nullptr);
    // Objects of the demo level may have names of their own, and their labels would add white
    // quads to those measured below.
    for (Game::Object* object : Editor().GetCurrentLayer()->objects)
        object->SetName("");
    Editor().AssignSelectedToPlayer(1);
    aphid->SetName("Ann");
    Editor().SetTool(ToolTerrain); // no selection marks, no ring
    view->Update(0);
    view->Draw();
    const std::string label = Text("Editor player 1") + ": Ann";
    // The label is measured with the same context that draws it, then centred on x 400 and rounded
    // to a whole pixel by adding 0.5 and taking the floor.
    const float width = context.TextWidth(context.fonts.text, label);
    const float left = std::floor(400 - width / 2 + 0.5f);
    const float top = std::floor(300 - ToFloat(aphid->GetScaledSize()) / 2 - context.LineHeight(context.fonts.text) + 0.5f);
    std::vector<DrawnQuad> white = OfColour(DrawnQuads(), ViewColours::White);
    ASSERT_FALSE(white.empty());
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawnQuad& quad : white)
    {
        // Letters and button parts can both be white, so they are told apart by height: what is
        // taller than a text line is no letter.
        if (quad.box.bottom - quad.box.top > context.LineHeight(context.fonts.text))
            continue; // the buttons' icons and frames
        EXPECT_GE(quad.box.top, top);
        EXPECT_LE(quad.box.bottom, top + context.LineHeight(context.fonts.text));
        minX = std::min(minX, quad.box.left);
        maxX = std::max(maxX, quad.box.right);
    }
    // Five pixels are allowed because the outermost letter quads need not reach exactly to the
    // measured ends of the line.
    EXPECT_NEAR(minX, left, 5) << "the label is centred above the aphid";
    EXPECT_NEAR(maxX, left + width, 5);

    // With the aphid selected, its label stands above the ring, so no button can cover it.
    Editor().SetTool(Game::ToolObjects);
    Editor().MouseDown(ToWorld(400), ToWorld(300));
    Editor().MouseUp();
    ASSERT_EQ(Editor().GetSelected(), aphid);
    view->Update(0);
    view->Draw();
    // Becomes the upper edge of the highest object button. If none were visible it would stay at
    // 1e9 and fail the check below instead of letting the letters pass.
    float ringTop = 1e9f;
    for (int32_t k = 0; k < 11; ++k)
        if (view->GetButtons()[size_t(k)].visible)
            ringTop = std::min(ringTop, view->ButtonBox(view->GetButtons()[size_t(k)]).top);
    ASSERT_LT(ringTop, 300);
    int32_t letters = 0;
    for (const DrawnQuad& quad : OfColour(DrawnQuads(), ViewColours::White))
    {
        if (quad.box.bottom - quad.box.top > context.LineHeight(context.fonts.text))
            continue;
        ++letters;
        EXPECT_LE(quad.box.bottom, ringTop) << "a letter at " << quad.box.left << ", " << quad.box.top;
    }
    // Without this the test would pass when the label is not drawn at all, since the loop above
    // would check nothing.
    EXPECT_GT(letters, 0);
}

TEST_F(EditorViewTest, LabelsKeepClearOfTheToolAndPaletteButtons)
{
    // An aphid under the mode selector, among the creature palette's items and beside the zoom buttons.
    struct Case
    {
        int32_t tool;
        float x, y;
        const char* what;
    };
    // The three points lie close to buttons: (40, 75) below the selector at (40, 40), (230, 125)
    // among the palette rows, and (650, 580) between the zoom buttons at x 620 and 690. A label
    // centred above the aphid would run into them, so it has to move.
    for (const Case& c : {Case{ToolTerrain, 40, 75, "the mode selector"}, Case{ToolCreatures, 230, 125, "the palette"},
                          Case{ToolTerrain, Width - 150, Height - 20, "the zoom buttons"}})
    {
        Game::Object* aphid = PlaceAndSelect(ToolCreatures, 2, c.x, c.y);
        ASSERT_NE(aphid, nullptr) << c.what;
        for (Game::Object* object : Editor().GetCurrentLayer()->objects)
            object->SetName("");
        Editor().AssignSelectedToPlayer(1);
        aphid->SetName("Ann");
        // Leaves the pick tool, so no ring is drawn and the fixed and palette buttons are the ones
        // the label has to avoid.
        SetTool(c.tool);
        view->Draw();
        // Collects the boxes after Draw, leaving out the object buttons, which belong to the
        // selection.
        std::vector<Graphics::Rect> fixed;
        for (const EditorButton& button : view->GetButtons())
            if (button.visible && button.style != EditorButton::ObjectAction)
                fixed.push_back(view->ButtonBox(button));
        ASSERT_FALSE(fixed.empty());
        const std::string label = Text("Editor player 1") + ": Ann";
        size_t letters = 0;
        for (const DrawnQuad& quad : OfColour(DrawnQuads(), ViewColours::White))
        {
            if (quad.box.bottom - quad.box.top > context.LineHeight(context.fonts.text))
                continue; // the buttons' icons and frames
            ++letters;
            // Two boxes are clear of each other when one lies wholly to the left, right, above or
            // below the other; touching edges are allowed.
            for (const Graphics::Rect& box : fixed)
                EXPECT_TRUE(quad.box.right <= box.left || quad.box.left >= box.right || quad.box.bottom <= box.top ||
                            quad.box.top >= box.bottom)
                    << c.what << ": a letter at " << quad.box.left << ", " << quad.box.top;
            EXPECT_TRUE(quad.box.left >= 0 && quad.box.right <= Width && quad.box.top >= 0 && quad.box.bottom <= Height)
                << c.what;
        }
        // Each character of the label gives one quad, so a label cut short to avoid a button, or
        // one not drawn at all, fails here.
        EXPECT_EQ(letters, label.size()) << c.what << ": the whole label, spaces too";
        // Picks the aphid again and deletes it, so the next case has a single label. The Update
        // lets the view take the change.
        Editor().SetTool(ToolObjects);
        Editor().MouseDown(ToWorld(c.x), ToWorld(c.y));
        Editor().MouseUp();
        Editor().DeleteSelected();
        view->Update(0);
    }
}

TEST_F(EditorViewTest, EveryKeyIsInBothLanguagesTexts)
{
    // These keys are used for sub-modes, messages and labels. The loop below adds the hint key of
    // each id from 0 up to Count, so a new id is covered without a change here.
    std::vector<std::string> keys = {"Editor mode hint",     "Editor item hint",     "Editor placing hint",
                                     "Editor renaming hint", "Editor resizing hint", "Editor rotating hint",
                                     "Editor fading hint",   "Editor route editing hint", "Map saved",
                                     "Editor player 1",      "Editor player 2"};
    for (int32_t id = 0; id < EditorIds::Count; ++id)
        keys.push_back(EditorHintKey(id));
    for (const char* language : {"eng", "rus"})
    {
        // Get throws for a key it does not have, so each missing text is reported with its
        // language. The loop ends on "rus", and the fixture's constructor sets "eng" again for the
        // next test.
        SetCurrentLanguage(LanguageIndex(language));
        for (const std::string& key : keys)
            EXPECT_NO_THROW(constants->Get(key)) << language << ": " << key;
    }
}
} // namespace
} // namespace Vermora::Render::Testing
