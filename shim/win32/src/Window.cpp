/*
 * Implements the Win32 window calls on top of SDL windows. CreateWindowExW looks up the class,
 * makes the SDL window, puts its HWND__ in WindowTable and only then sends messages; the other
 * calls find that object by its handle and return 0 or FALSE if it is not live. The object
 * remembers what SDL is not asked for: style bits, the maximised, minimised and full-screen flags,
 * and the restored rectangle. SDL measures the client area, so calls that deal in outer rectangles
 * add or subtract the frame. Changes of size or state end in ReportCurrentSize, which passes the
 * new client size on.
 */
#include "EventTranslation.h"
#include "MessageQueue.h"
#include "SdlVideo.h"
#include "WideText.h"
#include "WindowClass.h"
#include "WindowTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 480;

// Maps the class and window styles to SDL's creation flags. A window without WS_VISIBLE starts
// hidden, and one without a caption starts without a frame.
Uint32 SdlFlags(UINT classStyle, DWORD style)
{
    Uint32 flags = 0;
    if ((classStyle & CS_OWNDC) != 0)
        flags |= SDL_WINDOW_OPENGL;
    if ((style & WS_VISIBLE) == 0)
        flags |= SDL_WINDOW_HIDDEN;
    if ((style & WS_THICKFRAME) != 0)
        flags |= SDL_WINDOW_RESIZABLE;
    if ((style & WS_CAPTION) == 0)
        flags |= SDL_WINDOW_BORDERLESS;
    return flags;
}

// The one pixel format of OpenGL windows: 8-bit red, green and blue, double-buffered, nothing else.
void SetOpenGlAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// SDL's position and size leave out the frame, so this is the client area. The right and bottom
// edges are exclusive: a 640x480 window at (100, 50) gives 100, 50, 740, 530.
RECT ClientRectOnScreen(const HWND__& window)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window.sdl.get(), &x, &y);
    SDL_GetWindowSize(window.sdl.get(), &width, &height);
    return RECT{x, y, x + width, y + height};
}

// The frame around the client area; unknown (no window manager) counts as none.
RECT Borders(const HWND__& window)
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window.sdl.get(), &top, &left, &bottom, &right) != 0)
        return RECT{};
    // SDL hands the borders over as top, left, bottom, right, while RECT wants left, top, right,
    // bottom.
    return RECT{left, top, right, bottom};
}

// Reads the size back from SDL rather than trusting the one asked for, which SDL may have limited.
// The handle must be live.
void ReportCurrentSize(HWND handle)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle->sdl.get(), &width, &height);
    ReportClientSize(handle, width, height);
}

// SDL ignores the frame and resizing switches of a full-screen window: they are applied on leaving it.
void ApplyFrame(HWND__& window)
{
    SDL_SetWindowBordered(window.sdl.get(), (window.style & WS_CAPTION) != 0 ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(window.sdl.get(), (window.style & WS_THICKFRAME) != 0 ? SDL_TRUE : SDL_FALSE);
}

// The window procedure's smallest tracking size (the outer size), as SDL's minimum client size.
void ApplyMinimumSize(HWND handle)
{
    // The limits start at zero, so a window procedure that leaves them alone sets no minimum.
    MINMAXINFO limits{};
    SendMessageW(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    RECT frame = Borders(*handle);
    // With a frame of 1 left, 1 right, 30 top and 1 bottom, a tracking size of 800x600 becomes a
    // client minimum of 798x569.
    int width = std::max<int>(limits.ptMinTrackSize.x - frame.left - frame.right, 0);
    int height = std::max<int>(limits.ptMinTrackSize.y - frame.top - frame.bottom, 0);
    // SDL refuses a minimum below 1, so an axis without a limit gets 1 when the other has one.
    if (width > 0 || height > 0)
        SDL_SetWindowMinimumSize(handle->sdl.get(), std::max(width, 1), std::max(height, 1));
}

// Brings the window back to its normal state and clears all three state flags.
void LeaveFullScreenAndRestore(HWND__& window)
{
    if (window.fullScreen)
    {
        // Full screen ends before ApplyFrame runs, since SDL would ignore the frame switches
        // otherwise; this is where a style changed during full screen takes effect.
        SDL_SetWindowFullscreen(window.sdl.get(), 0);
        window.fullScreen = false;
        ApplyFrame(window);
    }
    if (window.maximized || window.minimized)
        SDL_RestoreWindow(window.sdl.get());
    window.maximized = false;
    window.minimized = false;
}

void ApplyStyle(HWND__& window, DWORD style)
{
    window.style = style;
    // The style is stored in either case, but SDL hears of it now only outside full screen. Just
    // the caption and sizing bits act here; a changed WS_VISIBLE bit is recorded without showing
    // or hiding the window.
    if (!window.fullScreen)
        ApplyFrame(window);
}
} // namespace

// The width and height are taken as the client size: there is no frame to subtract under SDL.
HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height,
                     HWND, HMENU, HINSTANCE, void*)
{
    if (!EnsureSdlVideo())
        return nullptr;
    const WindowClass* windowClass = FindWindowClass(className);
    if (windowClass == nullptr)
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // SDL reads the OpenGL attributes while it creates the window, so they must be set before
    // SDL_CreateWindow.
    if ((windowClass->style & CS_OWNDC) != 0)
        SetOpenGlAttributes();
    // CW_USEDEFAULT in x decides for both coordinates and in width for both dimensions; y or
    // height is then ignored. Other sizes are raised to at least 1.
    int left = x == CW_USEDEFAULT ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : x;
    int top = x == CW_USEDEFAULT ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : y;
    int clientWidth = width == CW_USEDEFAULT ? DefaultWidth : std::max(width, 1);
    int clientHeight = width == CW_USEDEFAULT ? DefaultHeight : std::max(height, 1);
    std::string title = Utf16ToUtf8Lenient(windowName);
    SDL_Window* sdl =
        SDL_CreateWindow(title.c_str(), left, top, clientWidth, clientHeight, SdlFlags(windowClass->style, style));
    if (sdl == nullptr)
    {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    auto window = std::make_unique<HWND__>();
    window->sdl.reset(sdl);
    window->sdlId = SDL_GetWindowID(sdl);
    window->proc = windowClass->proc;
    window->classStyle = windowClass->style;
    window->classCursor = windowClass->cursor;
    window->style = style;
    // Read back from SDL, because the position may have been left for SDL to choose.
    window->normalRect = ClientRectOnScreen(*window);
    HWND handle = WindowTable::Add(std::move(window));
    // The device context is part of the window object, so it lives exactly as long as the window.
    handle->dc.window = handle;

    // The window is in the table before WM_CREATE, so the procedure can already use the handle in
    // other calls.
    SendMessageW(handle, WM_CREATE, 0, 0);
    // The minimum goes first because SDL may enlarge the window to meet it; the size reported next
    // is then the final one.
    ApplyMinimumSize(handle);
    ReportCurrentSize(handle);
    return handle;
}

BOOL DestroyWindow(HWND handle)
{
    if (WindowTable::Find(handle) == nullptr)
        return FALSE;
    // WM_DESTROY goes out while the handle still works. Queued messages are dropped next, and
    // removal from the table comes last because it frees the object and its SDL window.
    SendMessageW(handle, WM_DESTROY, 0, 0);
    MessageQueue::Drop(handle);
    WindowTable::Remove(handle);
    return TRUE;
}

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return 0;
    switch (message)
    {
    // The window object is gone after DestroyWindow, so this case must return without using it
    // again.
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_SETCURSOR:
        // The low word is the hit-test code: the class cursor is set only over the client area.
        if (LOWORD(lParam) != HTCLIENT)
            return FALSE;
        SetCursor(window->classCursor);
        return TRUE;
    case WM_SETICON: {
        auto icon = reinterpret_cast<HICON>(lParam);
        // Only the big icon shows under X11.
        if (wParam == ICON_BIG && icon != nullptr && icon->surface != nullptr)
            SDL_SetWindowIcon(window->sdl.get(), icon->surface.get());
        // Any wParam other than ICON_BIG means the small icon. The previous handle is the result,
        // and the window does not own either icon.
        HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
        return reinterpret_cast<LRESULT>(std::exchange(slot, icon));
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? window->bigIcon : window->smallIcon);
    default:
        return 0;
    }
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return 0;
    switch (index)
    {
    case GWLP_USERDATA:
        return window->userData;
    case GWL_STYLE:
        // The style is an unsigned 32-bit value, so with a 64-bit LONG_PTR WS_POPUP reads as
        // 0x80000000 and not as a negative number.
        return static_cast<LONG_PTR>(window->style);
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return 0;
    // For an unknown index this call also sets the last error, so the default case below only
    // returns 0.
    LONG_PTR previous = GetWindowLongPtrW(handle, index);
    switch (index)
    {
    case GWLP_USERDATA:
        window->userData = value;
        return previous;
    case GWL_STYLE:
        ApplyStyle(*window, static_cast<DWORD>(value));
        return previous;
    default:
        return 0;
    }
}

LONG GetWindowLongW(HWND handle, int index)
{
    if (index != GWL_STYLE)
    {
        // The user-data slot holds a pointer: only the pointer-sized calls reach it.
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return static_cast<LONG>(GetWindowLongPtrW(handle, index));
}

LONG SetWindowLongW(HWND handle, int index, LONG value)
{
    if (index != GWL_STYLE)
    {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // The cast through DWORD stops sign extension: a LONG with its top bit set keeps zeros in the
    // upper half of a 64-bit value.
    return static_cast<LONG>(SetWindowLongPtrW(handle, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return FALSE;
    SDL_SetWindowTitle(window->sdl.get(), Utf16ToUtf8Lenient(text).c_str());
    return TRUE;
}

// The rectangle is relative to the client area itself, so its left and top are 0 and its right and
// bottom are the width and height.
BOOL GetClientRect(HWND handle, RECT* rect)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr || rect == nullptr)
        return FALSE;
    RECT screen = ClientRectOnScreen(*window);
    *rect = RECT{0, 0, screen.right - screen.left, screen.bottom - screen.top};
    return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr || rect == nullptr)
        return FALSE;
    RECT client = ClientRectOnScreen(*window);
    // A client area of 100, 50, 740, 530 with borders 1 left, 30 top, 1 right and 1 bottom gives
    // 99, 20, 741, 531.
    RECT frame = Borders(*window);
    *rect = RECT{client.left - frame.left, client.top - frame.top, client.right + frame.right,
                 client.bottom + frame.bottom};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr || point == nullptr)
        return FALSE;
    RECT client = ClientRectOnScreen(*window);
    point->x += client.left;
    point->y += client.top;
    return TRUE;
}

// The rectangle is the outer one, as GetWindowRect gives it.
BOOL SetWindowPos(HWND handle, HWND, int x, int y, int width, int height, UINT flags)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return FALSE;
    // The minimum is refreshed before the resize, so SDL holds the new size to the procedure's
    // current limits and the current frame.
    if ((flags & SWP_NOSIZE) == 0)
        ApplyMinimumSize(handle);
    RECT frame = Borders(*window);
    if ((flags & SWP_NOMOVE) == 0)
        SDL_SetWindowPosition(window->sdl.get(), x + frame.left, y + frame.top);
    // The frame comes off the outer size: 802x631 with borders 1 left, 1 right, 30 top and 1
    // bottom makes an 800x600 client area.
    if ((flags & SWP_NOSIZE) == 0)
        SDL_SetWindowSize(window->sdl.get(), std::max(width - frame.left - frame.right, 1),
                          std::max(height - frame.top - frame.bottom, 1));
    // In any other state the saved rectangle must stay, as it is the one to return to.
    if (!window->maximized && !window->minimized && !window->fullScreen)
        window->normalRect = ClientRectOnScreen(*window);
    ReportCurrentSize(handle);
    return TRUE;
}

// A maximised pop-up window (no caption) is SDL's full-screen desktop mode.
BOOL ShowWindowAsync(HWND handle, int command)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr)
        return FALSE;
    // The result tells whether the window was visible before, not whether the call worked: showing
    // a hidden window returns FALSE.
    bool wasVisible = (window->style & WS_VISIBLE) != 0;
    switch (command)
    {
    // Hiding returns at once, so the state flags are kept and no size is reported.
    case SW_HIDE:
        SDL_HideWindow(window->sdl.get());
        window->style &= ~WS_VISIBLE;
        return wasVisible;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        LeaveFullScreenAndRestore(*window);
        break;
    case SW_SHOWMAXIMIZED:
        if (window->minimized)
            SDL_RestoreWindow(window->sdl.get());
        window->minimized = false;
        if ((window->style & WS_POPUP) != 0 && (window->style & WS_CAPTION) == 0)
        {
            SDL_SetWindowFullscreen(window->sdl.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            window->fullScreen = true;
        }
        else
        {
            SDL_MaximizeWindow(window->sdl.get());
        }
        // Set for full screen too, so IsZoomed answers TRUE for a full-screen pop-up.
        window->maximized = true;
        break;
    case SW_SHOWMINIMIZED:
        SDL_MinimizeWindow(window->sdl.get());
        // The maximised flag is left alone, so both can be set at once.
        window->minimized = true;
        break;
    case SW_SHOW:
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Each accepted command except SW_HIDE ends here, and the style bit is what the next call
    // reports as the earlier visibility.
    SDL_ShowWindow(window->sdl.get());
    window->style |= WS_VISIBLE;
    ReportCurrentSize(handle);
    return wasVisible;
}

BOOL IsZoomed(HWND handle)
{
    HWND__* window = WindowTable::Find(handle);
    return window != nullptr && window->maximized ? TRUE : FALSE;
}

// The normal position is the client rectangle in screen coordinates.
BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr || placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT))
        return FALSE;
    // In the normal state the saved rectangle is refreshed from SDL; otherwise the last saved one
    // is returned.
    if (!window->maximized && !window->minimized && !window->fullScreen)
        window->normalRect = ClientRectOnScreen(*window);
    placement->flags = 0;
    // Minimised is tested first because a window minimised from the maximised state has both flags
    // set.
    placement->showCmd = window->minimized ? SW_SHOWMINIMIZED : window->maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition = window->normalRect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement)
{
    HWND__* window = WindowTable::Find(handle);
    if (window == nullptr || placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT))
        return FALSE;
    // The window returns to its normal state first, so that the position and size below apply to
    // the restored window and not to a maximised or full-screen one.
    LeaveFullScreenAndRestore(*window);
    const RECT& rect = placement->rcNormalPosition;
    SDL_SetWindowPosition(window->sdl.get(), rect.left, rect.top);
    SDL_SetWindowSize(window->sdl.get(), std::max<int>(rect.right - rect.left, 1),
                      std::max<int>(rect.bottom - rect.top, 1));
    window->normalRect = rect;
    // Maximising or minimising comes after the normal rectangle is set; any other command leaves
    // the window restored.
    if (placement->showCmd == SW_SHOWMAXIMIZED)
    {
        SDL_MaximizeWindow(window->sdl.get());
        window->maximized = true;
    }
    else if (placement->showCmd == SW_SHOWMINIMIZED)
    {
        SDL_MinimizeWindow(window->sdl.get());
        window->minimized = true;
    }
    ReportCurrentSize(handle);
    return TRUE;
}
