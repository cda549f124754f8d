/*
 * Ages one rumble per frame and scales its two amplitudes by a curve over its elapsed share of the
 * duration.
 */
#include "render/sound/VibrationEffect.h"

#include <cmath>
#include <numbers>

namespace Vermora::Render
{
float VibrationCurve(int32_t curve, float t)
{
    switch (curve)
    {
    case 0:
        return 1.0f;
    case 1:
        return (2.0f - t) * t;
    case 2:
        return t * t;
    case 3:
        return t;
    case 4:
        return 1.0f - (2.0f - t) * t;
    case 5:
        return 1.0f - t * t;
    case 6:
        return 1.0f - t;
    case 7:
        // Rises from 0 to 1 at t = 0.5 and falls back; t = 0.25 gives 0.5.
        return 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * t);
    default:
        return 0.0f;
    }
}

void VibrationEffect::Advance(float dt)
{
    if (runFlag && !*runFlag)
        done = true;
    elapsed += dt;
    if (elapsed > duration)
    {
        elapsed = duration;
        done = true;
    }
    // A zero duration counts as finished, which also avoids dividing by zero.
    float factor = VibrationCurve(curve, duration > 0 ? elapsed / duration : 1.0f);
    rightValue = rightAmplitude * factor;
    leftValue = leftAmplitude * factor;
}
} // namespace Vermora::Render
