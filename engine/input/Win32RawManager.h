#pragma once

#include "engine/input/Win32Manager.h"

#include <windows.h>

namespace Corvane::Input
{
// Reads the keyboard and the mouse through raw input registered for one window.
class Win32RawManager : public Win32Manager
{
public:
    // Raises "Can't create raw input manager" when the window cannot receive raw input.
    explicit Win32RawManager(HWND window);

    // True when the message is consumed and the window should not process it further.
    virtual bool ProcessWindowMessage(UINT message, WPARAM first, LPARAM second);

private:
    void ProcessKeyboard(const RAWKEYBOARD& keyboard);
    void ProcessMouse(const RAWMOUSE& mouse);

};
} // namespace Corvane::Input
