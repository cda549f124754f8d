/*
 * Draws text labels over the objects in the editor's view. The viewport's visible rectangle
 * becomes a cell range of the current layer, the display lists of those cells are walked, and
 * LabelOf composes each text from the player role and the object's name. Nothing is kept between
 * calls.
 */
#include "render/EditorObjectLabels.h"

#include "game/Layer.h"
#include "game/Object.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/ConstantsAccessor.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <set>
#include <string>

namespace Vermora::Render
{
namespace
{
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
} // namespace

void DrawEditorObjectLabels(const ViewContext& context, const ConstantsAccessor& constants,
                            const Game::BoxEditor& editor, const Game::Viewport& viewport, const LabelRing& ring)
{
    Game::Layer* layer = editor.GetCurrentLayer();
    if (!layer)
        return;
    const Game::CellRange range =
        layer->RangeOf(ToWorld(viewport.GetVisibleLeft()), ToWorld(viewport.GetVisibleTop()),
                       ToWorld(viewport.GetVisibleRight()), ToWorld(viewport.GetVisibleBottom()));
    if (range.IsEmpty())
        return;
    const int32_t font = context.fonts.text;
    const float zoom = viewport.GetZoom();
    // One object can be listed in several cells; its pointer is noted before the label is built,
    // so an unlabelled object is also looked at only once.
    std::set<const Game::Object*> labelled;
    layer->ForEachCell(range, [&](Game::MapCell& cell) {
        for (const Game::Object* object : cell.displayObjects)
        {
            if (!labelled.insert(object).second)
                continue;
            const std::string label = LabelOf(*object, editor, constants);
            if (label.empty())
                continue;
            // Only the world offset is scaled, the text width is already in pixels: X 130, left
            // edge 100, zoom 2 and a 40 pixel text give 60 - 20 = 40.
            const float x = (ToFloat(object->GetX()) - viewport.GetLeft()) * zoom - context.TextWidth(font, label) / 2;
            float y = (ToFloat(object->GetY()) - viewport.GetTop() - ToFloat(object->GetScaledSize()) / 2) * zoom -
                      context.LineHeight(font);
            // The smaller y is the higher one: with ring.top 30 and a line height of 16, a y of 24
            // becomes 14.
            if (object == ring.object)
                y = std::min(y, ring.top - context.LineHeight(font));
            context.DrawShadowedText(x, y, font, label, ViewColours::White);
        }
    });
}
} // namespace Vermora::Render
