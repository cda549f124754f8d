/*
 * Measures the seconds between successive Tick calls from a tick counter; a pause mark ends the
 * measured span early, and each Tick starts the next span at the current count.
 */
#include "common/TickTimer.h"

#include <windows.h>

#include <utility>

namespace Common
{
namespace
{
int64_t SystemCounter()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

int64_t SystemFrequency()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}
} // namespace

TickTimer::TickTimer() : TickTimer(SystemCounter, SystemFrequency())
{
}

TickTimer::TickTimer(Counter counter, int64_t frequency)
    : counter(std::move(counter)), secondsPerTick(1.0f / float(frequency))
{
}

float TickTimer::Tick()
{
    int64_t now = counter();
    int64_t elapsed = 0;
    // Negative means unset, so the first call yields 0 even when a pause was marked before it.
    if (previous >= 0)
        elapsed = (pauseMark >= 0 ? pauseMark : now) - previous;
    pauseMark = -1;
    previous = now;
    return float(double(elapsed)) * secondsPerTick;
}

void TickTimer::MarkPause()
{
    pauseMark = counter();
}
} // namespace Common
