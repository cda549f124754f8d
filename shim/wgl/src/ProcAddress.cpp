#include <GL/wglew.h>
#include <SDL.h>

#include <cstring>

namespace
{
template <typename Function> PROC AsProc(Function* function)
{
    return reinterpret_cast<PROC>(function);
}
} // namespace

// GLX answers a stub for any "gl" name, so an unknown OpenGL function is not null here as under
// Windows; unknown WGL names are.
PROC wglGetProcAddress(LPCSTR name)
{
    if (name == nullptr || wglGetCurrentContext() == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (std::strcmp(name, "wglCreateContextAttribsARB") == 0)
        return AsProc(&wglCreateContextAttribsARB);
    if (std::strcmp(name, "wglSwapIntervalEXT") == 0)
        return AsProc(&wglSwapIntervalEXT);
    if (std::strcmp(name, "wglGetSwapIntervalEXT") == 0)
        return AsProc(&wglGetSwapIntervalEXT);
    if (std::strncmp(name, "wgl", 3) == 0)
    {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    PROC function = reinterpret_cast<PROC>(SDL_GL_GetProcAddress(name));
    if (function == nullptr)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return function;
}
