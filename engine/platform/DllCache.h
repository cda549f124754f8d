#pragma once

#include <windows.h>

#include <string>

namespace Corvane::Platform
{
// The process-wide cache of loaded DLLs; modules are never freed, failures are remembered.
class DllCache
{
public:
    // Raises "Can't load dll " and the name when the DLL cannot be loaded, now or earlier.
    static HMODULE Load(const std::string& name);
};
} // namespace Corvane::Platform
