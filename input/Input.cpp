/*
 * Creates the device parts in Init and passes events, frame updates and vibration on to them.
 * Before Init the part pointers are null and calls do nothing; events also wait for the
 * mode-switch handler to set the enabled flag.
 */
#include "input/Input.h"

#include "engine/input/Event.h"
#include "input/GamepadInput.h"
#include "input/ICore4Input.h"
#include "input/InputDeviceIndicator.h"
#include "input/KeyboardInput.h"
#include "input/MouseInput.h"

namespace Vermora::UserInput
{
using Corvane::Input::Event;

// Defined here, where the parts are complete types, as their unique_ptr members need for
// destruction.
Input::Input() = default;
Input::~Input() = default;

void Input::Init(const InputServices& services, std::vector<std::unique_ptr<IGamepad>> pads)
{
    services.indicator.SetDefaultDevice(InputDeviceIndicator::Keyboard);
    services.indicator.SetDevice(InputDeviceIndicator::Keyboard);
    mouse = std::make_unique<MouseInput>(services);
    // The keyboard part takes the mouse part by reference, so the mouse is made first.
    keyboard = std::make_unique<KeyboardInput>(services, *mouse);
    gamepads = std::make_unique<GamepadInput>(services, std::move(pads));
    services.core.AddModeSwitchHandler([this](Virevoru::ModeSwitch change) { OnModeSwitch(change); });
}

void Input::OnModeSwitch(Virevoru::ModeSwitch change)
{
    // A switch back to the start mode turns events off again.
    enabled = change.mode != Virevoru::ModeStart;
}

void Input::OnEvent(const Event& event, const Corvane::Input::State& state)
{
    if (!enabled)
        return;
    if (event.device == Event::Keyboard)
        keyboard->OnEvent(event, state);
    else if (event.device == Event::Mouse)
        mouse->OnEvent(event, state);
}

void Input::Update(float dt)
{
    // Init makes the parts together, so this check covers the gamepads too.
    if (!mouse)
        return;
    mouse->Update(dt);
    gamepads->Update();
}

void Input::RefreshDefaultDevice()
{
    if (gamepads)
        gamepads->RefreshDefaultDevice();
}

void Input::Vibrate(float left, float right)
{
    if (gamepads)
        gamepads->Vibrate(left, right);
}
} // namespace Vermora::UserInput
