#pragma once

namespace Vermora::UserInput
{
// Gamepad rumble of the first connected pad; does nothing without one.
class IVibrationFeedback
{
public:
    virtual ~IVibrationFeedback() = default;
    // Motor levels 0..1, the left (low-frequency) motor first.
    virtual void Vibrate(float left, float right) = 0;
};
} // namespace Vermora::UserInput
