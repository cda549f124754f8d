#pragma once

// SDL keys as Windows names them: virtual key, scan code (set 1) and the E0 prefix.

#include <windows.h>

#include <SDL.h>

struct WindowsKey
{
    BYTE virtualKey = 0;
    USHORT makeCode = 0;
    bool extended = false;
};

WindowsKey TranslateSdlKey(const SDL_Keysym& key);
