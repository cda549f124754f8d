#pragma once

#include "engine/platform/Window.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace Corvane::Graphics
{
class Presenter;
} // namespace Corvane::Graphics

namespace Corvane::Input
{
class Win32RawManager;
} // namespace Corvane::Input

namespace Corvane::Platform
{
// The game's Windows window and the message loop that drives every frame.
class Win32Window : public Window
{
public:
    class Win32Icon : public Icon
    {
    public:
        explicit Win32Icon(HICON handle) : handle(handle) {}
        ~Win32Icon() override;
        HICON GetHandle() const { return handle; }

    private:
        HICON handle;
    };

    class Win32Cursor : public Cursor
    {
    public:
        explicit Win32Cursor(HCURSOR handle) : handle(handle) {}
        ~Win32Cursor() override;
        HCURSOR GetHandle() const { return handle; }

    private:
        HCURSOR handle;
    };

    // A visible window of class "Win32DirectXWindow".
    static ptr<Win32Window> CreateForDirectX(const std::string& title, int32_t left, int32_t top, int32_t width,
                                             int32_t height);
    // A window of class "Win32OpenGLWindow" with its own device context and pixel format.
    static ptr<Win32Window> CreateForOpenGL(const std::string& title, int32_t left, int32_t top, int32_t width,
                                            int32_t height, bool visible);
    ~Win32Window() override;

    void SetTitle(const std::string& title) override;
    void Close() override;
    void SetFullScreen(bool on) override;
    float GetDPIScale() override { return dpiScale; }
    void GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) override;
    void Run(Handler* handler) override;
    void SetCursorPosition(int32_t x, int32_t y) override;
    ptr<Icon> CreateIcon(const Graphics::RawTextureData& image) override;
    void SetIcon(ptr<Icon> icon) override;
    ptr<Cursor> CreateCursor(const Graphics::RawTextureData& image, int32_t hotSpotX, int32_t hotSpotY) override;
    void SetCursor(ptr<Cursor> cursor) override;

    // Keeps the mouse in the client area while wanted and active; otherwise frees it.
    virtual void UpdateCursorClip();
    // Shows or hides the system cursor when the wanted visibility differs from the current one.
    virtual void UpdateCursorVisible();

    // One loop turn: drains the queue, updates the input and fires the handler; false once WM_QUIT came.
    bool Do(Handler* handler);
    void SetInputManager(ptr<Input::Win32RawManager> manager);
    // Set by the presenter that draws into this window, cleared before it goes.
    void SetPresenter(Graphics::Presenter* newPresenter) { presenter = newPresenter; }

    // The smallest client area the player can size the window to; a smaller window grows to it.
    void SetMinimumClientSize(int32_t width, int32_t height);

    HWND GetHandle() const { return handle; }
    HDC GetDeviceContext() const { return deviceContext; }
    int32_t GetClientWidth() const { return clientWidth; }
    int32_t GetClientHeight() const { return clientHeight; }
    bool IsActive() const { return active; }

    // Wanted states; the owner sets them and then calls UpdateCursorClip or UpdateCursorVisible.
    bool clipCursor = false;
    bool cursorVisible = true;

private:
    explicit Win32Window(HWND handle);

    static LRESULT WindowProcedure(HWND window, UINT message, WPARAM first, LPARAM second);
    LRESULT HandleMessage(UINT message, WPARAM first, LPARAM second);

    Graphics::Presenter* presenter = nullptr;
    HWND handle;
    HDC deviceContext = nullptr;
    bool active = true;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    int32_t minimumClientWidth = 0;
    int32_t minimumClientHeight = 0;
    float dpiScale = 1.0f;
    ptr<Input::Win32RawManager> inputManager;
    ptr<Icon> icon;
    bool cursorHidden = false;
    ptr<Cursor> cursor;
    bool fullScreen = false;
    WINDOWPLACEMENT savedPlacement{};
    // Only the window whose loop is running ends it when destroyed.
    bool runningLoop = false;
};
} // namespace Corvane::Platform
