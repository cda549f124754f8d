/*
 * Turns mouse events into button actions or editor tool actions. Presses and releases first go
 * through OnMouseMove(), which updates the world mouse position and the hovered button and tells
 * whether a button is under the cursor; that answer decides who gets the event. The selectors and
 * the start of zooming act on the press, the other buttons on the release. The return value is
 * true when the cursor is over a button.
 */
#include "render/editor/EditorView.h"

#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/editor/EditorTables.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"
#include "render/sound/SoundCatalogue.h"

namespace Vermora::Render
{
// Half sizes are cut to whole pixels, so a frame 45 wide gives 22 on either side of the centre.
Graphics::Rect EditorView::ButtonBox(const EditorButton& button) const
{
    const int32_t frame = FrameSprite(button.style);
    const auto halfWidth = int32_t(context.SpriteWidth(frame) / 2);
    const auto halfHeight = int32_t(context.SpriteHeight(frame) / 2);
    return {float(button.x - halfWidth), float(button.y - halfHeight), float(button.x + halfWidth),
            float(button.y + halfHeight)};
}

// Returns the index of the first visible button whose box holds the point, edges included, or -1.
// Where boxes overlap the lower index wins, which favours the object buttons in the first slots.
int32_t EditorView::HitTest(int32_t x, int32_t y) const
{
    for (size_t index = 0; index < buttons.size(); ++index)
    {
        if (!buttons[index].visible)
            continue;
        const Graphics::Rect box = ButtonBox(buttons[index]);
        if (float(x) >= box.left && float(x) <= box.right && float(y) >= box.top && float(y) <= box.bottom)
            return int32_t(index);
    }
    return -1;
}

// Inverse of ScreenX() and ScreenY(), under the same camera that Draw() uses for the edited layer.
// Without the matching border view the tool would act on another spot than the cursor shows.
void EditorView::ToolPoint(int32_t x, int32_t y, float& px, float& py) const
{
    if (!frontEditing)
        viewport.EnterBorderView();
    px = float(x) / viewport.GetZoom() + viewport.GetLeft();
    py = float(y) / viewport.GetZoom() + viewport.GetTop();
    if (!frontEditing)
        viewport.LeaveBorderView();
}

bool EditorView::OnMouseMove(int32_t x, int32_t y)
{
    ToolPoint(x, y, mouseX, mouseY);
    const int32_t index = HitTest(x, y);
    if (index >= 0)
    {
        hovered = index;
        if (index == modeSelector)
            hint = constants.Get("Editor mode hint");
        else if (index == brushSelector)
            hint = constants.Get("Editor item hint");
        else
            hint = constants.Get(EditorHintKey(buttons[size_t(index)].id));
        // While a button is held, sliding onto another one moves the press to it. Leaving the
        // buttons keeps pressed as it is, so coming back onto one continues the press.
        if (pressed != -1 && pressed != index)
        {
            context.Play(SoundCatalogue::Pop);
            pressed = index;
        }
        return true;
    }
    hovered = -1;
    // During a drag the last hint stays on the screen.
    if (editor.GetDragMode() == Game::DragNone)
        hint.reset();
    if (editor.GetTool() == Game::ToolTerrain)
        editor.PaintAt(ToWorld(mouseX), ToWorld(mouseY));
    else
        editor.DragTo(ToWorld(mouseX), ToWorld(mouseY));
    return false;
}

// The move is handled before the press, so the editor gets MouseDown() at the current world
// position.
bool EditorView::OnMouseDown(int32_t x, int32_t y, bool)
{
    if (!OnMouseMove(x, y))
    {
        editor.MouseDown(ToWorld(mouseX), ToWorld(mouseY));
        return false;
    }
    pressed = hovered;
    // The id is read before OnButtonPressed(), which may run Layout().
    const int32_t id = buttons[size_t(hovered)].id;
    context.Play(id == EditorIds::ZoomOut || id == EditorIds::ZoomIn ? SoundCatalogue::Pop : SoundCatalogue::Click);
    OnButtonPressed(hovered);
    return true;
}

// The action belongs to the button under the cursor at release, which after a slide is not the one
// first pressed.
bool EditorView::OnMouseUp(int32_t x, int32_t y, bool)
{
    if (OnMouseMove(x, y))
    {
        OnButtonReleased(hovered);
        context.Play(SoundCatalogue::Pop);
    }
    else
        editor.MouseUp();
    pressed = -1;
    // Run again because the action may have changed the tool, the layer or the buttons, so the
    // hover and the hint are brought up to date.
    return OnMouseMove(x, y);
}

void EditorView::OnButtonPressed(int32_t index)
{
    // The two selectors open or close their list at once and do nothing on release.
    if (index == modeSelector || index == brushSelector)
    {
        if (index == modeSelector)
            modeListOpen = !modeListOpen;
        else
            paletteOpen = !paletteOpen;
        Layout();
        return;
    }
    const int32_t id = buttons[size_t(index)].id;
    // Zooming lasts as long as the button is held: it starts here and OnButtonReleased() ends it.
    // The opposite direction is switched off first so the two do not run together.
    if (id == EditorIds::ZoomOut)
    {
        viewport.SetZoomIn(false);
        viewport.SetZoomOut(true);
    }
    else if (id == EditorIds::ZoomIn)
    {
        viewport.SetZoomOut(false);
        viewport.SetZoomIn(true);
    }
}

void EditorView::OnButtonReleased(int32_t index)
{
    if (index == modeSelector || index == brushSelector)
        return;
    const int32_t id = buttons[size_t(index)].id;
    switch (id)
    {
    // Ids 0 to 4 are the mode buttons; ToolOfModeButton() maps them to tools.
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        editor.SetTool(ToolOfModeButton(id));
        break;
    case EditorIds::Save:
        // A failed save queues no "saved" code, so no message claims it.
        static_cast<void>(editor.Save());
        break;
    case EditorIds::ZoomOut:
        viewport.SetZoomOut(false);
        break;
    case EditorIds::ZoomIn:
        viewport.SetZoomIn(false);
        break;
    case EditorIds::BackLayer:
    case EditorIds::FrontLayer:
        // The editor switches layer before OnLayerChanged() lets the view follow.
        editor.SetLayer(id == EditorIds::FrontLayer);
        OnLayerChanged();
        break;
    case EditorIds::Rename:
        editor.SetDragMode(Game::DragInert);
        break;
    case EditorIds::Resize:
        editor.SetDragMode(Game::DragResize);
        break;
    case EditorIds::Rotate:
        editor.SetDragMode(Game::DragTurn);
        break;
    case EditorIds::Fade:
        editor.SetDragMode(Game::DragBrightness);
        break;
    case EditorIds::Player1:
        editor.AssignSelectedToPlayer(1);
        break;
    case EditorIds::Player2:
        editor.AssignSelectedToPlayer(2);
        break;
    // Three ids for one action: whichever is shown, a click moves on to the next mode.
    case EditorIds::AttackAll:
    case EditorIds::AttackOthers:
    case EditorIds::AttackPlayer:
        editor.CycleWormAiMode();
        break;
    case EditorIds::Route:
        editor.StartRoute();
        break;
    case EditorIds::Delete:
        editor.DeleteSelected();
        break;
    default:
        // Other ids are looked up in the current tool's palette. A tool without a palette, or an
        // id not found in it, changes nothing.
        if (const std::vector<PaletteEntry>* palette = PaletteOf(editor.GetTool()))
            for (const PaletteEntry& entry : *palette)
                if (entry.id == id)
                {
                    editor.SetBrush(entry.brush);
                    break;
                }
        break;
    }
}
} // namespace Vermora::Render
