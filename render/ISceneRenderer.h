#pragma once

namespace Vermora::Game
{
class Box;
}

namespace Vermora::Render
{
// The scene renderer's calls the mode frames make (the scene renderer implements it).
class ISceneRenderer
{
public:
    virtual ~ISceneRenderer() = default;
    virtual void SetBox(Game::Box* box) = 0;
    // Remakes the scene's render targets for the output size.
    virtual void Resize() = 0;
    // Before the frame's scene is begun, with the arguments of the frame's DrawBackLayer and whether it draws
    // the front layer: fills the canvases those passes compose (the reduced back layer, the front layer's
    // puddles, shadows and lights), so that drawing the scene is not interrupted by them.
    virtual void PrepareLayers(bool reducedBack, bool front) = 0;
    // The back layer, through the front terrain's holes at reduced size when reduced is set.
    virtual void DrawBackLayer(bool reduced) = 0;
    virtual void DrawFrontLayer(bool rampTool) = 0;
    // The editor pause menu's extra parallax pass (ParallaxLayerView::Draw).
    virtual void DrawParallaxLayer(bool rampTool) = 0;
    // Advances the full-screen effects of an ended level by the frame's time step (seconds).
    virtual void UpdateEffects(float dt) = 0;
};
} // namespace Vermora::Render
