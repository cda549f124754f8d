#include "Limiter.h"

#include "MixerState.h"

#include <algorithm>
#include <cmath>

namespace BassLayer
{
namespace
{
// Share of the distance to full gain recovered per frame: a time constant of 50 ms.
constexpr float Release = 1.0f / (0.05f * float(OutputRate));
// Closer to full gain than this, the gain is full (float steps would never quite reach it).
constexpr float FullGainStep = 1e-4f;
} // namespace

void LimitFrames(float* frames, uint32_t count, float& gain)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        float& left = frames[2 * i];
        float& right = frames[2 * i + 1];
        if (!std::isfinite(left))
            left = 0;
        if (!std::isfinite(right))
            right = 0;
        float peak = std::max(std::fabs(left), std::fabs(right));
        if (peak * gain > LimiterCeiling)
            gain = LimiterCeiling / peak;
        if (gain < 1)
        {
            left *= gain;
            right *= gain;
            gain += (1 - gain) * Release;
            if (1 - gain < FullGainStep)
                gain = 1;
        }
    }
}
} // namespace BassLayer
