#pragma once

// The layer's window, device-context, bitmap and icon objects behind the opaque handles.

#include <windows.h>

#include <SDL.h>

#include <memory>
#include <vector>

struct SdlWindowDeleter
{
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

struct SdlSurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

struct SdlCursorDeleter
{
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

struct HDC__
{
    HWND window = nullptr;
    int pixelFormat = 0;
};

struct HWND__
{
    std::unique_ptr<SDL_Window, SdlWindowDeleter> sdl;
    Uint32 sdlId = 0;
    WNDPROC proc = nullptr;
    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    DWORD style = 0;
    LONG_PTR userData = 0;
    HDC__ dc;
    // The restored client rectangle in screen coordinates, kept while maximised or full screen.
    RECT normalRect{};
    bool maximized = false;
    bool minimized = false;
    bool fullScreen = false;
    // The client size last sent with WM_SIZE.
    int reportedWidth = -1;
    int reportedHeight = -1;
    // What WM_SETICON set and WM_GETICON answers.
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    // The cursor position last sent with WM_MOUSEMOVE.
    int cursorX = -1;
    int cursorY = -1;
};

struct HBITMAP__
{
    int width = 0;
    int height = 0;
    // Top row first, one ARGB word per pixel; empty for a monochrome mask.
    std::vector<Uint32> argb;
};

struct HICON__
{
    bool isIcon = true;
    SdlSurfacePtr surface;
    std::unique_ptr<SDL_Cursor, SdlCursorDeleter> cursor;
};
