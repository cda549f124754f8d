#pragma once

#include "Win32KernelTesting.h"

#include <string>

bool IsMarkedHidden(const std::string& path);
// True, with the last error set, when a fault was injected for the call.
bool TakeInjectedFault(Win32Shim::Testing::FileCall call);
