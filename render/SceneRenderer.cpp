#include "render/SceneRenderer.h"

#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "render/WorldFloat.h"
#include "render/views/DeviceViews.h"

namespace Vermora::Render
{
SceneRenderer::SceneRenderer(Graphics::DrawEngine* engine, Game::GameEngine* gameEngine)
    : context(engine), factory(context), layersView(context, gameEngine), gameEngine(gameEngine)
{
}

void SceneRenderer::SetGameEngine(Game::GameEngine* engine)
{
    gameEngine = engine;
    layersView.SetGameEngine(engine);
}

void SceneRenderer::SetBox(Game::Box* newBox)
{
    box = newBox;
    layersView.SetBox(newBox);
    if (newBox)
        layersView.SetCellRange(&newBox->front, 0, 0, -1, -1);
}

void SceneRenderer::Resize() { layersView.Resize(); }

void SceneRenderer::SetCellRange(Game::Layer* layer, float left, float top, float right, float bottom)
{
    layersView.SetCellRange(layer, left / CellSize, top / CellSize, right / CellSize, bottom / CellSize);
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
    layersView.Draw();
    DrawParallaxLayer(rampTool);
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
        auto* vapour = dynamic_cast<VaporView*>(static_cast<ObjectView*>(object->view));
        if (!vapour)
            continue;
        const float x = context.ScreenX(ToFloat(object->GetX())), y = context.ScreenY(ToFloat(object->GetY()));
        const float reach = ToFloat(object->GetDisplayBaseSize()) * ToFloat(object->GetSize()) * context.zoom;
        if (x + reach < 0 || y + reach < 0 || x - reach > width || y - reach > height)
            continue;
        vapour->DrawAt(x, y, 1.0f);
    }
}
} // namespace Vermora::Render
