#include "CurrentContext.h"

#include "Contexts.h"
#include "DcWindow.h"
#include "Hooks.h"

namespace
{
struct Current
{
    HGLRC context = nullptr;
    HDC dc = nullptr;
    SDL_Window* window = nullptr;
};

thread_local Current current;

// SDL drops the current context when its window is destroyed; WGL would keep it with a dead DC.
// Either way the DC can no longer be drawn into, so both then report none.
bool StillCurrent()
{
    return current.context != nullptr && SDL_GL_GetCurrentContext() == current.context->sdl &&
           SDL_GL_GetCurrentWindow() == current.window;
}
} // namespace

void ForgetCurrentContext(HGLRC context)
{
    if (current.context == context)
        current = Current{};
}

BOOL wglMakeCurrent(HDC dc, HGLRC context)
{
    ++Hooks::Counts().makeCurrent;
    if (Hooks::FailsNow(WglShim::Testing::WglCall::MakeCurrent))
        return FALSE;
    if (context == nullptr)
    {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        current = Current{};
        return TRUE;
    }
    HGLRC__* live = Contexts::Find(context);
    SDL_Window* window = live != nullptr ? OpenGlWindowOfDc(dc) : nullptr;
    if (window == nullptr)
        return FALSE;
    if (SDL_GL_MakeCurrent(window, live->sdl) != 0)
    {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    current = Current{context, dc, window};
    return TRUE;
}

HGLRC wglGetCurrentContext()
{
    return StillCurrent() ? current.context : nullptr;
}

HDC wglGetCurrentDC()
{
    return StillCurrent() ? current.dc : nullptr;
}
