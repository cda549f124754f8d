/*
 * Holds the hooks through which tests steer the file functions: paths to report as hidden and
 * errors to inject. Tests set them through Win32Shim::Testing, and the file code queries them with
 * IsMarkedHidden and TakeInjectedFault. One mutex guards both sets of data.
 */
#include "KernelTesting.h"

#include <map>
#include <mutex>
#include <set>

namespace
{
struct Hooks
{
    std::mutex lock;
    std::set<std::string> hidden;
    // At most one pending fault per kind of call; injecting another before it is taken replaces
    // its code.
    std::map<Win32Shim::Testing::FileCall, DWORD> faults;
};

Hooks& TheHooks()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

namespace Win32Shim::Testing
{
void SetHidden(const std::string& path, bool hidden)
{
    Hooks& hooks = TheHooks();
    std::lock_guard guard(hooks.lock);
    if (hidden)
        hooks.hidden.insert(path);
    else
        hooks.hidden.erase(path);
}

void FailNextFileCall(FileCall call, DWORD code)
{
    Hooks& hooks = TheHooks();
    std::lock_guard guard(hooks.lock);
    hooks.faults[call] = code;
}
} // namespace Win32Shim::Testing

bool IsMarkedHidden(const std::string& path)
{
    Hooks& hooks = TheHooks();
    std::lock_guard guard(hooks.lock);
    return hooks.hidden.count(path) != 0;
}

bool TakeInjectedFault(Win32Shim::Testing::FileCall call)
{
    Hooks& hooks = TheHooks();
    std::lock_guard guard(hooks.lock);
    auto fault = hooks.faults.find(call);
    if (fault == hooks.faults.end())
        return false;
    SetLastError(fault->second);
    // A fault works once. Finding and erasing it under the same lock keeps two threads from both
    // taking it.
    hooks.faults.erase(fault);
    return true;
}
