/*
 * Describes one display output: its identity, its modes, its place on the desktop and windows
 * centred on it. Names and the monitor handle come from the stored description, and the mode list
 * is cached after the first successful query. The rectangle is asked of Windows on each call, so
 * centring follows changes to the desktop layout.
 */
#include "engine/graphics/dx11/DxgiMonitor.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/DxgiMonitorMode.h"
#include "engine/platform/Win32Window.h"

#include <cstdio>

namespace Corvane::Graphics
{
namespace
{
// The mode a size asks for: any refresh rate, 32-bit colour, ordering and scaling unspecified.
DXGI_MODE_DESC WindowMode(int32_t width, int32_t height)
{
    return {UINT(width), UINT(height), {0, 0}, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED,
            DXGI_MODE_SCALING_UNSPECIFIED};
}
} // namespace

DxgiMonitor::DxgiMonitor(const ComPointer<IDXGIOutput>& output) : output(output)
{
    WrapFailures("Can't create DXGI monitor", [this] { CheckResult(this->output->GetDesc(&desc), "Can't get desc"); });
}

std::string DxgiMonitor::GetId()
{
    // A pointer of the 32-bit system the form was made for: the low 32 bits.
    char text[9];
    // Eight digits and the terminator fill the nine characters exactly. A handle of 0x10001
    // becomes "00010001".
    std::snprintf(text, sizeof(text), "%08X", uint32_t(reinterpret_cast<uintptr_t>(desc.Monitor)));
    return text;
}

std::string DxgiMonitor::GetName()
{
    return Utf16ToUtf8(desc.DeviceName);
}

const std::vector<ptr<MonitorMode>>& DxgiMonitor::GetModes()
{
    if (modesListed)
        return modes;
    WrapFailures("Can't get modes of DXGI monitor", [this] {
        UINT count = 0;
        // With a null array DXGI only reports the count, which sizes the buffer for the second
        // call. The flags are 0, so neither interlaced nor scaled modes are asked for specially.
        CheckResult(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, 0, &count, nullptr), "Can't get modes count");
        std::vector<DXGI_MODE_DESC> descs(count);
        CheckResult(output->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, 0, &count, descs.data()), "Can't get modes");
        // The second answer may list fewer modes than the first.
        descs.resize(count);
        std::vector<ptr<MonitorMode>> listed;
        for (const DXGI_MODE_DESC& mode : descs)
            listed.push_back(new DxgiMonitorMode(mode));
        modes = std::move(listed);
        modesListed = true;
    });
    return modes;
}

ptr<MonitorMode> DxgiMonitor::TryCreateMode(int32_t width, int32_t height)
{
    return WrapFailures("Can't create DXGI mode", [&]() -> ptr<MonitorMode> {
        DXGI_MODE_DESC wanted = WindowMode(width, height);
        DXGI_MODE_DESC closest{};
        // Failure to find a match gives null instead of an exception, so callers must check. On
        // success the mode is the closest one supported, and its size can differ from the size
        // asked for.
        if (FAILED(output->FindClosestMatchingMode(&wanted, &closest, nullptr)))
            return nullptr;
        return new DxgiMonitorMode(closest);
    });
}

void DxgiMonitor::CenterIn(const Rect& rect, int32_t width, int32_t height, int32_t& left, int32_t& top)
{
    // Adding the left edge back places the window on monitors that do not start at 0: a width of
    // 800 between 1920 and 3840 gives (3840 - 800 - 1920) / 2 + 1920 = 2480. A window wider than
    // the rectangle starts to the left of it.
    left = (rect.right - width - rect.left) / 2 + rect.left;
    top = (rect.bottom - height - rect.top) / 2 + rect.top;
}

ptr<Platform::Window> DxgiMonitor::CreateWindowCentered(const std::string& title, int32_t width, int32_t height)
{
    return WrapFailures("Can't create window centered in DXGI monitor", [&]() -> ptr<Platform::Window> {
        int32_t left = 0;
        int32_t top = 0;
        CenterIn(GetRect(), width, height, left, top);
        return Platform::Win32Window::CreateForDirectX(title, left, top, width, height);
    });
}

Monitor::Rect DxgiMonitor::GetRect()
{
    return WrapFailures("Can't get DXGI monitor rect", [this] {
        MONITORINFO info{};
        // GetMonitorInfoW needs the structure size set before the call; it is 40 bytes, two
        // 16-byte rectangles and two 4-byte fields.
        info.cbSize = 40;
        if (!GetMonitorInfoW(desc.Monitor, &info))
            throw new Exception("Can't get monitor info");
        // This is the whole monitor, not the work area, so centring ignores the taskbar.
        return Rect{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
    });
}
} // namespace Corvane::Graphics
