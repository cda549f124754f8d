#pragma once

#include "render/DebugView.h"
#include "render/EffectsView.h"
#include "render/ISceneRenderer.h"
#include "render/LayersView.h"
#include "render/ObjectViewFactory.h"
#include "render/OverlayView.h"
#include "render/SceneViewContext.h"

namespace Vermora::Game
{
class Box;
class GameEngine;
} // namespace Vermora::Game

namespace Vermora::Render
{
// Draws the box's scene each frame: the objects of the front layer through the layers view, the debug
// overlays, the vapour clouds of the ramp, the player's aids and the full-screen effects. The renderer calls it through ISceneRenderer and takes its views from
// GetViewFactory (Renderer::SetObjectViewFactory).
class SceneRenderer : public ISceneRenderer
{
public:
    static constexpr float CellSize = 120.0f;

    // engine may be null (nothing is drawn); gameEngine may be null (the camera stays as set in the context).
    SceneRenderer(Graphics::DrawEngine* engine, Game::GameEngine* gameEngine);

    void SetBox(Game::Box* box) override;
    // Remakes the render targets for the output size; call after loading and on every resize.
    void Resize() override;
    // The visible cells of the object layer for the world rectangle (left, top)-(right, bottom).
    void SetCellRange(Game::Layer* layer, float left, float top, float right, float bottom);
    // The front layer's objects for the current camera with the debug overlays around them, the vapour
    // clouds, the player's aids, then the full-screen effects.
    void DrawFrontLayer(bool rampTool) override;
    // The back layer is not drawn yet.
    void DrawBackLayer(bool) override {}
    // The vapour clouds of the ramp.
    void DrawParallaxLayer(bool rampTool) override;
    void UpdateEffects(float dt) override { effectsView.Update(dt); }
    // How the level ended and where the static's sound goes.
    void SetEffectsPeers(EffectsView::Peers peers) { effectsView.SetPeers(std::move(peers)); }

    // The game engine whose camera the scene follows (null: the camera stays as set in the context).
    void SetGameEngine(Game::GameEngine* engine);
    SceneViewContext& GetContext() { return context; }
    ObjectViewFactory& GetViewFactory() { return factory; }
    LayersView& GetLayersView() { return layersView; }
    EffectsView& GetEffectsView() { return effectsView; }
    OverlayView& GetOverlayView() { return overlayView; }
    DebugView& GetDebugView() { return debugView; }

private:
    void DrawVapours();

    SceneViewContext context;
    ObjectViewFactory factory;
    EffectsView effectsView;
    LayersView layersView;
    DebugView debugView;
    OverlayView overlayView;
    Game::GameEngine* gameEngine;
    Game::Box* box = nullptr;
};
} // namespace Vermora::Render
