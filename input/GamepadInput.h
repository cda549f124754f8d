#pragma once

#include "input/ControlActionMapper.h"
#include "input/IGamepad.h"
#include "input/IVibrationFeedback.h"
#include "input/InputServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vermora::UserInput
{
// The gamepad part of the input layer: polls the first connected pad once per frame and sends
// its event codes to the menu, the Core and player 1's creature; carries vibration to the pad.
class GamepadInput : public IVibrationFeedback
{
public:
    // pads: in the order they are asked; owned.
    GamepadInput(const InputServices& services, std::vector<std::unique_ptr<IGamepad>> pads);
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Once per frame, after the input events.
    void Update();
    // Once a second: the default control device is the gamepad while a pad is connected.
    void RefreshDefaultDevice();
    // Strengths from 0 to 1, to the first connected pad.
    void Vibrate(float left, float right) override;

private:
    IGamepad* FirstConnected();
    void MenuStep(int32_t code);
    void DialogueStep(int32_t code);
    void Steer();

    InputServices services;
    std::vector<std::unique_ptr<IGamepad>> pads;
    ControlActionMapper mapper;
    // The codes of this frame's poll, in the pad's order.
    std::vector<int32_t> events;
    bool connected = false;
};
} // namespace Vermora::UserInput
