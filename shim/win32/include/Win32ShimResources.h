#pragma once

// The program's own resources, which a Windows program carries in its image: the program registers them at
// start, and LoadIconW answers from them for GetModuleHandleW(null).

#include <windows.h>

#include <cstdint>
#include <vector>

namespace Win32Shim
{
// An icon of width x height RGBA pixels, top row first. False, registering nothing, when the sizes do not
// match the pixels. Registering an id again replaces its image for later loads; icons already loaded keep
// theirs.
bool RegisterIconResource(WORD id, int width, int height, std::vector<uint8_t> rgba);
} // namespace Win32Shim
