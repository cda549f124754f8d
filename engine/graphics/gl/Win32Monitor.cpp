/*
 * Presents one monitor record, lists its display modes on first request and opens windows centred
 * on the screen. CreateWindowCentered takes the rectangle from GetRect, has CenterIn work out the
 * corner and passes that to the window.
 */
#include "engine/graphics/gl/Win32Monitor.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/Win32MonitorMode.h"
#include "engine/graphics/gl/Win32RecordText.h"
#include "engine/platform/Win32Window.h"

namespace Corvane::Graphics
{
Win32Monitor::Win32Monitor(const DISPLAY_DEVICEW& record)
    : record(record), id(RecordText(record.DeviceName)), name(RecordText(record.DeviceString))
{
}

const std::vector<ptr<MonitorMode>>& Win32Monitor::GetModes()
{
    if (!modesEnumerated)
    {
        DEVMODEW mode{};
        // The byte size of DEVMODEW, needed before each call, hence its return after the clearing
        // below.
        mode.dmSize = 220;
        for (DWORD i = 0; EnumDisplaySettingsExW(record.DeviceName, i, &mode, 0); ++i)
        {
            modes.push_back(new Win32MonitorMode(mode));
            mode = DEVMODEW{};
            mode.dmSize = 220;
        }
        // Set even if no mode was found, so the system is asked once.
        modesEnumerated = true;
    }
    return modes;
}

ptr<MonitorMode> Win32Monitor::TryCreateMode(int32_t /*width*/, int32_t /*height*/)
{
    return nullptr;
}

void Win32Monitor::CenterIn(const Rect& rect, int32_t width, int32_t height, int32_t& left, int32_t& top)
{
    // Half the spare space goes before the window: 800 wide in 0 to 1920 gives (1920 - 800 - 0) /
    // 2 + 0 = 560. A window wider than the rectangle starts outside it: 2000 gives -40.
    left = (rect.right - width - rect.left) / 2 + rect.left;
    top = (rect.bottom - height - rect.top) / 2 + rect.top;
}

ptr<Platform::Window> Win32Monitor::CreateWindowCentered(const std::string& title, int32_t width, int32_t height)
{
    try
    {
        int32_t left = 0;
        int32_t top = 0;
        CenterIn(GetRect(), width, height, left, top);
        return Platform::Win32Window::CreateForOpenGL(title, left, top, width, height, true);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create window centered in Win32 monitor", error);
    }
}

Monitor::Rect Win32Monitor::GetRect()
{
    Rect rect;
    rect.right = GetSystemMetrics(SM_CXSCREEN);
    rect.bottom = GetSystemMetrics(SM_CYSCREEN);
    return rect;
}
} // namespace Corvane::Graphics
