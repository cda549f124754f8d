/*
 * Creates the game's window and controls its cursor, icon and full-screen mode. Visibility,
 * clipping, the minimum size and the icon go through Native() and are skipped when the window is
 * not a Win32Window; cursor images, full screen and closing use the general window interface. The
 * constructor makes the window first, because every later step, loading the cursors included,
 * works on it.
 */
#include "app/AppWindow.h"

#include "account/UserSettings.h"
#include "app/ProgramResources.h"
#include "app/Version.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "engine/base/FileInputStream.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/platform/Win32Window.h"

namespace Vermora
{
namespace
{
constexpr int32_t WindowLeft = 100;
constexpr int32_t WindowTop = 100;
constexpr int32_t WindowWidth = 1024;
constexpr int32_t WindowHeight = 650;
// The smallest client area at which every screen fits.
constexpr int32_t MinimumWidth = 800;
constexpr int32_t MinimumHeight = 600;
} // namespace

AppWindow::AppWindow(Corvane::Graphics::Adapter* adapter, GameFiles& files, const UserSettings& settings)
{
    std::string title = std::string(ProgramName) + " " + ProgramVersion;
    if (adapter != nullptr)
        window = adapter->CreateOptimizedWindow(title, WindowLeft, WindowTop, WindowWidth, WindowHeight);
    else
        window = Corvane::Platform::Win32Window::CreateForOpenGL(title, WindowLeft, WindowTop, WindowWidth,
                                                                 WindowHeight, true);
    if (Corvane::Platform::Win32Window* native = Native())
        native->SetMinimumClientSize(MinimumWidth, MinimumHeight);
    SetProgramIcon();
    // A data set without cursors keeps the system's; with the first, the second is required too.
    if (files.Exists("Cursors/cursor.png"))
    {
        normalCursor = LoadCursor(files, "Cursors/cursor.png");
        selectedCursor = LoadCursor(files, "Cursors/cursor_sel.png");
        window->SetCursor(normalCursor);
    }
    else
        LogMessage("No cursors in the data set; the system cursor is used");
    // The game starts with the cursor captured; ReleaseCursor reverses both states.
    WantCursor(false, true);
    // The setting stores the opposite sense: windowed = true gives fullscreen = false.
    SetFullScreen(!settings.video.windowed);
}

AppWindow::~AppWindow()
{
    // The window goes first, while this object still holds the cursors it may be using. Left to
    // the members' own order, the cursors would be released before it.
    window = nullptr;
    normalCursor = nullptr;
    selectedCursor = nullptr;
}

HWND AppWindow::GetHandle() const
{
    Corvane::Platform::Win32Window* native = Native();
    return native != nullptr ? native->GetHandle() : nullptr;
}

void AppWindow::ReleaseCursor()
{
    WantCursor(true, false);
}

void AppWindow::CaptureCursor()
{
    WantCursor(false, true);
}

void AppWindow::ShowSelectionCursor(bool selected)
{
    // The constructor loads both cursors or neither, so testing one is enough. Without them the
    // system cursor stays in place.
    if (normalCursor != nullptr)
        window->SetCursor(selected ? selectedCursor : normalCursor);
}

void AppWindow::SetFullScreen(bool on)
{
    // The flag is what IsFullScreen answers, so it has to change together with the window.
    fullscreen = on;
    window->SetFullScreen(on);
}

void AppWindow::SetProgramIcon()
{
    HWND handle = GetHandle();
    if (handle == nullptr)
        return;
    // LoadIconW returns a shared icon, which must not be destroyed; the same handle serves both
    // sizes.
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconResource));
    SendMessageW(handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

Corvane::ptr<Corvane::Platform::Window::Cursor> AppWindow::LoadCursor(GameFiles& files, const std::string& name)
{
    // Kept in a named local so that the file outlives the decoding below.
    LoadedFile file = files.Load(name);
    Corvane::ptr<Corvane::Graphics::RawTextureData> image =
        Corvane::Graphics::RawTextureData::Deserialize(new Corvane::FileInputStream(file.GetFile()));
    return window->CreateCursor(*image, 0, 0);
}

Corvane::Platform::Win32Window* AppWindow::Native() const
{
    // Null both for another kind of window and for no window at all; callers must test the result.
    return dynamic_cast<Corvane::Platform::Win32Window*>(window.get());
}

void AppWindow::WantCursor(bool visible, bool clipped)
{
    Corvane::Platform::Win32Window* native = Native();
    if (native == nullptr)
        return;
    // Each state is compared first, so repeating a request costs nothing: a second CaptureCursor
    // in a row updates neither. The field is set before its update call, which takes no argument.
    if (native->cursorVisible != visible)
    {
        native->cursorVisible = visible;
        native->UpdateCursorVisible();
    }
    if (native->clipCursor != clipped)
    {
        native->clipCursor = clipped;
        native->UpdateCursorClip();
    }
}

void AppWindow::Close()
{
    window->Close();
}
} // namespace Vermora
