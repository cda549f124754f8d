/*
 * Asks the X server for a one-pixel image of an SDL window, so a test sees what is displayed and
 * not what an OpenGL buffer holds.
 */
#include "tests/engine/graphics/gl/support/ShownPixel.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <Win32ShimSdl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Corvane::Graphics::Testing
{
unsigned long ShownPixel(HWND window, int x, int y)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(Win32Shim::GetSdlWindow(window), &info) || info.subsystem != SDL_SYSWM_X11)
        return ~0ul;
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return ~0ul;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}
} // namespace Corvane::Graphics::Testing
