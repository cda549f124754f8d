#pragma once

// The SDL window behind a window handle, for the layers built over SDL's OpenGL contexts.

#include <windows.h>

struct SDL_Window;

namespace Win32Shim
{
// Null when the handle is not a live window.
SDL_Window* GetSdlWindow(HWND window);
// The live window that a device context draws into; null for the screen's and for any other.
HWND GetDcWindow(HDC dc);
} // namespace Win32Shim
