/*
 * Creates the native window, routes its messages back into the object and runs one frame after
 * each drained queue. A pointer in the window's user data links the two: the static procedure
 * looks it up and passes messages to HandleMessage, which updates the cached client size, scale
 * and activation. WM_DESTROY sets the handle to null, and several methods test for that before
 * touching the window. Cursor confinement is a wanted state, applied again when the window moves,
 * resizes or changes activation. Images become icons and cursors through one shared conversion.
 */
#include "engine/platform/Win32Window.h"

#include "engine/base/Exception.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/input/Win32RawManager.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace Corvane::Platform
{
namespace
{
constexpr LPCWSTR DirectXClassName = u"Win32DirectXWindow";
constexpr LPCWSTR OpenGlClassName = u"Win32OpenGLWindow";

// Windows refuses to register the same class name twice in a process. Each flag is set only after
// success, so a failed registration can be tried again.
bool directXClassRegistered = false;
bool openGlClassRegistered = false;

// Exact in binary32: 144 DPI gives 1.5.
float DpiScale(UINT dpi)
{
    return static_cast<float>(dpi) * std::bit_cast<float>(0x3C2AAAABu);
}

bool RegisterWindowClass(LPCWSTR name, UINT style, HBRUSH background, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

HWND CreateNativeWindow(LPCWSTR className, const std::string& title, int32_t left, int32_t top, int32_t width,
                        int32_t height, bool visible)
{
    std::u16string wideTitle = Utf8ToUtf16(title);
    DWORD style = WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0);
    // Messages sent during this call, even the sizing and activation of a visible window, find no
    // user data yet and get default handling.
    HWND window = CreateWindowExW(0, className, wideTitle.c_str(), style, left, top, width, height, nullptr, nullptr,
                                  nullptr, nullptr);
    if (window == nullptr)
        Exception::ExceptionWithCause("Can't create game window",
                                      new Exception("Can't create window", Exception::SystemError()));
    return window;
}

// The image's first mip as a bottom-up BGRA bitmap, refused unless its pixels are all there.
HICON CreateIconFromImage(const Graphics::RawTextureData& image, bool isIcon, int32_t hotSpotX, int32_t hotSpotY)
{
    if (!Graphics::PixelFormat::IsWindowImageFormat(image.GetPixelFormat()))
        throw new Exception(isIcon ? "Win32 window icon must be RGBA" : "Win32 window cursor must be RGB");
    int32_t width = image.GetWidth();
    int32_t height = image.GetHeight();
    ptr<File> pixels = image.GetPixels();
    uint64_t offset = static_cast<uint32_t>(image.GetMipOffset(0));
    // This can't wrap in 64 bits: two sides of 2^31 - 1 need 2^64 - 2^34 + 4 bytes, which leaves
    // room for any 32-bit offset. A 32 by 32 image needs 4096.
    uint64_t needed = static_cast<uint64_t>(width > 0 ? width : 0) * static_cast<uint64_t>(height > 0 ? height : 0) * 4;
    if (width < 1 || height < 1 || pixels == nullptr || offset + needed > pixels->GetSize())
        throw new Exception("Can't create bitmaps");
    auto source = static_cast<const uint8_t*>(pixels->GetData()) + offset;

    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = width;
    header.bV5Height = height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    // In little-endian 32-bit pixels these masks put blue in byte 0, green in 1, red in 2 and
    // alpha in 3, hence the swap of bytes 0 and 2 in the loop.
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    std::vector<uint8_t> bits(needed);
    size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int32_t row = 0; row < height; ++row)
    {
        const uint8_t* from = source + static_cast<size_t>(row) * rowBytes;
        // The positive height in the header means bottom-up rows, so row 0 of a 32-row image lands
        // in row 31.
        uint8_t* to = bits.data() + static_cast<size_t>(height - 1 - row) * rowBytes;
        for (size_t pixel = 0; pixel < rowBytes; pixel += 4)
        {
            to[pixel + 0] = from[pixel + 2];
            to[pixel + 1] = from[pixel + 1];
            to[pixel + 2] = from[pixel + 0];
            to[pixel + 3] = from[pixel + 3];
        }
    }

    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBitmap(screen, reinterpret_cast<const BITMAPINFOHEADER*>(&header), CBM_INIT, bits.data(),
                                    reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // CreateIconIndirect needs a mask bitmap even when there is a colour one.
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    if (colour == nullptr || mask == nullptr)
    {
        if (colour != nullptr)
            DeleteObject(colour);
        if (mask != nullptr)
            DeleteObject(mask);
        throw new Exception("Can't create bitmaps");
    }
    ICONINFO info{};
    // HICON and HCURSOR are the same type, so this flag decides which of the two is made. Only a
    // cursor uses the hot spot.
    info.fIcon = isIcon ? TRUE : FALSE;
    info.xHotspot = isIcon ? 0 : static_cast<DWORD>(hotSpotX);
    info.yHotspot = isIcon ? 0 : static_cast<DWORD>(hotSpotY);
    info.hbmMask = mask;
    info.hbmColor = colour;
    HICON result = CreateIconIndirect(&info);
    // The icon gets its own copies of both bitmaps, so these are deleted whether or not it could
    // be made.
    DeleteObject(mask);
    DeleteObject(colour);
    if (result == nullptr)
        throw new Exception(isIcon ? "Can't create icon" : "Can't create cursor");
    return result;
}
} // namespace

Win32Window::Win32Icon::~Win32Icon()
{
    DestroyIcon(handle);
}

Win32Window::Win32Cursor::~Win32Cursor()
{
    DestroyCursor(handle);
}

ptr<Win32Window> Win32Window::CreateForDirectX(const std::string& title, int32_t left, int32_t top, int32_t width,
                                               int32_t height)
{
    if (!directXClassRegistered)
    {
        // The black brush fills the client area until something is drawn there.
        if (!RegisterWindowClass(DirectXClassName, CS_DBLCLKS, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                                 &Win32Window::WindowProcedure))
            throw new Exception("Can't register window class for DirectX", Exception::SystemError());
        directXClassRegistered = true;
    }
    return ptr<Win32Window>(new Win32Window(CreateNativeWindow(DirectXClassName, title, left, top, width, height, true)));
}

ptr<Win32Window> Win32Window::CreateForOpenGL(const std::string& title, int32_t left, int32_t top, int32_t width,
                                              int32_t height, bool visible)
{
    try
    {
        if (!openGlClassRegistered)
        {
            // CS_OWNDC gives the window one private device context for its whole life, so the one
            // fetched below can be kept. Without a brush the system doesn't erase the background.
            if (!RegisterWindowClass(OpenGlClassName, CS_OWNDC | CS_DBLCLKS, nullptr, &Win32Window::WindowProcedure))
                throw new Exception("Can't register window class", Exception::SystemError());
            openGlClassRegistered = true;
        }
        ptr<Win32Window> window(
            new Win32Window(CreateNativeWindow(OpenGlClassName, title, left, top, width, height, visible)));
        window->deviceContext = ::GetDC(window->handle);
        if (window->deviceContext == nullptr)
            throw new Exception("Can't get window's HDC", Exception::SystemError());
        // Depth and stencil bits stay zero, so the window's own buffers ask for none.
        PIXELFORMATDESCRIPTOR descriptor{};
        descriptor.nSize = 40;
        descriptor.nVersion = 1;
        descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        descriptor.iPixelType = PFD_TYPE_RGBA;
        descriptor.cColorBits = 24;
        int format = ChoosePixelFormat(window->deviceContext, &descriptor);
        if (format == 0)
            throw new Exception("Can't choose pixel format", Exception::SystemError());
        // A window's pixel format can be set only once, and it must be in place before an OpenGL
        // context is created for the window.
        if (!SetPixelFormat(window->deviceContext, format, &descriptor))
            throw new Exception("Can't set pixel format", Exception::SystemError());
        return window;
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create window for OpenGL", error);
    }
}

Win32Window::Win32Window(HWND handle) : handle(handle)
{
    // From here on messages reach HandleMessage. Those sent during creation did not, so the client
    // size is read directly instead of waiting for WM_SIZE.
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    RECT client{};
    GetClientRect(handle, &client);
    clientWidth = client.right - client.left;
    clientHeight = client.bottom - client.top;

    using GetDpiForWindowFunction = UINT (*)(HWND);
    HMODULE user32 = LoadLibraryW(u"user32.dll");
    // Looked up at run time because older Windows versions lack this function, and a static import
    // would stop the program from starting there. The fallback reads the horizontal DPI from the
    // device context.
    FARPROC getDpi = user32 != nullptr ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
    UINT dpi = 0;
    if (getDpi != nullptr)
    {
        dpi = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(getDpi))(handle);
    }
    else
    {
        HDC dc = ::GetDC(handle);
        dpi = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
        ReleaseDC(handle, dc);
    }
    dpiScale = DpiScale(dpi);
}

Win32Window::~Win32Window()
{
    // A null handle means the window is already destroyed, and its device context went with it.
    if (deviceContext != nullptr && handle != nullptr)
        ReleaseDC(handle, deviceContext);
    if (handle != nullptr)
    {
        // With the link cleared, the WM_DESTROY sent by DestroyWindow gets default handling
        // instead of reaching an object being destroyed. HandleMessage then doesn't run, so the
        // cursor has to be freed here and no quit message is posted.
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        ClipCursor(nullptr);
        DestroyWindow(handle);
    }
}

void Win32Window::SetInputManager(ptr<Input::Win32RawManager> manager)
{
    inputManager = manager;
}

void Win32Window::SetTitle(const std::string& title)
{
    if (handle != nullptr)
        SetWindowTextW(handle, Utf8ToUtf16(title).c_str());
}

void Win32Window::Close()
{
    // DestroyWindow sends WM_DESTROY before it returns; HandleMessage answers by setting handle to
    // null, which makes a second call do nothing.
    if (handle != nullptr)
        DestroyWindow(handle);
}

void Win32Window::SetFullScreen(bool on)
{
    // This test also ensures that leaving full screen finds the placement saved on entering it.
    if (on == fullScreen || handle == nullptr)
        return;
    DWORD style = static_cast<DWORD>(GetWindowLongW(handle, GWL_STYLE));
    if (on)
    {
        savedPlacement = WINDOWPLACEMENT{};
        savedPlacement.length = sizeof(savedPlacement);
        // Taken before the style changes, while position, size and maximised state are still the
        // ones to return to.
        GetWindowPlacement(handle, &savedPlacement);
        SetWindowLongW(handle, GWL_STYLE, static_cast<LONG>((style & ~WS_OVERLAPPEDWINDOW) | WS_POPUP));
        // Maximising an already maximised window wouldn't resize it, so it is restored first and
        // then fills the monitor without its frame.
        if (IsZoomed(handle))
            ShowWindowAsync(handle, SW_RESTORE);
        ShowWindowAsync(handle, SW_SHOWMAXIMIZED);
    }
    else
    {
        style &= ~(WS_POPUP | WS_OVERLAPPEDWINDOW);
        SetWindowLongW(handle, GWL_STYLE, static_cast<LONG>(style | WS_OVERLAPPEDWINDOW));
        SetWindowPlacement(handle, &savedPlacement);
    }
    fullScreen = on;
}

void Win32Window::SetMinimumClientSize(int32_t width, int32_t height)
{
    minimumClientWidth = width;
    minimumClientHeight = height;
    // In full screen the values are only stored; WM_GETMINMAXINFO uses them at a later sizing.
    if (handle == nullptr || fullScreen)
        return;
    RECT outer{};
    // Outer sizes are compared with client sizes here, so the request can fall short by the frame;
    // the answer to WM_GETMINMAXINFO makes up the difference.
    GetWindowRect(handle, &outer);
    // Sizing asks the window for its limits again.
    SetWindowPos(handle, nullptr, 0, 0, std::max<int32_t>(outer.right - outer.left, width),
                 std::max<int32_t>(outer.bottom - outer.top, height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height)
{
    RECT rect{};
    GetWindowRect(handle, &rect);
    left = rect.left;
    top = rect.top;
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

void Win32Window::Run(Handler* handler)
{
    // Keeps the handler alive while the loop runs and lets go of it on return or exception.
    ptr<Handler> held(handler);
    runningLoop = true;
    try
    {
        while (Do(held.get()))
        {
        }
    }
    catch (...)
    {
        // If this stayed true, destroying the window later would post a WM_QUIT that could end
        // another loop on the same thread.
        runningLoop = false;
        throw;
    }
    runningLoop = false;
}

bool Win32Window::Do(Handler* handler)
{
    MSG message{};
    // PeekMessageW doesn't wait, so frames continue when the queue is empty. The null window takes
    // the messages of all windows on this thread.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        if (message.message == WM_QUIT)
            return false;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Runs after the whole queue and before the handler, so the frame sees the input that arrived
    // in this turn.
    if (inputManager != nullptr)
        inputManager->Update();
    handler->Fire();
    return true;
}

void Win32Window::SetCursorPosition(int32_t x, int32_t y)
{
    POINT point{x, y};
    ClientToScreen(handle, &point);
    SetCursorPos(point.x, point.y);
}

ptr<Window::Icon> Win32Window::CreateIcon(const Graphics::RawTextureData& image)
{
    try
    {
        return ptr<Icon>(new Win32Icon(CreateIconFromImage(image, true, 0, 0)));
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create Win32 icon", error);
    }
}

void Win32Window::SetIcon(ptr<Icon> newIcon)
{
    auto win32Icon = newIcon.DynamicCast<Win32Icon>();
    HICON iconHandle = win32Icon != nullptr ? win32Icon->GetHandle() : nullptr;
    SendMessageW(handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(iconHandle));
    SendMessageW(handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(iconHandle));
    // WM_SETICON doesn't copy the icon, so this reference has to keep it alive. It is replaced
    // last, which leaves the old icon valid until the window has the new one.
    icon = newIcon;
}

ptr<Window::Cursor> Win32Window::CreateCursor(const Graphics::RawTextureData& image, int32_t hotSpotX, int32_t hotSpotY)
{
    try
    {
        return ptr<Cursor>(new Win32Cursor(CreateIconFromImage(image, false, hotSpotX, hotSpotY)));
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create Win32 cursor", error);
    }
}

void Win32Window::SetCursor(ptr<Cursor> newCursor)
{
    cursor = newCursor;
    auto win32Cursor = cursor.DynamicCast<Win32Cursor>();
    if (win32Cursor != nullptr)
        ::SetCursor(win32Cursor->GetHandle());
}

void Win32Window::UpdateCursorClip()
{
    // ClipCursor takes a fixed rectangle in screen coordinates, so it must be set again after a
    // move or resize. An 800 by 600 client area at (108, 131) gives (108, 131, 908, 731).
    if (clipCursor && active && handle != nullptr)
    {
        RECT client{};
        GetClientRect(handle, &client);
        POINT topLeft{client.left, client.top};
        POINT bottomRight{client.right, client.bottom};
        ClientToScreen(handle, &topLeft);
        ClientToScreen(handle, &bottomRight);
        RECT screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        ClipCursor(&screen);
    }
    else
    {
        ClipCursor(nullptr);
    }
}

void Win32Window::UpdateCursorVisible()
{
    bool hidden = !cursorVisible;
    // ShowCursor moves a counter instead of setting a state: two hides in a row would need two
    // shows. Calling it only on a change keeps the calls paired.
    if (hidden == cursorHidden)
        return;
    ShowCursor(cursorVisible ? TRUE : FALSE);
    cursorHidden = hidden;
}

LRESULT Win32Window::WindowProcedure(HWND window, UINT message, WPARAM first, LPARAM second)
{
    auto self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Null until the constructor has stored the link, and again once the destructor has cleared
    // it.
    if (self == nullptr)
        return DefWindowProcW(window, message, first, second);
    return self->HandleMessage(message, first, second);
}

LRESULT Win32Window::HandleMessage(UINT message, WPARAM first, LPARAM second)
{
    // Kept in a local because handle turns null if the window is destroyed while this message is
    // being handled.
    HWND window = handle;
    // The input manager looks first, and a message it claims never reaches the switch.
    if (inputManager != nullptr && inputManager->ProcessWindowMessage(message, first, second))
        return 0;
    switch (message)
    {
    case WM_DESTROY:
        handle = nullptr;
        ClipCursor(nullptr);
        if (runningLoop)
            PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        // The low word is the width and the high word the height. Minimising reports 0 by 0, and
        // the presenter is given that size too.
        clientWidth = LOWORD(second);
        clientHeight = HIWORD(second);
        if (presenter != nullptr)
            presenter->Resize(clientWidth, clientHeight);
        UpdateCursorClip();
        return 0;
    case WM_MOVE:
        UpdateCursorClip();
        return 0;
    case WM_GETMINMAXINFO: {
        // The limits are of the outer window: the client minimum with the frame around it.
        RECT outer{};
        RECT client{};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        auto limits = reinterpret_cast<MINMAXINFO*>(second);
        // The frame is the outer size less the client size. An outer 816 by 639 around 800 by 600
        // leaves 16 by 39, so a minimum of 1024 by 768 becomes 1040 by 807.
        limits->ptMinTrackSize.x = minimumClientWidth + (outer.right - outer.left) - client.right;
        limits->ptMinTrackSize.y = minimumClientHeight + (outer.bottom - outer.top) - client.bottom;
        return 0;
    }
    case WM_ACTIVATE:
        // The high word tells whether the window is minimised, so only the low word is compared.
        active = LOWORD(first) == WA_ACTIVE || LOWORD(first) == WA_CLICKACTIVE;
        UpdateCursorClip();
        UpdateCursorVisible();
        // Keys released while another window has the focus may not be reported here and would
        // otherwise seem held.
        if (!active && inputManager != nullptr)
            inputManager->RequestReleaseAll();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_SETCURSOR:
        // Elsewhere the default handling keeps the resize arrows on the frame; with no cursor set
        // it shows the class arrow.
        if (LOWORD(second) == HTCLIENT && cursor != nullptr)
        {
            SetCursor(cursor);
            return 0;
        }
        break;
    // The system uses the low four bits of the command itself, so they are masked off before the
    // comparison.
    case WM_SYSCOMMAND:
        // The window menu from the keyboard (Alt, F10) would take the keys away from the game.
        if ((first & 0xFFF0) == SC_KEYMENU && second < 0x10000)
            return 0;
        break;
    case WM_DPICHANGED: {
        // Set before SetWindowPos, which sends WM_SIZE before returning, so the new scale is in
        // place when the presenter is resized.
        dpiScale = DpiScale(LOWORD(first));
        auto suggested = reinterpret_cast<const RECT*>(second);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOACTIVATE | SWP_NOZORDER);
        break;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, first, second);
}
} // namespace Corvane::Platform
