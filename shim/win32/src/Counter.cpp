/*
 * Serves the performance counter from CLOCK_MONOTONIC in fixed 100-nanosecond ticks, so a count
 * difference divided by the frequency gives seconds.
 */
#include <windows.h>

#include <time.h>

namespace
{
constexpr LONGLONG TicksPerSecond = 10000000;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 500 ns become 20000005 ticks.
    count->QuadPart = LONGLONG(now.tv_sec) * TicksPerSecond + now.tv_nsec / 100;
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    frequency->QuadPart = TicksPerSecond;
    return TRUE;
}
