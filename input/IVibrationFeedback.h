#pragma once

namespace Vermora::UserInput
{
// Carries the vibration renderer's two motor strengths (0 to 1) to the pad.
class IVibrationFeedback
{
public:
    virtual ~IVibrationFeedback() = default;
    virtual void Vibrate(float left, float right) = 0;
};
} // namespace Vermora::UserInput
