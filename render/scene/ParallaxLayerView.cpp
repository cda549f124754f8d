/*
 * Draws the layer that seems nearer than the ground: vapours first, then the ramp's border and the
 * devices on it. Draw gets one depth factor from the camera and the box size, and positions and
 * scales grow with it, so the layer moves faster than the scene. DrawRamp limits itself to the
 * visible cells and, while drawing border pieces, collects devices in the placed list. Two final
 * passes over that list draw the devices' sides and then their lights. The list holds plain
 * pointers and is rebuilt on each DrawRamp call.
 */
#include "render/scene/ParallaxLayerView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "game/Box.h"
#include "game/level/Ramp.h"
#include "render/PreloadedSprites.h"
#include "render/scene/SceneViewContext.h"
#include "render/WorldFloat.h"
#include "render/scene/views/DeviceViews.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr float Pi = 3.14159265f;
constexpr Graphics::Colour White{1, 1, 1, 1};
} // namespace

float ParallaxLayerView::DepthFactor(bool rampFull, const Camera& camera) const
{
    if (rampFull || !box)
        return 1.0f;
    const float boxWidth = ToFloat(box->front.width), boxHeight = ToFloat(box->front.height);
    // Each term is the share of the box that does not fit in the view, and the smaller one counts.
    // A 1000 x 1000 box seen through a 500 x 400 camera at zoom 1 gives 0.5 and 0.6, so the factor
    // is 1.25 unless MaxDepth is lower. A view larger than the box makes the share negative and
    // the factor less than 1.
    const float shown = std::min(1 - camera.height / (boxHeight * camera.zoom), 1 - camera.width / (boxWidth * camera.zoom));
    return std::min(MaxDepth, 1 + 0.5f * shown);
}

void ParallaxLayerView::Draw(bool rampFull, const Camera& camera, const Game::Ramp* ramp)
{
    if (!box || !context.drawer)
        return;
    const float b = DepthFactor(rampFull, camera);
    DrawVapours(camera, b);
    // The layer's corner is shifted with the depth: left 100, originX 300 and b 1.25 give 150.
    // With b = 1 it is the camera's own corner.
    if (ramp)
        DrawRamp(rampFull, camera, *ramp, camera.left + (camera.originX - camera.left) * (b - 1),
                 camera.top + (camera.originY - camera.top) * (b - 1), b);
}

void ParallaxLayerView::DrawVapours(const Camera& camera, float b)
{
    const float l = camera.left, t = camera.top, z = camera.zoom;
    for (Game::Object* object : box->unfiled)
    {
        if (object->GetKind() != Game::VAPOR)
            continue;
        // The dynamic_cast yields null for a missing view as well as for one of another class, and
        // both are skipped.
        auto* vapour = dynamic_cast<VaporView*>(static_cast<ObjectView*>(object->view));
        if (!vapour)
            continue;
        // The reach blends between ground and full depth: 0 gives 1, so no parallax, and 1 gives
        // b.
        const float u = 1 + (b - 1) * ToFloat(object->GetReach());
        // This is the ramp's corner shift with u in place of b. For x 400, left 100, originX 300,
        // u 1.25 and z 2 it gives (500 - 150) x 2 = 700, against 600 without parallax.
        const float x = (ToFloat(object->GetX()) * u - ((camera.originX - l) * (u - 1) + l)) * z;
        const float y = (ToFloat(object->GetY()) * u - ((camera.originY - t) * (u - 1) + t)) * z;
        // Half the vapour's size on screen, so one that is partly inside the view is still drawn.
        const float e = ToFloat(object->GetDisplayBaseSize()) * ToFloat(object->GetSize()) / 2 * z * u;
        if (x - e <= camera.width && x + e >= 0 && y - e <= camera.height && y + e >= 0)
            vapour->DrawAt(x, y, u);
    }
}

void ParallaxLayerView::Place(Game::Object* object, float x, float y)
{
    // An object found in several cells keeps a single entry, so it is drawn once, at the cell
    // visited last.
    for (Placed& entry : placed)
        if (entry.object == object)
        {
            entry.x = x;
            entry.y = y;
            return;
        }
    placed.push_back({object, x, y});
}

void ParallaxLayerView::DrawRamp(bool rampFull, const Camera& camera, const Game::Ramp& ramp, float left, float top,
                                 float b)
{
    Graphics::SpriteDrawer& drawer = *context.drawer;
    const float z = camera.zoom;
    const float c = b * RampCellSize;
    const int32_t nx = ramp.Columns(), ny = ramp.Rows();
    const int32_t firstColumn = std::max(int32_t(left / c), 0), firstRow = std::max(int32_t(top / c), 0);
    // The fmod term adds the hidden part of the first column. With left 250, c 100 and a view 400
    // units wide, the first column is 2 and the last 2 + int(4.5) = 6, within the ramp's size.
    const int32_t lastColumn = std::min(nx - 1, firstColumn + int32_t((camera.width / z + std::fmod(left, c)) / c));
    const int32_t lastRow = std::min(ny - 1, firstRow + int32_t((camera.height / z + std::fmod(top, c)) / c));
    const int32_t corner = Preloaded.RampBorderSprites[Game::RampCornerPiece];
    // Half the drawn width of the corner sprite, since it is drawn at scale 0.5 x b x z. It moves
    // a position from the cell's corner to the sprite's centre.
    const float d = 0.25f * b * z * context.SpriteWidth(corner);
    const float scale = 0.5f * b * z;
    auto centreX = [&](int32_t i) { return (float(i) * c - left) * z + d; };
    auto centreY = [&](int32_t j) { return (float(j) * c - top) * z + d; };
    auto visible = [&](int32_t i, int32_t j) { return i >= firstColumn && i <= lastColumn && j >= firstRow && j <= lastRow; };

    if (rampFull)
    {
        // Darkens the area inside the border, inset by one cell on each side and cut to the
        // screen. DepthFactor returns 1 when rampFull is set, so camera.left and camera.top match
        // the layer's corner here.
        const float x0 = std::max((c - camera.left) * z, 0.0f), y0 = std::max((c - camera.top) * z, 0.0f);
        const float x1 = std::min((b * float(nx) * RampCellSize - c - camera.left) * z, camera.width);
        const float y1 = std::min((b * float(ny) * RampCellSize - c - camera.top) * z, camera.height);
        if (x0 < x1 && y0 < y1)
            drawer.DrawSpriteInRect(Preloaded.white_pixel, {x0, y0, x1, y1}, {0, 0, 0, 0.5f}, Graphics::BlendMode::Alpha);
    }

    placed.clear();
    auto drawCorner = [&](int32_t index, int32_t i, int32_t j, float angle) {
        if (visible(i, j) && ramp.Corners()[size_t(index)].tile == Game::RampCornerPiece)
            drawer.DrawSpriteRotated(centreX(i), centreY(j), corner, scale, angle, White, Graphics::BlendMode::Alpha);
    };
    auto drawSide = [&](const std::vector<Game::RampCell>& cells, int32_t index, int32_t i, int32_t j, float angle) {
        if (index < 0 || size_t(index) >= cells.size())
            return;
        const Game::RampCell& cell = cells[size_t(index)];
        // Only the border drawing depends on the tile; a device in the cell is placed even where
        // no piece is drawn.
        if (cell.tile > 0 && cell.tile < 6 && Preloaded.RampBorderSprites[cell.tile] > 0)
            drawer.DrawSpriteRotated(centreX(i), centreY(j), Preloaded.RampBorderSprites[cell.tile], scale, angle, White,
                                     Graphics::BlendMode::Alpha);
        if (cell.object)
            Place(cell.object, centreX(i), centreY(j));
    };

    if (firstRow == 0)
    {
        drawCorner(0, 0, 0, 0);
        drawCorner(1, nx - 1, 0, Pi / 2);
        // Corners are stored apart from the sides, hence i - 1: with 10 columns the side runs over
        // columns 1 to 8 and reads cells 0 to 7.
        for (int32_t i = std::max(firstColumn, 1); i <= std::min(lastColumn, nx - 2); ++i)
            drawSide(ramp.Top(), i - 1, i, 0, 0);
    }
    if (lastRow == ny - 1)
    {
        // Each side turns the same sprites: top by 0, right by a quarter turn, bottom by a half
        // turn and left by a quarter turn back.
        drawCorner(2, 0, ny - 1, -Pi / 2);
        drawCorner(3, nx - 1, ny - 1, Pi);
        for (int32_t i = std::max(firstColumn, 1); i <= std::min(lastColumn, nx - 2); ++i)
            drawSide(ramp.Bottom(), i - 1, i, ny - 1, Pi);
    }
    if (firstColumn == 0)
        for (int32_t j = std::max(firstRow, 1); j <= std::min(lastRow, ny - 2); ++j)
            drawSide(ramp.Left(), j - 1, 0, j, -Pi / 2);
    if (lastColumn == nx - 1)
        for (int32_t j = std::max(firstRow, 1); j <= std::min(lastRow, ny - 2); ++j)
            drawSide(ramp.Right(), j - 1, nx - 1, j, Pi / 2);

    // Sides are finished for all placed devices before any light is drawn, so a light is not
    // covered by a neighbour's side. Objects whose view is no RampDeviceView are passed over.
    for (const Placed& entry : placed)
        if (auto* view = dynamic_cast<RampDeviceView*>(static_cast<ObjectView*>(entry.object->view)))
            view->DrawSideAt(entry.x, entry.y, b);
    for (const Placed& entry : placed)
        if (auto* view = dynamic_cast<RampDeviceView*>(static_cast<ObjectView*>(entry.object->view)))
            view->DrawLightAt(entry.x, entry.y, b);
}
} // namespace Vermora::Render
