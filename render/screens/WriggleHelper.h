#pragma once

#include "core/IWrigglingHelper.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Vermora::Game
{
class IEventWatcher;
}

namespace Vermora::Render
{
// The turn inputs of player 1's worm this frame.
struct WriggleInputs
{
    bool forward = false;
    bool left = false;
    bool right = false;
    // With both turns held: 1 left, 2 right (the side pressed last).
    int32_t turnDirection = 0;
};

// The wriggling lesson's state: two sides that fill while their turn is held, the fade, and the rating over the
// last 75 intervals of 0.2 s.
class WriggleHelper : public Virevoru::IWrigglingHelper
{
public:
    static constexpr int32_t HistorySize = 75;

    void Reset();
    void Show() override;
    void StartRating() override;
    void SetShown(bool shown) override { this->shown = shown; }

    // The box's level script hears "wriggle_ok" through this; the watcher hears the side's event.
    void SetBox(std::function<void()> wriggleOk, Game::IEventWatcher* watcher);

    bool UpdateFade(float dt);
    void ReadSide(const WriggleInputs& inputs);
    void UpdateRating(float dt);
    void Update(float dt, const WriggleInputs& inputs);

    bool IsVisible() const { return visible; }
    float GetAlpha() const { return alpha; }
    float GetRatingAlpha() const { return ratingAlpha; }
    float GetCaptionPulse() const { return captionPulse; }
    float GetLeftProgress() const { return leftProgress; }
    float GetRightProgress() const { return rightProgress; }
    float GetGlow() const { return glow; }
    float GetRating() const override { return rating; }
    // The level script reads the rating while the hint is visible.
    bool IsRating() const override { return visible; }
    int32_t GetPressedSide() const { return pressedSide; }
    const std::array<uint8_t, HistorySize>& GetHistory() const { return history; }

private:
    // One side's step: fills it, reports when it is full, and empties the other side.
    void Fill(float& side, float& other, float dt, const char* event);

    bool visible = false;
    bool shown = false;
    float alpha = 0;
    bool ratingOn = false;
    float ratingAlpha = 0;
    float captionPulse = 0;
    float leftProgress = 0;
    float rightProgress = 0;
    float glow = 0;
    std::array<uint8_t, HistorySize> history{};
    float goodTime = 0;
    float badTime = 0;
    float intervalTimer = 0;
    float rating = 0;
    int32_t pressedSide = 0;
    Game::IEventWatcher* watcher = nullptr;
    std::function<void()> wriggleOk;
};
} // namespace Vermora::Render
