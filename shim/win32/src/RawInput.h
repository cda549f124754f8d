#pragma once

// Raw-input registrations and the records that WM_INPUT messages point to.

#include <windows.h>

namespace RawInput
{
// The window registered for a kind of device (RIM_TYPEMOUSE or RIM_TYPEKEYBOARD), or null.
HWND Target(DWORD type);
// Posts WM_INPUT with a copy of the record to the registered window, if any.
void Post(const RAWINPUT& record);
} // namespace RawInput
