#pragma once

#include "common/TickTimer.h"

#include <cstdint>

namespace Vermora
{
// The frame's time step from the high-resolution counter, and the once-a-second frame count.
class FrameClock
{
public:
    static constexpr float MaxFrameTime = 0.1f;

    explicit FrameClock(Common::TickTimer timer = Common::TickTimer());

    // Seconds since the previous frame, at most MaxFrameTime; 0 for the first frame.
    float NextFrameTime();
    // Counts one frame of dt; once the summed time reaches a second, fps gets the count, the time beyond
    // whole seconds carries on, and the answer is true.
    bool CountFrame(float dt, int32_t& fps);

private:
    Common::TickTimer timer;
    int32_t frameCount = 0;
    float secondAccumulator = 0;
};
} // namespace Vermora
