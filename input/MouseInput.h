#pragma once

#include "core/CoreMode.h"
#include "engine/base/Timer.h"
#include "input/InputServices.h"

#include <cstdint>

namespace Corvane::Input
{
struct Event;
struct State;
} // namespace Corvane::Input

namespace Vermora::UserInput
{
// The mouse part of the input layer: the renderer's mouse handlers while the cursor is shown,
// the button actions and worm steering by horizontal motion while it is hidden.
class MouseInput
{
public:
    // The smallest non-zero sensitivity of the settings slider (2 / 12); lower values would make
    // the steering thresholds unreachable.
    static constexpr float MinSensibility = 2.0f * (1.0f / 12.0f);

    // Registers its mode-switch handler with the Core.
    explicit MouseInput(const InputServices& services);
    MouseInput(const MouseInput&) = delete;
    MouseInput& operator=(const MouseInput&) = delete;

    void OnEvent(const Corvane::Input::Event& event, const Corvane::Input::State& state);
    // The cursor is shown everywhere but in play.
    void OnModeSwitch(Virevoru::ModeSwitch change);
    // Runs the turn timer and the sharp-turn window (seconds).
    void Update(float dt);
    // Shows and frees the cursor in play too (a debug key).
    void ShowCursor();

private:
    enum Turn : int32_t
    {
        NoTurn = 0,
        TurnLeft = 1,
        TurnRight = 2,
    };

    void SetCursorShown(bool shown);
    void ApplyButtonAction(int32_t action, bool isDouble, bool pressed);
    void Steer(float dx, const Corvane::Input::State& state);
    // Play or the game menu over it.
    bool IsPlaying() const;
    float Sensibility() const;

    InputServices services;
    bool cursorShown = false;
    int32_t turnState = NoTurn;
    Corvane::FloatTimer turnTimer;
    Corvane::FloatTimer sharpTurnWindow;
    float sharpAccumulator = 0;
    float turnAccumulator = 0;
    bool sharpTurn = false;
};
} // namespace Vermora::UserInput
