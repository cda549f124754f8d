/*
 * Presents one display device record as an adapter and lists its monitors on the first request.
 * The list is then kept, so monitors attached later don't show up in it.
 */
#include "engine/graphics/gl/Win32Adapter.h"

#include "engine/graphics/gl/Win32Monitor.h"
#include "engine/graphics/gl/Win32RecordText.h"
#include "engine/platform/Win32Window.h"

namespace Corvane::Graphics
{
Win32Adapter::Win32Adapter(const DISPLAY_DEVICEW& record)
    : record(record), id(RecordText(record.DeviceName)), name(RecordText(record.DeviceString))
{
}

const std::vector<ptr<Monitor>>& Win32Adapter::GetMonitors()
{
    // A flag and not an empty list marks the work as done, so an adapter without monitors isn't
    // asked again.
    if (!monitorsEnumerated)
    {
        DISPLAY_DEVICEW monitor{};
        // The byte size of DISPLAY_DEVICEW, which the system checks; it is set again after the
        // record is cleared for the next round.
        monitor.cb = 840;
        for (DWORD i = 0; EnumDisplayDevicesW(record.DeviceName, i, &monitor, EDD_GET_DEVICE_INTERFACE_NAME); ++i)
        {
            monitors.push_back(new Win32Monitor(monitor));
            monitor = DISPLAY_DEVICEW{};
            monitor.cb = 840;
        }
        monitorsEnumerated = true;
    }
    return monitors;
}

ptr<Platform::Window> Win32Adapter::CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top,
                                                          int32_t width, int32_t height)
{
    return Platform::Win32Window::CreateForOpenGL(title, left, top, width, height, true);
}
} // namespace Corvane::Graphics
