/*
 * Creates a real window with a device context for OpenGL tests, with or without a pixel format,
 * and destroys it with the object. Failures are reported as test expectations, so construction
 * goes on after them.
 */
#include "OpenGlWindow.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char16_t* ClassName = u"WglTestWindow";

void RegisterOnce()
{
    // A class name can be registered once per process. A failed attempt leaves this false, so the
    // next window tries again.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // Gives each window a device context of its own, which stays valid until the window is
    // destroyed and needs no ReleaseDC.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = ClassName;
    registered = RegisterClassExW(&windowClass) != 0;
}
} // namespace

OpenGlWindow::OpenGlWindow(bool visible, int width, int height, bool withPixelFormat)
{
    RegisterOnce();
    handle = CreateWindowExW(0, ClassName, u"WGL test", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 0, 0, width,
                             height, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(handle, nullptr);
    dc = GetDC(handle);
    if (!withPixelFormat)
        return;
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof(descriptor);
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 24;
    int format = ChoosePixelFormat(dc, &descriptor);
    EXPECT_NE(format, 0);
    EXPECT_TRUE(SetPixelFormat(dc, format, &descriptor));
}

OpenGlWindow::~OpenGlWindow()
{
    DestroyWindow(handle);
}
