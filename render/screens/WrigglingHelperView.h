#pragma once

#include "game/objects/base/IEventWatcher.h"
#include "render/VerticalGauge.h"
#include "render/screens/WriggleHelper.h"

#include <cstdint>

namespace Vermora::Render
{
struct ViewContext;
struct WriggleWorm;

// The pictures of the wriggling hint.
struct WriggleSprites
{
    int32_t arrowLeft = 0;
    int32_t arrowRight = 0;
    int32_t ring = 0;
    int32_t hbarMiddle = 0;
    int32_t light = 0;
    int32_t dot = 0;
    VerticalGaugeSprites gauge;
};

// Owns the wriggling lesson's state, advances it with the game's time, plays the sides' sounds and draws
// the two arrows over the worm, the speed gauge, the rating strip and the release prompt.
class WrigglingHelperView : public Game::IEventWatcher
{
public:
    explicit WrigglingHelperView(const ViewContext& context);

    // Only while the hint is visible and player 1's creature is a worm head (null inputs otherwise); the hint
    // slows with the game: slow motion 1 runs it at 0.15 of dt.
    void Update(float dt, float slowMotion, const WriggleInputs* worm);
    void OnEvent(const std::string& name) override;
    // Under the update's conditions (worm null otherwise); device is the current control device (2 gamepad,
    // 3 mouse, else keyboard).
    void Draw(const WriggleWorm* worm, int32_t device, const WriggleSprites& sprites);

    WriggleHelper& GetHelper() { return helper; }

private:
    void DrawReleasePrompt(float cx, float y, int32_t device);
    // The part of an arrow and its ring that a side's progress fills; the right side fills from the left edge.
    void DrawFill(float x, float y, float progress, bool rightSide, const WriggleSprites& sprites);
    void DrawFilled(int32_t sprite, float x, float y, float part, bool fromLeft, const Graphics::Colour& colour);
    void DrawRating(float qx, float ly, float cy, float radius, float ringHeight, int32_t dot);

    const ViewContext& context;
    WriggleHelper helper;
};
} // namespace Vermora::Render
