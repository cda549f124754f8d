#pragma once

// What the test hooks set, as the calls read it.

#include "WglShimTesting.h"

namespace Hooks
{
WglShim::Testing::CallCounts& Counts();
// True, with the last error set, when a test asked this call to fail; the request is then used up.
bool FailsNow(WglShim::Testing::WglCall call);
bool VersionAllowed(int major, int minor);
bool SwapControlHidden();
// The interval kept when swap control is emulated, else null.
int* EmulatedSwapInterval();
} // namespace Hooks
