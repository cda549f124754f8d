#pragma once

#include "game/CellRange.h"
#include "game/MapCell.h"
#include "game/level/TerrainCell.h"
#include "zloat/Zloat.h"

#include <cstdint>
#include <vector>

namespace Vermora::Game {

class Object;

// One object layer of a box: its objects in tick order and its grids. The layer does not
// own the cells' objects; the box deletes them.
class Layer {
public:
    static constexpr int32_t CellSize = 120;
    static constexpr int32_t TerrainCellSize = 240;

    // Raises Common::Exception unless width and height are greater than 0.
    Layer(zloat width, zloat height);

    // Cell index of a world coordinate: the quotient by 120 truncated toward zero.
    static int32_t CellIndex(zloat v);
    // The cell holding the point, with column and row clamped into the grid.
    MapCell& CellAt(zloat x, zloat y);
    // Cells covering [x0, x1] x [y0, y1]: first indices raised to 0, last ones lowered
    // into the grid; may be empty.
    CellRange RangeOf(zloat x0, zloat y0, zloat x1, zloat y1) const;
    MapCell& Cell(int32_t column, int32_t row) { return cells[size_t(column) * size_t(rows) + size_t(row)]; }
    // Calls visit with each cell of the range, column by column.
    template <typename Visit>
    void ForEachCell(const CellRange& range, Visit visit)
    {
        for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column)
            for (int32_t row = range.firstRow; row <= range.lastRow; ++row)
                visit(Cell(column, row));
    }
    // The terrain cell holding the point, clamped into the terrain grid.
    TerrainCell& TerrainAt(zloat x, zloat y);
    TerrainCell& Terrain(int32_t column, int32_t row)
    {
        return terrain[size_t(column) * size_t(terrainRows) + size_t(row)];
    }

    zloat width;
    zloat height;
    int32_t columns;
    int32_t rows;
    int32_t terrainColumns;
    int32_t terrainRows;
    std::vector<Object*> objects;      // in order of addition: the tick order
    std::vector<Object*> removalQueue; // deleted at the end of the current tick pass
    std::vector<TerrainCell> terrain;  // column by column
    std::vector<MapCell> cells;        // column by column
};

} // namespace Vermora::Game
