#pragma once

#include "core/CoreMode.h"
#include "input/IGamepad.h"
#include "input/IVibrationFeedback.h"
#include "input/InputServices.h"

#include <memory>
#include <vector>

namespace Corvane::Input
{
struct Event;
struct State;
} // namespace Corvane::Input

namespace Vermora::UserInput
{
class GamepadInput;
class KeyboardInput;
class MouseInput;

// The game's input layer: routes the engine's input events to the keyboard and mouse parts,
// polls the gamepads, and is disabled until the Core leaves its start mode.
class Input : public IVibrationFeedback
{
public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() override;

    // Once, after the renderer registered its mode-switch handler: makes the keyboard the
    // default and current device, then the mouse, keyboard and gamepad parts (pads in the order
    // they are asked, owned), and registers its own handler last.
    void Init(const InputServices& services, std::vector<std::unique_ptr<IGamepad>> pads);
    // One event of the current input frame with the frame's state.
    void OnEvent(const Corvane::Input::Event& event, const Corvane::Input::State& state);
    // Once per frame after the events: the mouse timers (seconds), then the gamepad poll.
    void Update(float dt);
    // Once a second: the default control device follows whether a pad is connected.
    void RefreshDefaultDevice();
    // Motor strengths from 0 to 1, to the gamepad.
    void Vibrate(float left, float right) override;

private:
    void OnModeSwitch(Virevoru::ModeSwitch change);

    bool enabled = false;
    std::unique_ptr<MouseInput> mouse;
    std::unique_ptr<KeyboardInput> keyboard;
    std::unique_ptr<GamepadInput> gamepads;
};
} // namespace Vermora::UserInput
