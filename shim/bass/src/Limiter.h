#pragma once

#include <cstdint>

namespace BassLayer
{
// The output's peak ceiling: the limiter keeps every mixed sample within it.
constexpr float LimiterCeiling = 0.98f;

// Keeps stereo frames within the ceiling: a frame that would exceed it lowers the gain at once to what
// fits, and the gain recovers smoothly (a time constant of 50 ms), so loud moments are turned down
// instead of clipped. Below the ceiling with the gain recovered the frames pass unchanged. A sample
// that is not finite is silenced. The gain carries over from call to call.
void LimitFrames(float* frames, uint32_t count, float& gain);
} // namespace BassLayer
