#pragma once

#include "render/ISceneRenderer.h"
#include "render/scene/DebugView.h"
#include "render/scene/EffectsView.h"
#include "render/scene/LayersView.h"
#include "render/scene/ObjectViewFactory.h"
#include "render/scene/OverlayView.h"
#include "render/scene/ParallaxLayerView.h"
#include "render/scene/SceneViewContext.h"

#include <memory>

namespace Vermora::Game
{
class Box;
class GameEngine;
class Layer;
} // namespace Vermora::Game

namespace Vermora::Render
{
class TerrainTiles;
class TerrainView;

// Draws the box's scene each frame: the back layer through the front terrain's holes, then the front
// terrain, the front layer's objects with the debug overlays around them, the ramp and the vapour clouds,
// the player's aids and the full-screen effects. The renderer calls it through ISceneRenderer and takes its
// views from GetViewFactory (Renderer::SetObjectViewFactory).
class SceneRenderer : public ISceneRenderer
{
public:
    static constexpr float CellSize = 120.0f;
    // The back layer's canvas, relative to the output.
    static constexpr float BackCanvasScale = 0.3f;

    // engine may be null (nothing is drawn); gameEngine may be null (the camera stays as set in the context,
    // and there is no terrain, back layer or ramp).
    SceneRenderer(Graphics::DrawEngine* engine, Game::GameEngine* gameEngine);
    ~SceneRenderer() override;

    void SetBox(Game::Box* box) override;
    // Remakes the render targets for the output size; call after loading and on every resize.
    void Resize() override;
    // The visible cells of the object layer for the world rectangle (left, top)-(right, bottom).
    void SetCellRange(Game::Layer* layer, float left, float top, float right, float bottom);
    // Front terrain, the front layer's objects with the debug overlays around them, the ramp and the vapour
    // clouds, the player's aids, then the full-screen effects.
    void DrawFrontLayer(bool rampFull) override;
    void PrepareLayers(bool clippedBack, bool front) override;
    // The back layer seen farther away; clipped: only through the front terrain's see-through cells, drawn at
    // 0.3 of the output's resolution and stretched back.
    void DrawBackLayer(bool clipped) override;
    // The ramp and the vapour clouds.
    void DrawParallaxLayer(bool rampFull) override;
    void UpdateEffects(float dt) override { effectsView.Update(dt); }
    // How the level ended and where the static's sound goes.
    void SetEffectsPeers(EffectsView::Peers peers) { effectsView.SetPeers(std::move(peers)); }

    // The game engine whose camera the scene follows (null: the camera stays as set in the context).
    void SetGameEngine(Game::GameEngine* engine);
    // The player's red-blood setting, read at every layer drawn (null: blood stays red).
    void SetRedBloodSetting(const bool* setting) { redBloodSetting = setting; }
    // The terrain tile catalogue, once the renderer has made it (null: no terrain is drawn).
    void SetTerrainTiles(TerrainTiles* tiles);
    SceneViewContext& GetContext() { return context; }
    ObjectViewFactory& GetViewFactory() { return factory; }
    LayersView& GetLayersView() { return layersView; }
    int32_t GetBackCanvas() const { return backCanvas; }
    EffectsView& GetEffectsView() { return effectsView; }
    OverlayView& GetOverlayView() { return overlayView; }
    DebugView& GetDebugView() { return debugView; }

private:
    void SetCellRangeFromCamera(Game::Layer& layer);
    void FollowSettings();
    void DrawBackLayerContent();
    // The clipped back layer drawn into its canvas; false when nothing of it shows.
    bool FillBackCanvas();
    void MakeTerrainView();
    int32_t LowerLevel() const;

    SceneViewContext context;
    ObjectViewFactory factory;
    EffectsView effectsView;
    LayersView layersView;
    ParallaxLayerView parallaxView;
    std::unique_ptr<TerrainView> terrainView;
    DebugView debugView;
    OverlayView overlayView;
    Game::GameEngine* gameEngine;
    TerrainTiles* terrainTiles = nullptr;
    Game::Box* box = nullptr;
    int32_t backCanvas = 0;
    // The back canvas as filled for this frame: where its region goes on the scene.
    struct BackCopy
    {
        bool prepared = false;
        bool filled = false;
        Graphics::Rect destination;
        Graphics::Rect source;
    } backCopy;
    const bool* redBloodSetting = nullptr;
};
} // namespace Vermora::Render
