#pragma once

#include "DrawEngine/Rect.h"
#include "render/scene/SceneViewBase.h"

#include <optional>

namespace Vermora::Game
{
class GameEngine;
class Object;
} // namespace Vermora::Game

namespace Vermora::Render
{
struct SceneViewContext;

// The aids the player sees over the objects: arrows at the screen's margin toward worms and tracked
// objects that are off screen, the direction arrow of a blob the player drives and the jump gauge of
// a flea the player drives.
class OverlayView : public SceneViewBase
{
public:
    // engine may be null: nothing is drawn.
    OverlayView(SceneViewContext& context, Game::GameEngine* engine);

    void SetGameEngine(Game::GameEngine* newEngine) { engine = newEngine; }
    // Track arrows, then player aids.
    void Draw() override;
    void DrawTrackArrows();
    void DrawPlayerAids();

    // The jump gauge's value of a flea the player drives (readiness squared), none when the creature is
    // no flea, is swallowed or is fully ready.
    static std::optional<float> FleaGaugeValue(const Game::Object& creature);

private:
    void DrawTrackArrow(const Game::Object& object, Graphics::Colour fill, const Graphics::Colour& frame, bool point,
                        float scale);
    void DrawBlobArrow(const Game::Object& blob);
    void DrawFleaGauge(const Game::Object& flea, float value);

    SceneViewContext& context;
    Game::GameEngine* engine;
};
} // namespace Vermora::Render
