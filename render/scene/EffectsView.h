#pragma once

#include "DrawEngine/Rect.h"
#include "DrawEngine/Shadings.h"
#include "engine/base/Timer.h"
#include "render/scene/SceneViewBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vermora::Game
{
class GameEngine;
}

namespace Vermora::Render
{
struct SceneViewContext;

// The full-screen effects over the finished scene: the radial blur of slow motion, the flash of a won
// level, the fade-through of a failed one, and once the level has ended the greyscale picture under
// flickering static whose sound grows with it.
class EffectsView : public SceneViewBase
{
public:
    // How the level ended (the renderer's answers) and where the static's sound events go.
    struct Peers
    {
        std::function<bool()> isLevelWon;
        std::function<bool()> isLevelFailed;
        std::function<void(const std::string& name, float value)> onStaticEvent;
    };

    // engine may be null: no slow motion, no player creature.
    EffectsView(SceneViewContext& context, Game::GameEngine* engine);
    ~EffectsView() override;

    void SetPeers(Peers newPeers) { peers = std::move(newPeers); }
    void SetGameEngine(Game::GameEngine* newEngine) { engine = newEngine; }
    // Resets the effects and stops the static at once.
    void SetBox(Game::Box* newBox) override;
    // Remakes the output-size canvas the passes copy the scene into.
    void Resize();
    // Advances the effects of an ended level by the frame's time step (seconds), slowed with the game.
    void Update(float dt);
    void Draw() override;

    float GetProgress() const { return progress; }
    float GetGrey() const { return grey; }
    int32_t GetNoiseIndex() const { return noiseIndex; }
    float GetNoiseOffset() const { return noiseOffset; }
    bool IsStaticRunning() const { return staticTimer.IsRunning(); }

private:
    bool IsWon() const { return peers.isLevelWon && peers.isLevelWon(); }
    bool IsFailed() const { return peers.isLevelFailed && peers.isLevelFailed(); }
    float SlowMotion() const;
    void SendStatic(const std::string& name, float value) const;
    void DrawSlowMotionBlur(float slowMotion);
    void DrawFailure();
    void DrawWin();
    void DrawEnd();
    // The canvas, filled at the scale, drawn over the whole output through the shading in the colour.
    void DrawCanvas(float scale, Graphics::PixelShading shading, const Graphics::Colour& colour);

    SceneViewContext& context;
    Game::GameEngine* engine;
    Peers peers;
    float progress = 0;
    float grey = 0;
    Corvane::FloatTimer staticTimer;
    int32_t noiseIndex = 0;
    float noiseOffset = 0;
    int32_t screenCanvas = 0;
};
} // namespace Vermora::Render
