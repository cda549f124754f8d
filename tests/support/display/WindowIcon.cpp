/*
 * Finds the X11 window behind an HWND and copies the first image of its icon property. Failures on
 * the way give an empty icon.
 */
#include "tests/support/display/WindowIcon.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <Win32ShimSdl.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace TestSupport
{
WindowIcon WindowIconOf(HWND window)
{
    WindowIcon icon;
    SDL_SysWMinfo info;
    // SDL needs the caller's version filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(Win32Shim::GetSdlWindow(window), &info) || info.subsystem != SDL_SYSWM_X11)
        return icon;
    Display* display = info.info.x11.display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length limit counts 32-bit units, so at most 4 MiB is fetched.
    if (XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success)
        return icon;
    // Format 32 comes back as longs, whatever their size.
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    // The count is tested before the two size words are read, and count - 2 can't wrap. A 16x16
    // image needs 258 words.
    if (type == XA_CARDINAL && format == 32 && count >= 2 && count - 2 >= words[0] * words[1])
    {
        icon.width = int(words[0]);
        icon.height = int(words[1]);
        for (unsigned long i = 0; i < words[0] * words[1]; ++i)
            icon.argb.push_back(uint32_t(words[2 + i]));
    }
    // Xlib allocated the data, even where the check above refused it.
    if (data != nullptr)
        XFree(data);
    return icon;
}
} // namespace TestSupport
