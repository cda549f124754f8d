#include "WideText.h"

#include "Win32ShimTesting.h"

#include <SDL.h>

#include <cstdio>

namespace
{
bool& Interactive()
{
    static bool interactive = true;
    return interactive;
}
} // namespace

// Shown with SDL; without a display, or with message boxes turned off, the text goes to stderr.
int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type)
{
    std::string message = Utf16ToUtf8Lenient(text);
    std::string title = Utf16ToUtf8Lenient(caption);
    Uint32 flags = (type & MB_ICONERROR) != 0 ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (!Interactive() || SDL_ShowSimpleMessageBox(flags, title.c_str(), message.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    return IDOK;
}

namespace Win32Shim::Testing
{
void SetMessageBoxesEnabled(bool enabled)
{
    Interactive() = enabled;
}
} // namespace Win32Shim::Testing
