/*
 * Limits each time step and counts frames until their summed time reaches a second.
 */
#include "app/FrameClock.h"

#include <cmath>
#include <utility>

namespace Vermora
{
FrameClock::FrameClock(Common::TickTimer timer) : timer(std::move(timer)) {}

float FrameClock::NextFrameTime()
{
    float dt = timer.Tick();
    // A stall of 0.5 s counts as 0.1 s, so the game slows instead of jumping.
    return dt > MaxFrameTime ? MaxFrameTime : dt;
}

bool FrameClock::CountFrame(float dt, int32_t& fps)
{
    secondAccumulator += dt;
    ++frameCount;
    if (secondAccumulator < 1.0f)
        return false;
    fps = frameCount;
    frameCount = 0;
    // A sum of 1.03 leaves 0.03 for the next count.
    secondAccumulator -= std::floor(secondAccumulator);
    return true;
}
} // namespace Vermora
