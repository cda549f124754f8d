/*
 * Maps a device context to its SDL window, refusing one without a live window or pixel format.
 */
#include "DcWindow.h"

#include "Win32ShimSdl.h"

SDL_Window* OpenGlWindowOfDc(HDC dc)
{
    HWND window = Win32Shim::GetDcWindow(dc);
    if (window == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (GetPixelFormat(dc) == 0)
        return nullptr;
    return Win32Shim::GetSdlWindow(window);
}
