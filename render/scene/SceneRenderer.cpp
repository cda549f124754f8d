/*
 * Draws a box's scene by feeding one camera to a set of views and running them in a fixed order.
 * The visible cell range is shared state: the back layer and the front layer both set it, so each
 * pass sets its own range before its views draw. The clipped back layer can be filled into a
 * canvas ahead of time by PrepareLayers and is then copied to the scene by DrawBackLayer. The
 * terrain view exists only while the draw engine, game engine and tile catalogue are all set.
 */
#include "render/scene/SceneRenderer.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteRegistry.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/PresentationSwitches.h"
#include "render/scene/TerrainView.h"

#include <algorithm>

namespace Vermora::Render
{
SceneRenderer::SceneRenderer(Graphics::DrawEngine* engine, Game::GameEngine* gameEngine)
    : context(engine), factory(context), effectsView(context, gameEngine), layersView(context, gameEngine),
      parallaxView(context), debugView(context, gameEngine), overlayView(context, gameEngine), gameEngine(gameEngine)
{
}

SceneRenderer::~SceneRenderer()
{
    // Resize sets a positive id only after its engine check, so the engine needs no test of its
    // own here.
    if (backCanvas > 0)
        context.engine->registry->Free(backCanvas);
}

void SceneRenderer::SetGameEngine(Game::GameEngine* engine)
{
    gameEngine = engine;
    effectsView.SetGameEngine(engine);
    layersView.SetGameEngine(engine);
    debugView.SetGameEngine(engine);
    overlayView.SetGameEngine(engine);
    // The terrain view holds a reference to the old engine's viewport, so it has to be rebuilt,
    // not just updated.
    MakeTerrainView();
}

void SceneRenderer::SetTerrainTiles(TerrainTiles* tiles)
{
    terrainTiles = tiles;
    MakeTerrainView();
}

void SceneRenderer::MakeTerrainView()
{
    // Dropped first, so that losing the game engine or the tiles leaves no view with a stale
    // reference. The new view starts without a box and is given the current one.
    terrainView.reset();
    if (context.engine && gameEngine && terrainTiles)
    {
        terrainView = std::make_unique<TerrainView>(*terrainTiles, *context.engine, gameEngine->GetViewport());
        terrainView->SetBox(box);
    }
}

void SceneRenderer::SetBox(Game::Box* newBox)
{
    box = newBox;
    effectsView.SetBox(newBox);
    layersView.SetBox(newBox);
    debugView.SetBox(newBox);
    overlayView.SetBox(newBox);
    if (terrainView)
        terrainView->SetBox(newBox);
    parallaxView.SetBox(newBox);
    // A last cell of -1 makes the range empty, so the layers view does not keep a range that
    // points into the previous box's layer.
    if (newBox)
        layersView.SetCellRange(&newBox->front, 0, 0, -1, -1);
}

void SceneRenderer::Resize()
{
    effectsView.Resize();
    layersView.Resize();
    if (!context.engine)
        return;
    Graphics::SpriteRegistry& registry = *context.engine->registry;
    // The old canvas is freed before its id is overwritten, otherwise it would stay in the
    // registry. The new size is cut to whole pixels: a 1920 x 1080 output gives 576 x 324.
    if (backCanvas > 0)
        registry.Free(backCanvas);
    backCanvas = registry.CreateRenderTarget(int32_t(uint32_t(BackCanvasScale * float(context.OutputWidth()))),
                                             int32_t(uint32_t(BackCanvasScale * float(context.OutputHeight()))), -1);
}

void SceneRenderer::SetCellRange(Game::Layer* layer, float left, float top, float right, float bottom)
{
    // World units become fractional cell numbers. With right = 1000 the last cell is 8.33, or 4 if
    // the layer has five columns. Left and top are passed on unclamped, so they can be negative.
    const VisibleCells cells{layer, left / CellSize, top / CellSize,
                             std::min(right / CellSize, float(layer->columns - 1)),
                             std::min(bottom / CellSize, float(layer->rows - 1))};
    layersView.SetCellRange(layer, cells.x0, cells.y0, cells.x1, cells.y1);
    debugView.SetCellRange(cells);
}

void SceneRenderer::SetCellRangeFromCamera(Game::Layer& layer)
{
    // Without a game engine the range set earlier stays in force.
    if (!gameEngine)
        return;
    const Game::Viewport& viewport = gameEngine->GetViewport();
    SetCellRange(&layer, viewport.GetVisibleLeft(), viewport.GetVisibleTop(), viewport.GetVisibleRight(),
                 viewport.GetVisibleBottom());
}

int32_t SceneRenderer::LowerLevel() const
{
    return box && box->GetScript() ? box->GetScript()->GetLowerLevel() : 0;
}

void SceneRenderer::FollowSettings()
{
    context.redBlood = !redBloodSetting || *redBloodSetting;
}

void SceneRenderer::DrawFrontLayer(bool rampFull)
{
    if (!box)
        return;
    FollowSettings();
    // The back layer may have left its own range in the views, so the front range is set again
    // before they draw.
    SetCellRangeFromCamera(box->front);
    if (terrainView)
        terrainView->Draw();
    debugView.DrawCellNumbers();
    layersView.Draw();
    debugView.Draw();
    DrawParallaxLayer(rampFull);
    overlayView.Draw();
    effectsView.Draw();
}

void SceneRenderer::PrepareLayers(bool clippedBack, bool front)
{
    backCopy = {};
    if (clippedBack)
    {
        // The back canvas goes first because filling it points the cell range at the back layer.
        // The front range set below must be the one that Prepare sees.
        backCopy.filled = FillBackCanvas();
        // Set even when nothing was filled, so that DrawBackLayer does not repeat a fill that had
        // nothing to show.
        backCopy.prepared = true;
    }
    if (front && box)
    {
        FollowSettings();
        SetCellRangeFromCamera(box->front);
        layersView.Prepare();
    }
}

void SceneRenderer::DrawBackLayer(bool clipped)
{
    if (clipped)
    {
        if (!backCopy.prepared)
            backCopy.filled = FillBackCanvas();
        if (backCopy.filled)
            context.drawer->DrawSpriteRegion(backCanvas, backCopy.destination, backCopy.source, {1, 1, 1, 1},
                                             Graphics::BlendMode::None);
        // The copy serves one draw. Without a new PrepareLayers call, the next clipped draw fills
        // the canvas itself.
        backCopy = {};
        return;
    }
    // On a lower level there is no back layer; the terrain view lays its metal plate behind the
    // front tiles instead.
    if (!box || !gameEngine || !terrainView || !Switches.sceneDrawing || LowerLevel() != 0)
        return;
    FollowSettings();
    Game::Viewport& viewport = gameEngine->GetViewport();
    viewport.EnterBorderView();
    SetCellRangeFromCamera(box->back);
    DrawBackLayerContent();
    viewport.LeaveBorderView();
}

bool SceneRenderer::FillBackCanvas()
{
    if (!box || !gameEngine || !terrainView || !Switches.sceneDrawing || LowerLevel() != 0 || backCanvas <= 0)
        return false;
    FollowSettings();
    Graphics::Rect window;
    if (!terrainView->GetTransparentBounds(window))
        return false;
    Game::Viewport& viewport = gameEngine->GetViewport();
    // Read before EnterBorderView, because the window has to be placed on the screen with the
    // front camera's corner and zoom.
    const float savedZoom = viewport.GetZoom(), savedLeft = viewport.GetLeft(), savedTop = viewport.GetTop();
    viewport.EnterBorderView();
    const float z = viewport.GetZoom();
    const float sx = savedZoom * (window.left - savedLeft), sy = savedZoom * (window.top - savedTop);
    const float w = savedZoom * (window.right - window.left), h = savedZoom * (window.bottom - window.top);
    // Moves the corner so that the canvas starts at the back-layer point seen at screen position
    // (sx, sy). With a saved left of 100, sx = 240 and z = 0.5, the corner goes to 100 + 480 =
    // 580.
    viewport.MoveCorner(savedLeft + sx / z, savedTop + sy / z);
    viewport.Resize(w, h);
    SetCellRangeFromCamera(box->back);
    {
        // Drawing goes to the canvas while this object lives, so the block must close before the
        // canvas is used as a sprite.
        Graphics::CanvasDrawing canvas(*context.engine, backCanvas);
        context.engine->GetContext().ClearColor(0, {0, 0, 0, 0});
        DrawBackLayerContent();
    }
    viewport.LeaveBorderView();
    const Graphics::Sprite* sprite = context.engine->registry->GetSprite(backCanvas);
    const float s = sprite ? sprite->scale : BackCanvasScale;
    backCopy.destination = {sx, sy, sx + w, sy + h};
    // The used part starts at the canvas's top left corner: a window 800 pixels wide at scale 0.3
    // takes 240 canvas pixels.
    backCopy.source = {0, 0, w * s, h * s};
    return true;
}

void SceneRenderer::DrawBackLayerContent()
{
    // Must come first: it sets the cells that the next two calls walk and clears the plate, which
    // DrawBackground then chooses and DrawTiles reads.
    terrainView->ComputeVisibleRange(box->back);
    terrainView->DrawBackground();
    terrainView->DrawTiles();
    layersView.Draw();
    debugView.DrawObjectDetails();
    debugView.DrawRoutes();
}

void SceneRenderer::DrawParallaxLayer(bool rampFull)
{
    if (!box)
        return;
    // Without a game engine the origin equals the view corner. With one, the origin is the
    // viewport's back corner.
    ParallaxLayerView::Camera camera{
        context.viewLeft, context.viewTop, context.zoom, float(context.OutputWidth()), float(context.OutputHeight()),
        context.viewLeft, context.viewTop};
    const Game::Ramp* ramp = nullptr;
    if (gameEngine)
    {
        const Game::Viewport& viewport = gameEngine->GetViewport();
        camera = {viewport.GetLeft(),   viewport.GetTop(),      viewport.GetZoom(),   viewport.GetWidth(),
                  viewport.GetHeight(), viewport.GetBackLeft(), viewport.GetBackTop()};
        ramp = gameEngine->GetBoxEditor().GetRamp();
    }
    parallaxView.Draw(rampFull, camera, ramp);
}
} // namespace Vermora::Render
