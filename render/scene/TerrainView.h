#pragma once

#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"

#include <cstdint>
#include <vector>

namespace Vermora::Game
{
class Box;
class Layer;
class Viewport;
} // namespace Vermora::Game

namespace Vermora::Graphics
{
class DrawEngine;
}

namespace Vermora::Render
{
class TerrainTiles;

// Draws the visible terrain cells of a layer: the metal plate behind transparent tiles (laid under the tile by
// the tile's own pass where it can), the tiles sorted for batching, then the masks and the gloss of the tiles
// that have them.
class TerrainView
{
public:
    static constexpr float CellSize = 240;

    TerrainView(TerrainTiles& tiles, Graphics::DrawEngine& drawEngine, const Game::Viewport& viewport);
    virtual ~TerrainView() = default;

    void SetBox(Game::Box* newBox) { box = newBox; }
    // The front terrain layer of the box (only a clear while scene drawing is switched off).
    void Draw();
    void ComputeVisibleRange(const Game::Layer& layer);
    void DrawBackground();
    void DrawTiles();
    // Where the visible front terrain is see-through, in world units clipped to the view; false for nowhere.
    bool GetTransparentBounds(Graphics::Rect& bounds);

    float GetCellPixels() const { return cellPixels; }
    float GetOffsetX() const { return offsetX; }
    float GetOffsetY() const { return offsetY; }
    int32_t GetFirstColumn() const { return firstColumn; }
    int32_t GetFirstRow() const { return firstRow; }
    int32_t GetColumns() const { return columns; }
    int32_t GetRows() const { return rows; }

private:
    struct DrawRecord
    {
        int32_t column, row;
        int32_t sprite;
        int32_t atlas;
        Graphics::BlendMode blend;
    };

    template <typename Visit> void ForEachVisibleCell(Visit visit) const;
    Graphics::Rect CellRect(int32_t i, int32_t j) const;
    void DrawHighlights();
    // Whether a see-through tile is laid over the plate by its own pass: a plate is drawn and the tile is one
    // plain quad on its cell.
    bool CarriesPlate(int32_t sprite) const;
    // What the plated shading reads the plate with for the tile on the cell rectangle.
    Graphics::Colour PlateCoordinates(int32_t sprite, const Graphics::Rect& rect) const;
    int32_t LowerLevel() const;

    Game::Box* box = nullptr;
    float cellPixels = 0;
    float offsetX = 0, offsetY = 0;
    int32_t firstColumn = 0, firstRow = 0;
    int32_t columns = 0, rows = 0;
    const Game::Layer* layer = nullptr;
    // The plate behind see-through tiles in this pass (0 for none) and its shift.
    int32_t plate = 0;
    float shiftX = 0, shiftY = 0;
    std::vector<DrawRecord> records;
    TerrainTiles& tiles;
    Graphics::DrawEngine& drawEngine;
    const Game::Viewport& viewport;
};
} // namespace Vermora::Render
