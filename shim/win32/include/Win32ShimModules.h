#pragma once

// The registry behind LoadLibraryW: pseudo-DLLs by name (ASCII case ignored), each a table of exports.
// "user32.dll" is built in; a name nobody registered is not found (error 126).

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace Win32Shim
{
using ModuleExports = std::vector<std::pair<std::string, FARPROC>>;

// Registers a module, or replaces the exports of one already registered; its handle stays the same.
void RegisterModule(std::u16string_view name, ModuleExports exports);

// A function as an export; going through void (*)() keeps -Wcast-function-type quiet.
template <typename Function>
FARPROC Export(Function* function)
{
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}
} // namespace Win32Shim
