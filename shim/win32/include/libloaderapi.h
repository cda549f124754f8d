#pragma once

// Run-time libraries: LoadLibraryW and GetProcAddress answer from the layer's registry of pseudo-DLLs.

#include "win32/BaseTypes.h"

HMODULE LoadLibraryW(LPCWSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// Null: the program's own module, the owner of its resources; otherwise a registered module.
HMODULE GetModuleHandleW(LPCWSTR name);
