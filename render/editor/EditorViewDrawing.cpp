/*
 * Draws the editor's interface on top of the scene: grid cursor, selection with its ring of
 * buttons, object labels, hint, fixed buttons and the message shown after saving. World positions
 * become pixels through the viewport's current camera, so the parts tied to the world are drawn
 * between EnterBorderView() and LeaveBorderView() unless the front layer is edited. The buttons
 * array is shared with the mouse handling: drawing the selection decides which object buttons are
 * visible and where they stand, and hit tests read those same flags and positions afterwards.
 */
#include "render/editor/EditorView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "game/Layer.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "game/editor/ObjectSpeed.h"
#include "render/editor/EditorObjectButtons.h"
#include "render/editor/EditorObjectLabels.h"
#include "render/PreloadedSprites.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vermora::Render
{
namespace
{
// Fill of a button the cursor is not over; the low alpha lets the scene show through.
constexpr Graphics::Colour Pale{0.784314f, 0.784314f, 0.784314f, 0.156863f};
constexpr Graphics::Colour Grey{0.509804f, 0.509804f, 0.509804f, 1};
constexpr float TwoPi = 6.2831855f;
constexpr float HalfPi = 1.5707964f;
constexpr float Cell = float(Game::Layer::TerrainCellSize);
// Ring measures in screen pixels, not world units, so the buttons keep their distance from the
// object's edge and from each other at any zoom.
constexpr float RingGap = 30;
constexpr float RingMinimum = 63;
constexpr float RingSpacing = 40;

void DrawSprite(const ViewContext& context, float x, float y, int32_t id, const Graphics::Colour& colour)
{
    context.drawer.DrawSpriteRotated(x, y, id, 1, 0, colour, Graphics::BlendMode::Alpha);
}
} // namespace

// The frame also gives a button its clickable size through ButtonBox(), so a change of sprite here
// moves the hit area too. Styles without a case share the plain button frame.
int32_t EditorView::FrameSprite(int32_t style)
{
    switch (style)
    {
    case EditorButton::Item:
        return Preloaded.item_frame;
    case EditorButton::ObjectAction:
        return Preloaded.object_frame;
    default:
        return Preloaded.button_frame;
    }
}

int32_t EditorView::FillSprite(int32_t style)
{
    switch (style)
    {
    case EditorButton::Item:
        return Preloaded.item_middle;
    case EditorButton::ObjectAction:
        return Preloaded.object_middle;
    default:
        return Preloaded.button_middle;
    }
}

// Depends on the camera in force at the call: the same world x gives another pixel inside the
// border view than outside it. With the left edge at 100 and zoom 0.5, x = 300 lands on pixel 100.
float EditorView::ScreenX(float x) const
{
    return (x - viewport.GetLeft()) * viewport.GetZoom();
}

float EditorView::ScreenY(float y) const
{
    return (y - viewport.GetTop()) * viewport.GetZoom();
}

// With the interface off it returns before touching the buttons, so their visible flags keep the
// values of the last drawn frame.
void EditorView::Draw()
{
    if (!context.interfaceOn)
        return;
    // The object buttons fill the first slots of the array. They are hidden anew each frame and
    // DrawSelection() shows those that apply, so none lingers once the selection or the tool
    // changes.
    for (int32_t k = 0; k < EditorIds::ObjectButtons; ++k)
        buttons[size_t(k)].visible = false;
    if (!frontEditing)
        viewport.EnterBorderView();
    // Under the edited layer's camera, so that the cursor marks the cell the tool acts on.
    DrawGridCursor();
    const Game::Object* selected = editor.GetSelected();
    // Infinity stands for "no ring", which is also what DrawSelection() returns when it places no
    // buttons.
    float ringTop = std::numeric_limits<float>::infinity();
    if (selected && editor.GetTool() == Game::ToolObjects && viewport.IsObjectVisible(*selected))
        ringTop = DrawSelection(*selected);
    // Runs after DrawSelection() because it needs the ring's top edge. While a name is being typed
    // the labels are left out, as DrawRenaming() shows the name itself.
    if (editor.GetDragMode() != Game::DragInert)
        DrawEditorObjectLabels(context, constants, editor, viewport, {selected, ringTop}, FixedButtonBoxes());
    if (!frontEditing)
        viewport.LeaveBorderView();
    const float margin = context.Metric(2);
    if (hint)
        context.DrawShadowedText(margin, viewport.GetHeight() - margin - context.LineHeight(context.fonts.text),
                                 context.fonts.text, *hint, ViewColours::White);
    // Button positions are already screen pixels, so they are drawn after the border view is left.
    // Object buttons go through the same loop as the fixed ones.
    for (size_t index = 0; index < buttons.size(); ++index)
        if (buttons[index].visible)
            DrawButton(buttons[index], int32_t(index) == hovered, int32_t(index) == pressed);
    DrawArrows();
    if (savedAlpha > 0)
    {
        const std::string text = constants.Get(savedKey);
        const int32_t font = context.fonts.large;
        // Rounding down puts the centred text on whole pixels.
        context.drawer.DrawTextScaled(std::floor(viewport.GetWidth() / 2 - context.TextWidth(font, text) / 2),
                                      std::floor(viewport.GetHeight() / 2 - context.LineHeight(font) / 2), font, text, 1,
                                      {1, 1, 1, savedAlpha});
    }
}

// Marks where the terrain or ramp tool would act, from the world mouse position that ToolPoint()
// stored. A negative brush draws no cursor.
void EditorView::DrawGridCursor() const
{
    const int32_t tool = editor.GetTool();
    const int32_t brush = editor.GetBrush();
    if (brush < 0 || (tool != Game::ToolTerrain && tool != Game::ToolRamp))
        return;
    const float column = std::floor(mouseX / Cell);
    const float row = std::floor(mouseY / Cell);
    float x = (column + 0.5f) * Cell;
    float y = (row + 0.5f) * Cell;
    // Terrain brushes other than 0 snap to the nearest grid corner instead of the cell's centre.
    // With the mouse at 1.7 cells the centre is 1.5, while the corner is floor(1.7 + 0.5) = 2.
    if (tool == Game::ToolTerrain && brush != 0)
    {
        x = std::floor((mouseX + Cell / 2) / Cell) * Cell;
        y = std::floor((mouseY + Cell / 2) / Cell) * Cell;
    }
    // The ramp tool keeps the cell's centre, so column and row name the very cell whose mark is
    // tested; an unmarked one turns the circle red.
    const bool refused = tool == Game::ToolRamp && !editor.IsRampCellMarked(int32_t(column), int32_t(row));
    drawCircle(refused ? ViewColours::DarkRed : ViewColours::Green, ScreenX(x), ScreenY(y),
               Cell / 2 * viewport.GetZoom());
}

// Returns the screen y of the top of the button ring, or infinity if no ring is placed. It has to
// run under the edited layer's camera, since the centre comes from ScreenX() and ScreenY().
float EditorView::DrawSelection(const Game::Object& object)
{
    const float zoom = viewport.GetZoom();
    const float cx = ScreenX(ToFloat(object.GetX()));
    const float cy = ScreenY(ToFloat(object.GetY()));
    const float scaledSize = ToFloat(object.GetScaledSize());
    drawCircle(ViewColours::Green, cx, cy, ToFloat(object.GetRadius()) * zoom);
    if (const float speed = ToFloat(Game::SpeedValueOf(object)); speed > 0)
    {
        // The arrow sits at 85% of the object's half size along its direction, and its scale grows
        // with speed. For size 100, speed 1 and zoom 1 it stands 42.5 pixels out at scale 1.875.
        const float r = scaledSize * 0.5f * zoom * 0.85f;
        const float direction = ToFloat(object.GetDirection());
        const float scale = (speed + 0.5f) * scaledSize * 0.0125f * zoom;
        context.drawer.DrawSpriteRotated(cx + r * std::cos(direction), cy + r * std::sin(direction),
                                         Preloaded.speed_arrow, scale, direction, ViewColours::Green,
                                         Graphics::BlendMode::Alpha);
    }
    const int32_t mode = editor.GetDragMode();
    if (mode == Game::DragNone)
    {
        const ObjectButtonSet shown = ObjectButtonsFor(object);
        // Reached only with no drag under way; in the other modes the buttons stay hidden as
        // Draw() left them.
        for (int32_t k = 0; k < EditorIds::ObjectButtons; ++k)
            buttons[size_t(k)].visible = shown[size_t(k)];
        // The minimum keeps the ring usable around small objects: size 100 at zoom 0.5 gives 25 +
        // 30 = 55, which is raised to 63.
        const float ringRadius = PlaceObjectButtons(cx, cy, std::max(scaledSize * 0.5f * zoom + RingGap, RingMinimum));
        return cy - ringRadius - context.SpriteHeight(FrameSprite(EditorButton::ObjectAction)) / 2;
    }
    if (mode == Game::DragInert)
        DrawRenaming(object, cx);
    return std::numeric_limits<float>::infinity();
}

// Sets the position of the visible object buttons and returns the radius used, which may exceed
// the one asked for. The visible flags must be set before the call, because they are counted here.
float EditorView::PlaceObjectButtons(float cx, float cy, float ringRadius)
{
    // Neighbours stand at least a box diagonal apart, so their square boxes never overlap at any angle, and the
    // ring grows until all shown buttons fit once around it.
    const int32_t frame = FrameSprite(EditorButton::ObjectAction);
    const float spacing =
        std::max(RingSpacing, std::sqrt(2.0f) * std::max(context.SpriteWidth(frame), context.SpriteHeight(frame)));
    const auto shown = std::count_if(buttons.begin(), buttons.begin() + EditorIds::ObjectButtons,
                                     [](const EditorButton& button) { return button.visible; });
    // Chord formula: n points on a circle stand 2 * r * sin(pi / n) apart. Twelve buttons 40 apart
    // need a radius of about 77, so a ring of 63 grows. One button or none is left out, as the
    // divisor would be about zero or undefined.
    if (shown > 1)
        ringRadius = std::max(ringRadius, spacing / (2 * std::sin(TwoPi / (2 * float(shown)))));
    // The angle whose chord equals the spacing, about 0.65 radians for 40 on a radius of 63. The
    // cap at 1 keeps asin defined when the spacing exceeds the ring's diameter.
    const float step = 2 * std::asin(std::min(1.0f, spacing / (2 * ringRadius)));
    const float width = viewport.GetWidth();
    const float height = viewport.GetHeight();
    auto onScreen = [&](float angle) {
        const float x = cx + ringRadius * std::cos(angle);
        const float y = cy + ringRadius * std::sin(angle);
        return x >= 0 && x <= width && y >= 0 && y <= height;
    };
    // Looks for the first angle, starting at the right of the object, whose point is on the
    // screen. If a full turn finds none, the loop still ends and the buttons are placed from
    // there.
    float angle = 0;
    while (angle <= TwoPi && !onScreen(angle))
        angle += step;
    for (int32_t k = 0; k < EditorIds::ObjectButtons; ++k)
    {
        EditorButton& button = buttons[size_t(k)];
        // Hidden buttons use up no angle, so the shown ones stand side by side without gaps.
        if (!button.visible)
            continue;
        button.x = int32_t(cx + ringRadius * std::cos(angle));
        button.y = int32_t(cy + ringRadius * std::sin(angle));
        angle += step;
    }
    return ringRadius;
}

// Puts the name above the object's top edge, centred on cx. The blinking bar is not part of the
// measured width, so the name does not shift as it comes and goes.
void EditorView::DrawRenaming(const Game::Object& object, float cx) const
{
    const int32_t font = context.fonts.text;
    const std::string& name = object.GetName();
    const float width = context.TextWidth(font, name);
    const float x = cx - width / 2;
    const float y = (ToFloat(object.GetY()) - viewport.GetTop() - ToFloat(object.GetScaledSize()) / 2) *
                        viewport.GetZoom() -
                    context.LineHeight(font);
    context.DrawShadowedText(x, y, font, name, ViewColours::Green);
    if (context.fastBlink)
        context.DrawShadowedText(x + width, y, font, "|", ViewColours::Green);
}

void EditorView::DrawArrows() const
{
    const int32_t arrow = Preloaded.arrow_small;
    const float half = context.SpriteHeight(arrow) / 2;
    if (modeListOpen)
        context.DrawShadowedSprite(70 - half, 80, arrow, ViewColours::White, ViewColours::Shadow, 2, 1, HalfPi);
    if (paletteOpen && paletteTool)
        context.DrawShadowedSprite(130, 40 - half, arrow, ViewColours::White);
}

// Paints from back to front: shadow, fill, icon, frame. A pressed button moves one pixel right and
// down onto its own shadow, which stays in place. The id indexes the icon table, so it must be a
// valid entry there.
void EditorView::DrawButton(const EditorButton& button, bool isHovered, bool isPressed) const
{
    const int32_t frame = FrameSprite(button.style);
    const int32_t fill = FillSprite(button.style);
    const auto x = float(button.x);
    const auto y = float(button.y);
    DrawSprite(context, x + 1, y + 1, fill, ViewColours::Shadow);
    DrawSprite(context, x + 1, y + 1, frame, ViewColours::Shadow);
    const float px = isPressed ? x + 1 : x;
    const float py = isPressed ? y + 1 : y;
    DrawSprite(context, px, py, fill, isHovered ? ViewColours::Red : Pale);
    DrawSprite(context, px, py, Preloaded.EditorIconSprites[button.id], ViewColours::White);
    DrawSprite(context, px, py, frame, isHovered || button.style == EditorButton::Tool ? ViewColours::White : Grey);
}

// Screen boxes of the visible buttons outside the object ring, handed to the label drawing. The
// ring is passed separately as its top edge.
std::vector<Graphics::Rect> EditorView::FixedButtonBoxes() const
{
    std::vector<Graphics::Rect> boxes;
    for (const EditorButton& button : buttons)
        if (button.visible && button.style != EditorButton::ObjectAction)
        {
            Graphics::Rect box = ButtonBox(button);
            box.right += 1; // the shadow
            box.bottom += 1;
            boxes.push_back(box);
        }
    return boxes;
}
} // namespace Vermora::Render
