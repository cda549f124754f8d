/*
 * Writes labels over the objects of the layer being edited. For each object in the visible cells
 * it builds the text, converts the world position to screen pixels, lifts the label above the
 * selection ring where needed, moves it off the kept-clear boxes and draws it. World coordinates
 * are scaled by the zoom, while text sizes are already in pixels and must not be.
 */
#include "render/editor/EditorObjectLabels.h"

#include "game/Layer.h"
#include "game/Object.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/ConstantsAccessor.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace Vermora::Render
{
namespace
{
// Compares addresses, not names, to find the player creatures. An object that is neither and has
// no name gives an empty label, which the caller skips.
std::string LabelOf(const Game::Object& object, const Game::BoxEditor& editor, const ConstantsAccessor& constants)
{
    std::string label;
    if (&object == editor.GetPlayer1Creature())
        label = constants.Get("Editor player 1");
    else if (&object == editor.GetPlayer2Creature())
        label = constants.Get("Editor player 2");
    if (!object.GetName().empty())
        label += (label.empty() ? "" : ": ") + object.GetName();
    return label;
}

// Room kept between a label and a box it is moved past: the text's shadow falls 2.5 pixels down and right.
constexpr float LabelGap = 3;

// An empty list of boxes counts as clear.
bool ClearOf(const Graphics::Rect& label, const std::vector<Graphics::Rect>& boxes)
{
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const Graphics::Rect& box) { return Graphics::Overlaps(label, box); });
}

// The label's box moved the shortest way, left, right, up or down next to one of the boxes, to a place that meets
// none of them and keeps the moved side on the screen; unmoved when it meets none or no such place exists.
Graphics::Rect PlaceClearOf(const Graphics::Rect& label, const std::vector<Graphics::Rect>& boxes, float width,
                            float height)
{
    if (ClearOf(label, boxes))
        return label;
    Graphics::Rect best = label;
    // Starting at infinity lets the first valid move win, and the strict comparison below keeps
    // the earlier of two equal moves.
    float bestMove = std::numeric_limits<float>::infinity();
    const auto consider = [&](float dx, float dy)
    {
        const Graphics::Rect moved{label.left + dx, label.top + dy, label.right + dx, label.bottom + dy};
        // Checks just the axis that moved, so a label already partly off the top can still slide
        // sideways.
        const bool onScreen =
            dx != 0 ? moved.left >= 0 && moved.right <= width : moved.top >= 0 && moved.bottom <= height;
        const float move = std::abs(dx) + std::abs(dy);
        if (onScreen && move < bestMove && ClearOf(moved, boxes))
        {
            best = moved;
            bestMove = move;
        }
    };
    // Each box offers four moves. With a box from 100 to 140 and a label from 120 to 180, left
    // needs -83 and right needs 23, so right is preferred if it stays on screen and meets no other
    // box.
    for (const Graphics::Rect& box : boxes)
    {
        consider(box.left - LabelGap - label.right, 0);
        consider(box.right + LabelGap - label.left, 0);
        consider(0, box.top - LabelGap - label.bottom);
        consider(0, box.bottom + LabelGap - label.top);
    }
    return best;
}
} // namespace

void DrawEditorObjectLabels(const ViewContext& context, const ConstantsAccessor& constants,
                            const Game::BoxEditor& editor, const Game::Viewport& viewport, const LabelRing& ring,
                            const std::vector<Graphics::Rect>& keepClear)
{
    Game::Layer* layer = editor.GetCurrentLayer();
    if (!layer)
        return;
    // Limits the walk to the cells in view, so objects listed in no visible cell get no label.
    const Game::CellRange range =
        layer->RangeOf(ToWorld(viewport.GetVisibleLeft()), ToWorld(viewport.GetVisibleTop()),
                       ToWorld(viewport.GetVisibleRight()), ToWorld(viewport.GetVisibleBottom()));
    if (range.IsEmpty())
        return;
    const int32_t font = context.fonts.text;
    const float zoom = viewport.GetZoom();
    // One object can be listed in several cells; this set, new for each call, lets the first one
    // draw the label.
    std::set<const Game::Object*> labelled;
    layer->ForEachCell(
        range,
        [&](Game::MapCell& cell)
        {
            for (const Game::Object* object : cell.displayObjects)
            {
                if (!labelled.insert(object).second)
                    continue;
                const std::string label = LabelOf(*object, editor, constants);
                if (label.empty())
                    continue;
                const float width = context.TextWidth(font, label), lineHeight = context.LineHeight(font);
                // With the object at 300, the view's left at 100, zoom 2 and a text 60 wide, x is
                // 200 * 2 - 30 = 370.
                const float x = (ToFloat(object->GetX()) - viewport.GetLeft()) * zoom - width / 2;
                // Half the object's size is a world length and is zoomed; the line height is in
                // pixels and is subtracted afterwards.
                float y = (ToFloat(object->GetY()) - viewport.GetTop() - ToFloat(object->GetScaledSize()) / 2) * zoom -
                          lineHeight;
                // The smaller y is the higher one, so the ring can lift a label but never lower
                // it.
                if (object == ring.object)
                    y = std::min(y, ring.top - lineHeight);
                // The box is enlarged only to the right and below, where the drop shadow falls, so
                // its top left corner is still where the text starts.
                const Graphics::Rect placed = PlaceClearOf({x, y, x + width + LabelGap, y + lineHeight + LabelGap},
                                                           keepClear, viewport.GetWidth(), viewport.GetHeight());
                context.DrawShadowedText(placed.left, placed.top, font, label, ViewColours::White);
            }
        });
}
} // namespace Vermora::Render
