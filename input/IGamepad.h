#pragma once

#include <cstdint>
#include <vector>

namespace Vermora::UserInput
{
// One kind of pad the gamepad part polls.
class IGamepad
{
public:
    virtual ~IGamepad() = default;
    virtual bool IsConnected() = 0;
    // Appends the gamepad event codes (GamepadEvent) of what changed since the last poll.
    virtual void Poll(std::vector<int32_t>& events) = 0;
    // Motor strengths from 0 to 1.
    virtual void Vibrate(float left, float right) = 0;
};
} // namespace Vermora::UserInput
