/*
 * Edits, loads and saves a grid of terrain cells in which a cell shows one terrain on some corners
 * and a lower one on the rest. Painting sets the four cells around a grid corner, then spreads
 * outwards so that neighbouring terrains can meet. Tile changes made by painting and filling pass
 * through UpdateCell, which normalises the cell, draws a new variation and copies the matching
 * flags. The terrain set supplies the transitions, lower terrains and variation counts behind
 * these steps.
 */
#include "game/level/TerrainLayer.h"

#include "common/Exception.h"
#include "game/level/LevelFormat.h"

#include <tinyxml2.h>

#include <cassert>
#include <cstdlib>
#include <string>

namespace Vermora::Game {

namespace {

// All four corner bits together: 8 + 4 + 2 + 1.
constexpr int32_t FullTile = 15;

// The corners of a neighbour that touch the centre cell, by neighbour code.
int32_t CodeBits(int32_t code)
{
    // Even codes give an edge and odd ones a single corner: 2 is the right edge (4 | 2), 3 the
    // bottom-right corner. The code describes the corners of the cell being changed, so the cell
    // above a centre takes code 4, its bottom edge.
    switch (code) {
    case 0: return 8 | 4;
    case 1: return 4;
    case 2: return 4 | 2;
    case 3: return 2;
    case 4: return 2 | 1;
    case 5: return 1;
    case 6: return 8 | 1;
    case 7: return 8;
    default: return 1;
    }
}

int32_t RandomRegularVariation(const TerrainRecord& record, int32_t tile)
{
    // The terrain set refuses tiles without a regular variation, so the count is positive.
    return std::rand() % record.variationCounts[tile];
}

// An absent attribute leaves the value as it was. The number is not range-checked here, so Read
// has to do that.
void ReadIntAttribute(const tinyxml2::XMLElement& element, const char* name, int32_t& value)
{
    if (const char* text = element.Attribute(name))
        value = static_cast<int32_t>(std::atol(text));
}

} // namespace

// The layer works on the caller's cells through a span, so that storage must outlive it and hold
// exactly columns * rows entries.
TerrainLayer::TerrainLayer(std::span<TerrainCell> cells, int32_t columns, int32_t rows, GameFiles& files)
    : cells(cells), columns(columns), rows(rows)
{
    assert(columns >= 0 && rows >= 0 && cells.size() == static_cast<size_t>(columns) * rows);
    terrains.Load(files, LevelFormat::TerrainSetPath);
}

// Tile and variation index the tables directly, so both must be valid before the call. Repeat it
// after changing terrain, tile or variation, or the copied flags go stale.
void TerrainLayer::CopyFlags(TerrainCell& cell, const TerrainRecord& record) const
{
    cell.transparent = record.transparent[cell.tile][cell.variation];
    cell.blinks = record.blinks[cell.tile][cell.variation];
    cell.mask = record.mask[cell.tile][cell.variation];
}

void TerrainLayer::UpdateCell(TerrainCell& cell, int32_t bits, bool set)
{
    cell.tile = set ? (cell.tile | bits) : (cell.tile & ~bits);
    const TerrainRecord* record = &terrains.GetByIndex(cell.terrain);
    // Terrain 0 is shown full whatever bits were asked for, so clearing a corner of it has no
    // effect.
    if (cell.terrain == 0) {
        cell.tile = FullTile;
    } else if (cell.tile == 0) {
        // A cell that covers no corner becomes its lower terrain in full: tile 4 with bit 4
        // cleared gives 0, then the lower terrain with tile 15.
        if (record->lowerTerrain == nullptr)
            throw Common::Exception("Terrain " + std::to_string(cell.terrain) +
                                    " has no lower terrain to show where it covers no corner");
        record = record->lowerTerrain;
        cell.terrain = record->index;
        cell.tile = FullTile;
    }
    cell.variation = RandomRegularVariation(*record, cell.tile);
    CopyFlags(cell, *record);
}

void TerrainLayer::Fill(int32_t terrain)
{
    for (TerrainCell& cell : cells) {
        cell.terrain = terrain;
        // The first call sets the top corners (4 | 8) and the second the bottom ones (2 | 1),
        // which gives 15. Since bits are only added, the tile cannot reach 0 and drop to the lower
        // terrain.
        UpdateCell(cell, CodeBits(1) | CodeBits(7), true);
        UpdateCell(cell, CodeBits(3) | CodeBits(5), true);
    }
}

void TerrainLayer::Read(const tinyxml2::XMLElement& grid)
{
    int32_t x = 0;
    // The outer elements are columns, matching Write, although Write names them with RowElement.
    // Surplus elements are ignored and missing ones leave their cells unchanged.
    for (const tinyxml2::XMLElement* column = grid.FirstChildElement(); column != nullptr && x < columns;
         column = column->NextSiblingElement(), ++x) {
        int32_t y = 0;
        for (const tinyxml2::XMLElement* element = column->FirstChildElement(); element != nullptr && y < rows;
             element = element->NextSiblingElement(), ++y) {
            TerrainCell& cell = cells[Index(x, y)];
            ReadIntAttribute(*element, LevelFormat::TerrainAttribute, cell.terrain);
            ReadIntAttribute(*element, LevelFormat::TileAttribute, cell.tile);
            ReadIntAttribute(*element, LevelFormat::VariationAttribute, cell.variation);
            const TerrainRecord& record = terrains.GetByIndex(cell.terrain);
            // The tile is checked before it indexes the record's tables. A bad tile is refused,
            // whereas a bad variation below is replaced by a random regular one.
            if (cell.tile < 0 || cell.tile >= TerrainTileCount)
                throw Common::Exception("Terrain cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                        ") has tile " + std::to_string(cell.tile) + " outside 0..15");
            if (cell.variation < 0 || cell.variation >= record.VariationSlotCount(cell.tile))
                cell.variation = RandomRegularVariation(record, cell.tile);
            CopyFlags(cell, record);
        }
    }
}

void TerrainLayer::Write(tinyxml2::XMLElement& grid) const
{
    for (int32_t x = 0; x < columns; ++x) {
        tinyxml2::XMLElement* column = grid.InsertNewChildElement(LevelFormat::RowElement);
        for (int32_t y = 0; y < rows; ++y) {
            const TerrainCell& cell = Cell(x, y);
            tinyxml2::XMLElement* element = column->InsertNewChildElement(LevelFormat::CellElement);
            element->SetAttribute(LevelFormat::TerrainAttribute, cell.terrain);
            element->SetAttribute(LevelFormat::TileAttribute, cell.tile);
            element->SetAttribute(LevelFormat::VariationAttribute, cell.variation);
        }
    }
}

void TerrainLayer::SetCornerTerrain(int32_t x, int32_t y, int32_t terrain, int32_t code)
{
    TerrainCell* cell = CellAt(x, y);
    if (cell == nullptr)
        return;
    const TransitionResult transition = terrains.FindTransition(cell->terrain, terrain);
    int32_t shown = terrain;
    bool full = false;
    // When the painted terrain lies below, the corner is cleared instead of set: a full cell
    // painted at code 3 goes from 15 to 15 & ~2 = 13. Otherwise a cell of another terrain starts
    // from 0, and the same code gives tile 2.
    if (transition.sameBranch && !transition.firstAtDivergence) {
        // The painted terrain lies below the cell's: the cell keeps a covering terrain.
        shown = terrains.FindTransition(terrain, cell->terrain).terrain;
        full = true;
    }
    if (cell->terrain != shown) {
        cell->terrain = shown;
        cell->tile = full ? FullTile : 0;
    }
    UpdateCell(*cell, CodeBits(code), !full);
}

// Returns true when the neighbour's terrain was replaced. A changed tile alone is not reported,
// though UpdateCell may have altered it and drawn a new variation.
bool TerrainLayer::ReconcileNeighbour(int32_t x, int32_t y, int32_t centreTerrain, int32_t code)
{
    TerrainCell* neighbour = CellAt(x, y);
    if (neighbour == nullptr || neighbour->terrain == centreTerrain)
        return false;
    const TransitionResult transition = terrains.FindTransition(centreTerrain, neighbour->terrain);
    bool changed = false;
    if (neighbour->terrain != transition.terrain) {
        neighbour->terrain = transition.terrain;
        neighbour->tile = transition.firstAtDivergence ? FullTile : 0;
        changed = true;
    }
    UpdateCell(*neighbour, CodeBits(code), !transition.firstAtDivergence);
    return changed;
}

bool TerrainLayer::ReconcileCell(int32_t x, int32_t y)
{
    const TerrainCell* cell = CellAt(x, y);
    if (cell == nullptr)
        return false;
    // Copied once, so all eight neighbours are compared with the same terrain.
    const int32_t centre = cell->terrain;
    bool changed = false;
    // Codes name the side of the neighbour that faces the centre, so they run opposite to the
    // direction of the step: up-right takes 5, its bottom-left corner.
    changed |= ReconcileNeighbour(x, y - 1, centre, 4);
    changed |= ReconcileNeighbour(x + 1, y - 1, centre, 5);
    changed |= ReconcileNeighbour(x + 1, y, centre, 6);
    changed |= ReconcileNeighbour(x + 1, y + 1, centre, 7);
    changed |= ReconcileNeighbour(x, y + 1, centre, 0);
    changed |= ReconcileNeighbour(x - 1, y + 1, centre, 1);
    changed |= ReconcileNeighbour(x - 1, y, centre, 2);
    changed |= ReconcileNeighbour(x - 1, y - 1, centre, 3);
    return changed;
}

// The corner (cx, cy) is the top-left of cell (cx, cy), so the cell up-left of it takes code 3,
// its bottom-right. Positions without a cell are skipped, which allows painting on the border.
void TerrainLayer::PaintCorner(int32_t cx, int32_t cy, int32_t terrain)
{
    SetCornerTerrain(cx - 1, cy - 1, terrain, 3);
    SetCornerTerrain(cx, cy - 1, terrain, 5);
    SetCornerTerrain(cx - 1, cy, terrain, 1);
    SetCornerTerrain(cx, cy, terrain, 7);

    // Rings of growing squares around cell (cx - 1, cy), until one ring changes nothing.
    for (int32_t r = 0;; ++r) {
        bool changed = false;
        // Ring 0 is the single cell (cx - 1, cy); ring 1 spans cx - 2 to cx and cy - 1 to cy + 1.
        // Positions without a cell report no change, so a ring wholly outside the grid ends the
        // loop.
        const int32_t x0 = cx - 1 - r, x1 = cx - 1 + r, y0 = cy - r, y1 = cy + r;
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y)
                if (x == x0 || x == x1 || y == y0 || y == y1)
                    changed |= ReconcileCell(x, y);
        if (!changed)
            break;
    }
}

void TerrainLayer::CycleVariation(int32_t x, int32_t y)
{
    TerrainCell* cell = CellAt(x, y);
    if (cell == nullptr)
        return;
    const TerrainRecord& record = terrains.GetByIndex(cell->terrain);
    // Steps through the slots and wraps: with 3 slots the order is 0, 1, 2, 0. Terrain and tile
    // stay the same, so neighbours need no update.
    cell->variation = cell->variation + 1 < record.VariationSlotCount(cell->tile) ? cell->variation + 1 : 0;
    CopyFlags(*cell, record);
}

} // namespace Vermora::Game
