#pragma once

// The monotonic high-resolution counter, at a constant frequency.

#include "win32/BaseTypes.h"

BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
