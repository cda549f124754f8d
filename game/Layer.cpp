/*
 * Sizes a layer's two grids and maps world coordinates onto them. Point lookups clamp their
 * indices, so a point outside the box gets an edge cell, while ranges are cut to the grid and can
 * come out empty.
 */
#include "game/Layer.h"

#include "common/Exception.h"

#include <algorithm>

namespace Vermora::Game {

namespace {

constexpr zloat CellWidth = 120_z;
constexpr zloat TerrainWidth = 240_z;

int32_t CellsFor(zloat length, zloat cell)
{
    // Rounds up so that a partial cell at the far edge still gets storage: a length of 250 gives 3
    // cells of 120.
    return Binary32ToInt32(Binary32RoundToInt(length / cell, RoundingDirection::Up));
}

// A saturated or NaN index lands on the nearest edge.
int32_t Clamp(int32_t index, int32_t count)
{
    return std::clamp(index, 0, count - 1);
}

} // namespace

Layer::Layer(zloat width, zloat height) : width(width), height(height)
{
    // Also refuses NaN, which compares false.
    if (!(zloat() < width) || !(zloat() < height))
        throw Common::Exception("Box width and height must be greater than 0");
    columns = CellsFor(width, CellWidth);
    rows = CellsFor(height, CellWidth);
    terrainColumns = CellsFor(width, TerrainWidth);
    terrainRows = CellsFor(height, TerrainWidth);
    cells.resize(size_t(columns) * size_t(rows));
    terrain.resize(size_t(terrainColumns) * size_t(terrainRows));
}

int32_t Layer::CellIndex(zloat v)
{
    return Binary32ToInt32(v / CellWidth);
}

MapCell& Layer::CellAt(zloat x, zloat y)
{
    return Cell(Clamp(CellIndex(x), columns), Clamp(CellIndex(y), rows));
}

CellRange Layer::RangeOf(zloat x0, zloat y0, zloat x1, zloat y1) const
{
    // With 10 columns, x0 = 1300 gives first index 10 while the last is lowered to 9, so
    // ForEachCell visits nothing.
    CellRange range{std::max(CellIndex(x0), 0), std::max(CellIndex(y0), 0), std::min(CellIndex(x1), columns - 1),
        std::min(CellIndex(y1), rows - 1)};
    return range;
}

TerrainCell& Layer::TerrainAt(zloat x, zloat y)
{
    return Terrain(Clamp(Binary32ToInt32(x / TerrainWidth), terrainColumns),
        Clamp(Binary32ToInt32(y / TerrainWidth), terrainRows));
}

} // namespace Vermora::Game
