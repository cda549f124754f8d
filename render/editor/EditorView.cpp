/*
 * Keeps the editor view's state and button list in step with the editor model. Update takes the
 * model's change codes, the handlers turn them into mode, brush, layer, hint and message state,
 * and Layout rebuilds the buttons from that state. The hovered, pressed and selector values are
 * indexes into the button list, so they hold only for the list they were made with. A handler
 * therefore changes its fields first and calls Layout last.
 */
#include "render/editor/EditorView.h"

#include "common/Exception.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/editor/EditorTables.h"
#include "render/ViewContext.h"

#include <cmath>

namespace Vermora::Render
{
namespace
{
// The hints of the drag modes 1 to 6: placing, renaming, resizing, rotating, fading, route editing.
const char* const SubModeHints[] = {"Editor placing hint",  "Editor renaming hint", "Editor resizing hint",
                                    "Editor rotating hint", "Editor fading hint",   "Editor route editing hint"};
// From 1, the message takes about 3.3 seconds to fade.
constexpr float SavedFadePerSecond = 0.3f;
constexpr int32_t ToolListTop = 140;
constexpr int32_t ToolListStep = 70;
constexpr int32_t PaletteLeft = 180;
constexpr int32_t PaletteStep = 50;
} // namespace

EditorView::EditorView(Game::BoxEditor& editor, Game::Viewport& viewport, const ViewContext& context,
                       ConstantsAccessor constants, CircleDrawer drawCircle)
    : editor(editor), viewport(viewport), context(context), constants(constants), drawCircle(std::move(drawCircle))
{
    // Gives the view its buttons before the first Update, from the default state.
    Layout();
}

void EditorView::Update(float dt)
{
    // Empties the queue each frame, so several changes made within one frame are handled in the
    // order the model hands them out.
    for (int32_t code = editor.PopEvent(); code != Game::EditorNoEvent; code = editor.PopEvent())
    {
        switch (code)
        {
        case Game::EditorToolChanged:
            OnToolChanged();
            break;
        case Game::EditorBrushChanged:
            OnBrushChanged();
            break;
        case Game::EditorDragModeChanged:
            OnSubModeChanged();
            break;
        case Game::EditorLayerChanged:
            OnLayerChanged();
            break;
        case Game::EditorLevelSaved:
            savedAlpha = 1;
            savedKey = "Map saved";
            break;
        case Game::EditorLevelNotSaved:
            savedAlpha = 1;
            savedKey = "Map not saved";
            break;
        default:
            break;
        }
    }
    // The message stops fading at or just below zero, so anything not above zero means it is gone.
    if (savedAlpha > 0)
        savedAlpha -= SavedFadePerSecond * dt;
}

// Finds the button by searching the table backwards: tool 2 is found at button 1.
void EditorView::OnToolChanged()
{
    int32_t id = 0;
    // The bound is tested first, because ToolOfModeButton raises for id 5.
    while (id < EditorIds::ToolButtons && ToolOfModeButton(id) != editor.GetTool())
        ++id;
    // A tool without a button leaves the view as it was.
    if (id == EditorIds::ToolButtons)
        return;
    modeId = id;
    switch (id)
    {
    case 0:
        paletteTool = false;
        break;
    case 1:
        // Each mode with a palette starts at a fixed item; a later brush change replaces it in
        // OnBrushChanged.
        brushId = 26;
        break;
    case 2:
        brushId = 10;
        break;
    case 3:
        brushId = 59;
        break;
    case 4:
        brushId = 76;
        break;
    default:
        throw Common::Exception("Unexpected insertion mode");
    }
    if (id != 0)
        paletteTool = true;
    // A new tool opens its palette straight away, while mode 0 has none and closes it.
    paletteOpen = paletteTool;
    modeListOpen = false;
    Layout();
}

// Translates the model's brush into the item that stands for it, as brush numbers repeat between
// tools: with tool 3, brush 4 is item 46. A brush that is not in the palette changes nothing, and
// the palette stays as it is.
void EditorView::OnBrushChanged()
{
    if (!paletteTool)
        return;
    const std::vector<PaletteEntry>* palette = PaletteOf(editor.GetTool());
    if (!palette)
        return;
    for (const PaletteEntry& entry : *palette)
        if (entry.brush == editor.GetBrush())
        {
            brushId = entry.id;
            paletteOpen = false;
            modeListOpen = false;
            Layout();
            return;
        }
}

void EditorView::OnSubModeChanged()
{
    int32_t mode = editor.GetDragMode();
    if (mode == Game::DragNone)
        hint.reset();
    else if (mode >= Game::DragPlacing && mode <= Game::DragRoute)
        hint = constants.Get(SubModeHints[mode - Game::DragPlacing]);
}

void EditorView::OnLayerChanged()
{
    frontEditing = editor.IsFrontLayer();
    Layout();
}

void EditorView::Append(int32_t id, int32_t x, int32_t y, int32_t style, bool visible)
{
    buttons.push_back({id, x, y, visible, style});
}

void EditorView::Layout()
{
    // The hovered and pressed indexes follow their buttons into the new list, or are cleared.
    const std::vector<EditorButton> before = std::move(buttons);
    buttons.clear();
    AppendButtons();
    // Indexes shift when a list opens or closes, so each is looked up again by its old button; -1
    // stays -1.
    for (int32_t* index : {&hovered, &pressed})
        if (*index >= 0)
            *index = size_t(*index) < before.size() ? FindSame(before[size_t(*index)]) : -1;
}

// Compares the place as well as the id, because the chosen item can be listed twice: item 26 at
// (100, 40) as the selector and at (180, 40) in the open palette. Object buttons are hidden in a
// fresh list, so a hover or press on one is dropped by a layout.
int32_t EditorView::FindSame(const EditorButton& button) const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].visible && buttons[i].id == button.id && buttons[i].x == button.x && buttons[i].y == button.y)
            return int32_t(i);
    return -1;
}

void EditorView::AppendButtons()
{
    // Object buttons come first and are added even though hidden, so they hold indexes 0 to 10
    // whatever else is open.
    for (int32_t k = 0; k < EditorIds::ObjectButtons; ++k)
        Append(EditorIds::FirstObjectButton + k, 0, 0, EditorButton::ObjectAction, false);
    modeSelector = int32_t(buttons.size());
    Append(modeId, 40, 40, EditorButton::Tool);
    // Six buttons, 70 apart from y 140 down to 490; the last one is Save, which is not a mode.
    if (modeListOpen)
        for (int32_t id = 0; id <= EditorIds::Save; ++id)
            Append(id, 40, ToolListTop + ToolListStep * id, EditorButton::Tool);
    const float width = viewport.GetWidth();
    const float height = viewport.GetHeight();
    const auto bottom = int32_t(height - 40);
    Append(EditorIds::ZoomOut, int32_t(width - 110), bottom, EditorButton::Tool);
    Append(EditorIds::ZoomIn, int32_t(width - 180), bottom, EditorButton::Tool);
    // Both layer buttons share one place, and exactly one of them is visible.
    Append(EditorIds::BackLayer, int32_t(width - 40), bottom, EditorButton::Tool, frontEditing);
    Append(EditorIds::FrontLayer, int32_t(width - 40), bottom, EditorButton::Tool, !frontEditing);
    // Cleared first, so that it cannot point at an old index when the tool has no palette.
    brushSelector = -1;
    if (!paletteTool)
        return;
    brushSelector = int32_t(buttons.size());
    Append(brushId, 100, 40, EditorButton::Item);
    if (!paletteOpen)
        return;
    // Items run right from x 180 in steps of 50, so the third in a row is at 280.
    for (const PaletteRow& row : PaletteRowsOf(modeId))
        for (size_t k = 0; k < row.ids.size(); ++k)
            Append(row.ids[k], PaletteLeft + PaletteStep * int32_t(k), row.y, EditorButton::Item);
}
} // namespace Vermora::Render
