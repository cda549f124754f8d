/*
 * Works out which terrain cells the viewport shows and draws them in passes over that range.
 * ComputeVisibleRange has to run before any pass, since it stores the layer, the cell counts and
 * the pixel offsets the passes share. DrawBackground picks the plate and its shift; DrawTiles then
 * uses both to lay suitable see-through tiles over the plate in one draw. If DrawBackground is
 * skipped, the plate stays 0 and see-through tiles are blended over what is already in the target.
 */
#include "render/scene/TerrainView.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Shadings.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "DrawEngine/SpriteRegistry.h"
#include "game/Box.h"
#include "game/ILevelScript.h"
#include "game/Viewport.h"
#include "render/PreloadedSprites.h"
#include "render/PresentationSwitches.h"
#include "render/TerrainTiles.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
using Graphics::BlendMode;

// Wraps into 0 up to the divisor for negative values too, where fmod keeps the sign: -50 with
// divisor 240 gives 190. A divisor of 0, as from a sprite without a width, gives 0.
float PositiveModulo(float value, float divisor)
{
    if (divisor <= 0)
        return 0;
    float rest = std::fmod(value, divisor);
    return rest < 0 ? rest + divisor : rest;
}
} // namespace

TerrainView::TerrainView(TerrainTiles& tiles, Graphics::DrawEngine& drawEngine, const Game::Viewport& viewport)
    : tiles(tiles), drawEngine(drawEngine), viewport(viewport)
{
}

void TerrainView::ComputeVisibleRange(const Game::Layer& terrainLayer)
{
    layer = &terrainLayer;
    // Forgets the plate of the previous pass, so a pass without DrawBackground does not take tiles
    // for plated ones.
    plate = 0;
    float z = viewport.GetZoom();
    // A view left of or above the level starts at its first cell.
    float x0 = std::max(viewport.GetLeft(), 0.0f), y0 = std::max(viewport.GetTop(), 0.0f);
    offsetX = std::fmod(x0, CellSize);
    offsetY = std::fmod(y0, CellSize);
    firstColumn = int32_t(x0 / CellSize);
    firstRow = int32_t(y0 / CellSize);
    float shownLeft = viewport.GetLeft() < 0 ? -viewport.GetLeft() : 0;
    float shownTop = viewport.GetTop() < 0 ? -viewport.GetTop() : 0;
    // Example: left 500, width 1000 and zoom 0.5 give first column 2, offset 20 and floor(2020 /
    // 240) + 1 = 9 columns. With left -100 the gap of 100 units shows no cells, so it is
    // floor(1900 / 240) + 1 = 8.
    columns = int32_t(std::floor((viewport.GetWidth() / z - shownLeft + offsetX) / CellSize)) + 1;
    rows = int32_t(std::floor((viewport.GetHeight() / z - shownTop + offsetY) / CellSize)) + 1;
    // The inner max keeps the upper bound from going below 0, which clamp does not allow. A view
    // past the last column gets no cells.
    columns = std::clamp(columns, 0, std::max(terrainLayer.terrainColumns - firstColumn, 0));
    rows = std::clamp(rows, 0, std::max(terrainLayer.terrainRows - firstRow, 0));
    // Pixels: the first cell's corner sits at minus the offset (plus the gap before the level).
    offsetX = offsetX * z - shownLeft * z;
    // A gap before the level makes the offset negative, which pushes the first cell inward: 100
    // units at zoom 0.5 give -50, so the cell starts at pixel 50.
    offsetY = offsetY * z - shownTop * z;
    cellPixels = CellSize * z;
}

template <typename Visit> void TerrainView::ForEachVisibleCell(Visit visit) const
{
    // Cells are stored column by column: column 2, row 3 of a layer with 10 rows is index 23. The
    // visitor gets i and j counted from the first visible cell, as CellRect expects.
    for (int32_t i = 0; i < columns; ++i)
        for (int32_t j = 0; j < rows; ++j)
            visit(i, j, layer->terrain[size_t(firstColumn + i) * size_t(layer->terrainRows) + size_t(firstRow + j)]);
}

Graphics::Rect TerrainView::CellRect(int32_t i, int32_t j) const
{
    float left = float(i) * cellPixels - offsetX, top = float(j) * cellPixels - offsetY;
    return {left, top, left + cellPixels, top + cellPixels};
}

int32_t TerrainView::LowerLevel() const
{
    return box && box->GetScript() ? box->GetScript()->GetLowerLevel() : 0;
}

void TerrainView::Draw()
{
    if (!Switches.sceneDrawing)
    {
        drawEngine.GetContext().ClearColor(0, {1.0f, 100 / 255.0f, 100 / 255.0f, 100 / 255.0f});
        return;
    }
    if (!box)
        return;
    ComputeVisibleRange(box->front);
    // On level 0 no plate is drawn, which leaves the back layer visible through the see-through
    // tiles.
    if (LowerLevel() != 0)
        DrawBackground();
    DrawTiles();
    DrawHighlights();
}

// DrawBackground and DrawTiles must agree on this test: one skips the plate exactly where the
// other adds it. The texture spans must not be zero because PlateCoordinates divides by them.
bool TerrainView::CarriesPlate(int32_t sprite) const
{
    const Graphics::Sprite* tile = drawEngine.registry->GetSprite(sprite);
    return plate > 0 && tile && tile->textures[0] && !tile->textures[1] && tile->meshVertices.empty() &&
           tile->direction == 0 && tile->x == 0 && tile->y == 0 && tile->width == CellSize &&
           tile->height == CellSize && tile->u1 != tile->u0 && tile->v1 != tile->v0;
}

void TerrainView::DrawBackground()
{
    // Chosen before the walk below, because CarriesPlate reads it.
    plate = LowerLevel() == 2 ? Preloaded.rusty_metall_plate : Preloaded.metall_plate;
    float z = viewport.GetZoom();
    // The plate scrolls at 0.72 of the camera's speed and so seems to lie deeper: when the camera
    // moves 100 units, the tiles move 100 and the plate 72. PlateCoordinates needs the same shift.
    shiftX = 0.72f * viewport.GetLeft();
    shiftY = 0.72f * viewport.GetTop();
    ForEachVisibleCell([&](int32_t i, int32_t j, const Game::TerrainCell& cell) {
        // Opaque tiles would hide the plate, and tiles that carry it get it in DrawTiles.
        if (!cell.transparent || CarriesPlate(tiles.Get(cell.terrain, cell.tile, TerrainTiles::TileSprite, cell.variation)))
            return;
        Graphics::Rect target = CellRect(i, j);
        Graphics::Rect source{target.left / z + shiftX, target.top / z + shiftY, target.right / z + shiftX,
                              target.bottom / z + shiftY};
        drawEngine.drawer->DrawSpriteRegion(plate, target, source, {1, 1, 1, 1}, BlendMode::None);
    });
}

void TerrainView::DrawTiles()
{
    records.clear();
    ForEachVisibleCell([&](int32_t i, int32_t j, const Game::TerrainCell& cell) {
        int32_t sprite = tiles.Get(cell.terrain, cell.tile, TerrainTiles::TileSprite, cell.variation);
        if (sprite <= 0)
            return;
        records.push_back({i, j, sprite, tiles.Get(cell.terrain, cell.tile, TerrainTiles::AtlasTexture, cell.variation),
                           cell.transparent ? BlendMode::Alpha : BlendMode::None});
    });
    // Grouping by blend mode and then by atlas puts tiles with the same state next to each other,
    // so the batcher has to switch less often.
    std::sort(records.begin(), records.end(), [](const DrawRecord& a, const DrawRecord& b) {
        return a.blend != b.blend ? a.blend < b.blend : a.atlas > b.atlas;
    });
    float z = viewport.GetZoom();
    Graphics::SpriteBatcher& batcher = drawEngine.GetBatcher();
    for (const DrawRecord& record : records)
    {
        Graphics::Rect rect = CellRect(record.column, record.row);
        if (record.blend == BlendMode::Alpha && CarriesPlate(record.sprite))
        {
            // The shading combines tile and plate itself, so the result is written without
            // blending. The colour argument carries the plate's texture coordinates here, not a
            // tint.
            batcher.SetPixelShading(Graphics::PixelShading::Plated);
            drawEngine.BindSecondTexture(plate);
            drawEngine.drawer->DrawSpriteRotated(rect.left, rect.top, record.sprite, z, 0, PlateCoordinates(record.sprite, rect),
                                                 BlendMode::None);
        }
        else
            drawEngine.drawer->DrawSpriteRotated(rect.left, rect.top, record.sprite, z, 0, {1, 1, 1, 1}, record.blend);
    }
    // Later draws share this batcher and must not inherit the plated shading.
    batcher.SetPixelShading(Graphics::PixelShading::Plain);
}

Graphics::Colour TerrainView::PlateCoordinates(int32_t sprite, const Graphics::Rect& rect) const
{
    // The plate's texture coordinates as the tile's scaled and moved: where the plate pass would have read it
    // for the same pixel.
    const Graphics::Sprite& tile = *drawEngine.registry->GetSprite(sprite);
    const Graphics::Sprite& back = *drawEngine.registry->GetSprite(plate);
    const float z = viewport.GetZoom();
    // Example: a tile 240 wide with u from 0.5 to 0.75 has 960 units per u. A plate 480 wide with
    // u from 0 to 1 then gives scale 2 and, with no shift at the screen's left edge, move -1. The
    // tile's edges read the plate at 0 and 0.5, which is 240 of its 480 units.
    const float du = tile.u1 - tile.u0, dv = tile.v1 - tile.v0;
    const float pu = (back.u1 - back.u0) / back.width, pv = (back.v1 - back.v0) / back.height;
    return {tile.width / du * pu, tile.height / dv * pv,
            back.u0 + (rect.left / z + shiftX - tile.u0 * tile.width / du) * pu,
            back.v0 + (rect.top / z + shiftY - tile.v0 * tile.height / dv) * pv};
}

void TerrainView::DrawHighlights()
{
    Graphics::SpriteDrawer& drawer = *drawEngine.drawer;
    float z = viewport.GetZoom();
    ForEachVisibleCell([&](int32_t i, int32_t j, const Game::TerrainCell& cell) {
        // The masks go in before the gloss, because the gloss is added by the destination alpha
        // that this pass writes.
        if (!cell.blinks || !cell.mask)
            return;
        int32_t mask = tiles.Get(cell.terrain, cell.tile, TerrainTiles::MaskSprite, cell.variation);
        if (mask > 0)
        {
            Graphics::Rect rect = CellRect(i, j);
            drawer.DrawSpriteRotated(rect.left, rect.top, mask, z, 0, {1, 1, 1, 1}, BlendMode::AlphaOnly);
        }
    });
    const Graphics::SpriteMetrics& metrics = *drawEngine.metrics;
    float reflectionWidth = metrics.GetSpriteWidth(Preloaded.reflection);
    float blinkWidth = metrics.GetSpriteWidth(Preloaded.blink_soft);
    // The reflection is scaled with the zoom, so its shift wraps at its zoomed width. The blink
    // keeps its pixel size and wraps at its plain width. Their different speeds make the two slide
    // over each other as the camera moves.
    float reflectX = PositiveModulo(viewport.GetLeft() * 0.4f * z, z * reflectionWidth);
    float reflectY = PositiveModulo(viewport.GetTop() * 0.4f * z, z * reflectionWidth);
    float blinkX = PositiveModulo(viewport.GetLeft() * 1.2f * z, blinkWidth);
    float blinkY = PositiveModulo(viewport.GetTop() * 1.5f * z, blinkWidth);
    // The reflection and the blink in one pass over each blinking cell: the shading reads the blink where the
    // reflection's texture coordinates, scaled and moved, fall.
    const float scale = blinkWidth > 0 ? z * reflectionWidth / blinkWidth : 0;
    // Example: with zoom 0.5, reflection width 512, blink width 256 and shifts 20 and 50, pixel
    // 100 reads the reflection at 120 / 256. Scale 1 and move 30 / 256 turn this into 150 / 256,
    // the blink's own place for that pixel.
    const float moveX = blinkWidth > 0 ? (blinkX - reflectX) / blinkWidth : 0;
    const float moveY = blinkWidth > 0 ? (blinkY - reflectY) / blinkWidth : 0;
    bool glossing = false;
    ForEachVisibleCell([&](int32_t i, int32_t j, const Game::TerrainCell& cell) {
        if (!cell.blinks)
            return;
        // The second texture and the shading are set at the first blinking cell, so a view without
        // one changes no state.
        if (!glossing)
        {
            drawEngine.BindSecondTexture(Preloaded.blink_soft);
            drawEngine.GetBatcher().SetPixelShading(Graphics::PixelShading::Gloss);
            glossing = true;
        }
        Graphics::Rect rect = CellRect(i, j);
        drawer.DrawSpriteRegion(Preloaded.reflection, rect,
                                {(rect.left + reflectX) / z, (rect.top + reflectY) / z, (rect.right + reflectX) / z,
                                 (rect.bottom + reflectY) / z},
                                {scale, scale, moveX, moveY}, BlendMode::AddByDestAlpha);
    });
    if (glossing)
        drawEngine.GetBatcher().SetPixelShading(Graphics::PixelShading::Plain);
}

// Overwrites the stored range and plate with those of the front layer, so ComputeVisibleRange must
// run again before another layer is drawn.
bool TerrainView::GetTransparentBounds(Graphics::Rect& bounds)
{
    bounds = {};
    if (!box)
        return false;
    ComputeVisibleRange(box->front);
    bool any = false;
    ForEachVisibleCell([&](int32_t i, int32_t j, const Game::TerrainCell& cell) {
        if (!cell.transparent)
            return;
        float left = float(firstColumn + i) * CellSize, top = float(firstRow + j) * CellSize;
        Graphics::Rect rect{left, top, left + CellSize, top + CellSize};
        // The first cell starts the box, since joining it with the empty rectangle would pull in
        // the world's origin. Cells (1, 1) and (3, 2) give 240 to 960 across and 240 to 720 down,
        // opaque cells between them included.
        if (!any)
            bounds = rect;
        else
            bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                      std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
        any = true;
    });
    if (!any)
        return false;
    float z = viewport.GetZoom();
    float x0 = viewport.GetLeft(), y0 = viewport.GetTop();
    // Cells at the border reach outside the view, so the box is cut to it: with the view's left at
    // 300, a box starting at 240 starts at 300.
    bounds = {std::max(bounds.left, x0), std::max(bounds.top, y0), std::min(bounds.right, x0 + viewport.GetWidth() / z),
              std::min(bounds.bottom, y0 + viewport.GetHeight() / z)};
    return true;
}
} // namespace Vermora::Render
