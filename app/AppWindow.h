#pragma once

#include "engine/base/ptr.h"
#include "core/IMainWindow4Core.h"
#include "engine/platform/Window.h"
#include "input/IAppWindow4Input.h"

#include <windows.h>

#include <string>

namespace Corvane::Graphics
{
class Adapter;
} // namespace Corvane::Graphics

namespace Corvane::Platform
{
class Win32Window;
} // namespace Corvane::Platform

namespace Vermora
{
class GameFiles;
class UserSettings;

// The game's one window with its two cursors, windowed or full screen as the settings say.
class AppWindow : public UserInput::IAppWindow4Input, public Virevoru::IMainWindow4Core
{
public:
    // Without an adapter (no graphics backend built in) the window is made for OpenGL directly.
    AppWindow(Corvane::Graphics::Adapter* adapter, GameFiles& files, const UserSettings& settings);
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;
    ~AppWindow() override;

    Corvane::ptr<Corvane::Platform::Window> GetWindow() const { return window; }
    HWND GetHandle() const;
    // The system cursor shown and not clipped, or hidden and clipped to the client area.
    void ReleaseCursor() override;
    void CaptureCursor() override;
    void ShowSelectionCursor(bool selected) override;
    bool IsFullScreen() const override { return fullscreen; }
    void SetFullScreen(bool on) override;
    void Close() override;

    // True while the window is full screen; its users switch it together with Window::SetFullScreen.
    bool fullscreen = false;

private:
    // The program's icon resource as the window's big and small icon.
    void SetProgramIcon();
    Corvane::ptr<Corvane::Platform::Window::Cursor> LoadCursor(GameFiles& files, const std::string& name);
    Corvane::Platform::Win32Window* Native() const;
    void WantCursor(bool visible, bool clipped);

    Corvane::ptr<Corvane::Platform::Window> window;
    Corvane::ptr<Corvane::Platform::Window::Cursor> normalCursor;
    Corvane::ptr<Corvane::Platform::Window::Cursor> selectedCursor;
};
} // namespace Vermora
