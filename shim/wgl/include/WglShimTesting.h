#pragma once

// Test hooks of the WGL layer: call counts, a driver that refuses newer context versions, the
// swap-interval extension hidden, and failing calls. Harmless when unused.

#include <GL/wglew.h>

namespace WglShim::Testing
{
struct CallCounts
{
    int makeCurrent = 0;
    int swapInterval = 0;
    int swapBuffers = 0;
};
// Calls made since the last reset, failed ones included.
CallCounts GetCallCounts();
void ResetCallCounts();

// wglCreateContextAttribsARB refuses every version above this one (ERROR_INVALID_VERSION_ARB);
// 0.0 lifts the limit.
void SetMaxContextVersion(int major, int minor);
// False hides the swap-interval extension even where the driver offers it.
void SetSwapControlOffered(bool offered);
// True makes the layer keep the interval itself, as a driver with swap control does, on a test display whose
// driver has none; false (the start) asks the driver again.
void SetSwapControlEmulated(bool emulated);

enum class WglCall
{
    CreateContext,
    CreateContextAttribs,
    MakeCurrent,
};
// The next call of that kind fails with the code and changes nothing.
void FailNextCall(WglCall call, DWORD code);
} // namespace WglShim::Testing
