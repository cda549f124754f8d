/*
 * Walks the grid cells under the view, and through them the objects they list, using a mark on
 * each object to tell which were already met.
 */
#include "render/scene/VisibleCells.h"

#include "game/Layer.h"
#include "game/Object.h"

#include <algorithm>

namespace Vermora::Render
{
void VisibleCells::ForEachCell(const std::function<void(int column, int row, Game::MapCell& cell)>& visit) const
{
    if (!layer)
        return;
    // Both ends are inclusive, so the default x1 of -1 leaves the loops empty.
    const int32_t lastColumn = std::min(int32_t(x1), layer->columns - 1);
    const int32_t lastRow = std::min(int32_t(y1), layer->rows - 1);
    for (int32_t i = std::max(int32_t(x0), 0); i <= lastColumn; ++i)
        for (int32_t j = std::max(int32_t(y0), 0); j <= lastRow; ++j)
            visit(i, j, layer->Cell(i, j));
}

void VisibleCells::ForEachObject(const std::function<void(Game::Object&)>& visit) const
{
    if (!layer)
        return;
    // Marks stay set after a walk; without this reset the next walk would skip those objects.
    for (Game::Object* object : layer->objects)
        object->gathered = false;
    ForEachCell(
        [&visit](int, int, Game::MapCell& cell)
        {
            for (Game::Object* object : cell.displayObjects)
                if (object && !object->gathered)
                {
                    object->gathered = true;
                    visit(*object);
                }
        });
}
} // namespace Vermora::Render
