#pragma once

#include <string>

namespace Corvane::Graphics
{
// An entry point of a DLL loaded through the DLL cache: "Function was not found" when missing, every
// failure wrapped as "Can't initialize DLL function <name> from <dll>".
void* GetDllFunctionAddress(const std::string& dll, const std::string& name);

template <typename Function>
Function GetDllFunction(const std::string& dll, const std::string& name)
{
    return reinterpret_cast<Function>(GetDllFunctionAddress(dll, name));
}
} // namespace Corvane::Graphics
