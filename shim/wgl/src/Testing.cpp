/*
 * Keeps one process-wide record that tests write through WglShim::Testing and the WGL calls read
 * through Hooks. Settings last until set again, while a requested failure is used up by the first
 * matching call.
 */
#include "Hooks.h"

#include <map>

namespace
{
struct HookState
{
    WglShim::Testing::CallCounts counts;
    // A limit of 0.0 means none.
    int maxMajor = 0;
    int maxMinor = 0;
    bool swapControlOffered = true;
    bool swapControlEmulated = false;
    int emulatedInterval = 1;
    std::map<WglShim::Testing::WglCall, DWORD> failures;
};

HookState& State()
{
    static HookState state;
    return state;
}
} // namespace

namespace Hooks
{
WglShim::Testing::CallCounts& Counts()
{
    return State().counts;
}

bool FailsNow(WglShim::Testing::WglCall call)
{
    auto found = State().failures.find(call);
    if (found == State().failures.end())
        return false;
    SetLastError(found->second);
    State().failures.erase(found);
    return true;
}

bool VersionAllowed(int major, int minor)
{
    const HookState& state = State();
    if (state.maxMajor == 0 && state.maxMinor == 0)
        return true;
    // With a limit of 3.3, versions 2.9 and 3.3 pass while 3.4 and 4.0 do not.
    return major < state.maxMajor || (major == state.maxMajor && minor <= state.maxMinor);
}

bool SwapControlHidden()
{
    return !State().swapControlOffered;
}

int* EmulatedSwapInterval()
{
    return State().swapControlEmulated ? &State().emulatedInterval : nullptr;
}
} // namespace Hooks

namespace WglShim::Testing
{
CallCounts GetCallCounts()
{
    return State().counts;
}

void ResetCallCounts()
{
    State().counts = CallCounts{};
}

void SetMaxContextVersion(int major, int minor)
{
    State().maxMajor = major;
    State().maxMinor = minor;
}

void SetSwapControlOffered(bool offered)
{
    State().swapControlOffered = offered;
}

void SetSwapControlEmulated(bool emulated)
{
    State().swapControlEmulated = emulated;
    // Switching either way drops an interval left by an earlier test.
    State().emulatedInterval = 1;
}

void FailNextCall(WglCall call, DWORD code)
{
    // Asking again before the call happens replaces the code; requests do not queue.
    State().failures[call] = code;
}
} // namespace WglShim::Testing
