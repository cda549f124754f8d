#pragma once

#include <cstdint>
#include <functional>

namespace Common
{
// The frame timer over the high-resolution counter.
class TickTimer
{
public:
    using Counter = std::function<int64_t()>;

    TickTimer();
    // A counter of the given ticks per second in place of the system's, for tests.
    TickTimer(Counter counter, int64_t frequency);

    // Seconds since the previous call; 0 on the first. After a pause mark only the time up to
    // the mark counts, once.
    float Tick();
    // Marks the counter now: time from here to the next Tick is skipped.
    void MarkPause();

private:
    Counter counter;
    float secondsPerTick;
    int64_t previous = -1;
    int64_t pauseMark = -1;
};
} // namespace Common
