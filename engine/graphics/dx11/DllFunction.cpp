/*
 * Looks up an exported function by name in a DLL that the cache loads, and turns a missing export
 * into an exception whose text names both the function and the DLL.
 */
#include "engine/graphics/dx11/DllFunction.h"

#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/platform/DllCache.h"

#include <windows.h>

namespace Corvane::Graphics
{
void* GetDllFunctionAddress(const std::string& dll, const std::string& name)
{
    return WrapFailures("Can't initialize DLL function " + name + " from " + dll, [&] {
        FARPROC function = GetProcAddress(Platform::DllCache::Load(dll), name.c_str());
        if (function == nullptr)
            throw new Exception("Function was not found");
        return reinterpret_cast<void*>(function);
    });
}
} // namespace Corvane::Graphics
