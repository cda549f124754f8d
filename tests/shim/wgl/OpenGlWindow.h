#pragma once

#include <windows.h>

// A window of a CS_OWNDC class whose DC carries the OpenGL pixel format; destroyed with the object.
class OpenGlWindow
{
public:
    explicit OpenGlWindow(bool visible, int width = 1, int height = 1, bool withPixelFormat = true);
    ~OpenGlWindow();
    OpenGlWindow(const OpenGlWindow&) = delete;
    OpenGlWindow& operator=(const OpenGlWindow&) = delete;

    HWND handle = nullptr;
    HDC dc = nullptr;
};
