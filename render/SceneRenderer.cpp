/*
 * Draws the front of the box by handing the box, the game engine and the visible cells to views
 * built on one context. DrawFrontLayer turns the viewport's world rectangle into cells, then draws
 * the objects, the vapour clouds, the aids and the effects on top of one another. Until SetBox has
 * supplied a box, nothing is drawn.
 */
#include "render/SceneRenderer.h"

#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "render/WorldFloat.h"
#include "render/views/DeviceViews.h"

namespace Vermora::Render
{
SceneRenderer::SceneRenderer(Graphics::DrawEngine* engine, Game::GameEngine* gameEngine)
    : context(engine), factory(context), effectsView(context, gameEngine), layersView(context, gameEngine),
      debugView(context, gameEngine), overlayView(context, gameEngine), gameEngine(gameEngine)
{
}

void SceneRenderer::SetGameEngine(Game::GameEngine* engine)
{
    gameEngine = engine;
    effectsView.SetGameEngine(engine);
    layersView.SetGameEngine(engine);
    debugView.SetGameEngine(engine);
    overlayView.SetGameEngine(engine);
}

void SceneRenderer::SetBox(Game::Box* newBox)
{
    box = newBox;
    effectsView.SetBox(newBox);
    layersView.SetBox(newBox);
    debugView.SetBox(newBox);
    overlayView.SetBox(newBox);
    // An end before the start makes the range empty until DrawFrontLayer sets the real one.
    if (newBox)
        layersView.SetCellRange(&newBox->front, 0, 0, -1, -1);
}

void SceneRenderer::Resize()
{
    effectsView.Resize();
    layersView.Resize();
}

void SceneRenderer::SetCellRange(Game::Layer* layer, float left, float top, float right, float bottom)
{
    // A cell is 120 world units, so a left edge of 300 becomes 2.5; the fraction is passed on.
    const VisibleCells cells{layer, left / CellSize, top / CellSize, right / CellSize, bottom / CellSize};
    layersView.SetCellRange(layer, cells.x0, cells.y0, cells.x1, cells.y1);
    debugView.SetCellRange(cells);
}

void SceneRenderer::DrawFrontLayer(bool rampTool)
{
    if (!box)
        return;
    if (gameEngine)
    {
        const Game::Viewport& viewport = gameEngine->GetViewport();
        SetCellRange(&box->front, viewport.GetVisibleLeft(), viewport.GetVisibleTop(), viewport.GetVisibleRight(),
                     viewport.GetVisibleBottom());
    }
    debugView.DrawCellNumbers();
    layersView.Draw();
    debugView.Draw();
    DrawParallaxLayer(rampTool);
    overlayView.Draw();
    effectsView.Draw();
}

void SceneRenderer::DrawParallaxLayer(bool)
{
    if (box)
        DrawVapours();
}

void SceneRenderer::DrawVapours()
{
    const float width = float(context.OutputWidth()), height = float(context.OutputHeight());
    for (Game::Object* object : box->unfiled)
    {
        // An object with no view, or with a view of another kind, gives null here and is skipped.
        // The static_cast is unchecked, so each view in the list must be an ObjectView.
        auto* vapour = dynamic_cast<VaporView*>(static_cast<ObjectView*>(object->view));
        if (!vapour)
            continue;
        const float x = context.ScreenX(ToFloat(object->GetX())), y = context.ScreenY(ToFloat(object->GetY()));
        // The cloud's reach in screen pixels. With base size 100, size 1.5 and zoom 2 it is 300,
        // so a centre at x -250 passes the left edge test and one at -301 is skipped.
        const float reach = ToFloat(object->GetDisplayBaseSize()) * ToFloat(object->GetSize()) * context.zoom;
        if (x + reach < 0 || y + reach < 0 || x - reach > width || y - reach > height)
            continue;
        vapour->DrawAt(x, y, 1.0f);
    }
}
} // namespace Vermora::Render
