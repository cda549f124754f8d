#include "Display.h"

#include "WindowTable.h"

#include "Win32ShimTesting.h"

namespace
{
// X11's DPI values are unreliable: every window reports Windows' standard 96 unless a test says otherwise.
UINT& Dpi()
{
    static UINT dpi = 96;
    return dpi;
}
} // namespace

UINT LayerDpi()
{
    return Dpi();
}

UINT GetDpiForWindow(HWND window)
{
    return WindowTable::Find(window) != nullptr ? Dpi() : 0;
}

namespace Win32Shim::Testing
{
void SetDpi(UINT dpi)
{
    Dpi() = dpi;
}
} // namespace Win32Shim::Testing
