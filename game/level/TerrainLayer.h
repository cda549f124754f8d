#pragma once

#include "game/level/TerrainCell.h"
#include "game/level/TerrainSet.h"

#include <cstdint>
#include <span>

namespace tinyxml2 {
class XMLElement;
}

namespace Vermora {
class GameFiles;
}

namespace Vermora::Game {

// Works on one terrain grid of a box: fills, reads, writes and paints it, keeping
// neighbouring cells consistent through the terrains' lower-terrain chains.
// Looks come from the runtime's rand(), never from the world's generator.
class TerrainLayer {
public:
    // cells: the box's grid storage, column by column (columns x rows, borrowed).
    TerrainLayer(std::span<TerrainCell> cells, int32_t columns, int32_t rows, GameFiles& files);

    int32_t Columns() const { return columns; }
    int32_t Rows() const { return rows; }
    const TerrainCell& Cell(int32_t x, int32_t y) const { return cells[Index(x, y)]; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
    const TerrainSet& Terrains() const { return terrains; }

    // Every cell gets terrain t, tile 15 and a random regular variation.
    void Fill(int32_t terrain);
    // Reads a "front-terrain" or "back-terrain" element over the filled grid.
    void Read(const tinyxml2::XMLElement& grid);
    // Appends one "row" per column with one "cell" per cell.
    void Write(tinyxml2::XMLElement& grid) const;
    // Paints the corner point (cx, cy), which lies at world point (240 cx, 240 cy).
    void PaintCorner(int32_t cx, int32_t cy, int32_t terrain);
    // Steps the cell to its next variation, unique ones included.
    void CycleVariation(int32_t x, int32_t y);

private:
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * rows + y; }
    TerrainCell* CellAt(int32_t x, int32_t y) { return Contains(x, y) ? &cells[Index(x, y)] : nullptr; }

    void UpdateCell(TerrainCell& cell, int32_t bits, bool set);
    void SetCornerTerrain(int32_t x, int32_t y, int32_t terrain, int32_t code);
    bool ReconcileNeighbour(int32_t x, int32_t y, int32_t centreTerrain, int32_t code);
    bool ReconcileCell(int32_t x, int32_t y);
    void CopyFlags(TerrainCell& cell, const TerrainRecord& record) const;

    std::span<TerrainCell> cells;
    int32_t columns;
    int32_t rows;
    TerrainSet terrains;
};

} // namespace Vermora::Game
