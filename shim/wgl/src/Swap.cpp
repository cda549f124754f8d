#include "DcWindow.h"
#include "Hooks.h"

#include <SDL.h>

// SDL swaps only the window whose context is current on this thread; WGL swaps any OpenGL DC.
BOOL SwapBuffers(HDC dc)
{
    ++Hooks::Counts().swapBuffers;
    SDL_Window* window = OpenGlWindowOfDc(dc);
    if (window == nullptr)
        return FALSE;
    if (SDL_GL_GetCurrentWindow() != window || SDL_GL_GetCurrentContext() == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    SDL_GL_SwapWindow(window);
    return TRUE;
}

// An interval the driver can't set is refused, as WGL would; without swap control every one is.
BOOL wglSwapIntervalEXT(int interval)
{
    ++Hooks::Counts().swapInterval;
    if (wglGetCurrentContext() == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (int* emulated = Hooks::EmulatedSwapInterval(); emulated != nullptr && interval >= 0)
    {
        *emulated = interval;
        return TRUE;
    }
    if (SDL_GL_SetSwapInterval(interval) != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

int wglGetSwapIntervalEXT()
{
    if (wglGetCurrentContext() == nullptr)
        return 0;
    int* emulated = Hooks::EmulatedSwapInterval();
    return emulated != nullptr ? *emulated : SDL_GL_GetSwapInterval();
}

namespace WglShim
{
// GLX offers swap control per driver (Xvfb's software one has none), so the current context's driver
// is asked by setting the interval it already has.
bool IsSwapControlOffered()
{
    if (Hooks::SwapControlHidden() || wglGetCurrentContext() == nullptr)
        return false;
    if (Hooks::EmulatedSwapInterval() != nullptr)
        return true;
    return SDL_GL_SetSwapInterval(SDL_GL_GetSwapInterval()) == 0;
}
} // namespace WglShim
