#pragma once

// Test hooks of the window layer: SDL events for a window as the devices would send them, the DPI that
// windows report and the switch that keeps message boxes off the screen. Harmless when unused.

#include <windows.h>

#include <SDL.h>

namespace Win32Shim::Testing
{
void InjectKey(HWND window, SDL_Scancode scancode, SDL_Keycode key, bool down, Uint16 modifiers = KMOD_NONE,
               bool repeat = false);
void InjectText(HWND window, const char* utf8);
void InjectMouseMotion(HWND window, int x, int y, int dx, int dy);
void InjectMouseButton(HWND window, Uint8 button, bool down, int x, int y, Uint8 clicks = 1);
void InjectMouseWheel(HWND window, int notches);
void InjectWindowEvent(HWND window, SDL_WindowEventID event, int data1 = 0, int data2 = 0);

// 96 unless set.
void SetDpi(UINT dpi);
// On unless set; off, MessageBoxW writes its text to stderr and answers IDOK at once.
void SetMessageBoxesEnabled(bool enabled);
} // namespace Win32Shim::Testing
