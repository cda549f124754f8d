/*
 * Shows the rendered frames of a window through WGL and switches the display mode of the monitor
 * it stands on. The constructor registers the presenter with the window, and the destructor undoes
 * the links. A swap interval is merely noted when set and reaches the driver in the next Present.
 */
#include "engine/graphics/gl/WglPresenter.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlFrameBuffer.h"
#include "engine/graphics/gl/Win32MonitorMode.h"
#include "engine/platform/Win32Window.h"

#include <GL/wglew.h>

namespace Corvane::Graphics
{
WglPresenter::WglPresenter(const ptr<GlDevice>& device, const ptr<GlFrameBuffer>& frameBuffer, HDC deviceContext,
                           const ptr<Platform::Win32Window>& window)
    : device(device), frameBuffer(frameBuffer), deviceContext(deviceContext), window(window),
      width(window->GetClientWidth()), height(window->GetClientHeight())
{
    window->SetPresenter(this);
}

WglPresenter::~WglPresenter()
{
    // Members are released after this body, so window, frame buffer and device can still be told
    // here that the presenter is going.
    window->SetPresenter(nullptr);
    frameBuffer->SetPresenter(nullptr);
    device->ForgetPresenter(this);
}

ptr<Device> WglPresenter::GetDevice()
{
    return device;
}

ptr<FrameBuffer> WglPresenter::GetFrameBuffer()
{
    return frameBuffer;
}

void WglPresenter::SetMode(const ptr<MonitorMode>& mode)
{
    if (mode == nullptr)
        return;
    try
    {
        ChangeMode(mode);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't set mode for WGL presenter", error);
    }
}

void WglPresenter::ChangeMode(const ptr<MonitorMode>& mode)
{
    auto* win32Mode = dynamic_cast<Win32MonitorMode*>(mode.get());
    if (win32Mode == nullptr)
        throw new Exception("Only Win32 monitor mode allowed");
    // A window that lies on no monitor falls back to the primary one, so the mode change lands
    // there.
    HMONITOR monitor = MonitorFromWindow(window->GetHandle(), MONITOR_DEFAULTTOPRIMARY);
    if (monitor == nullptr)
        throw new Exception("Can't get window monitor");
    MONITORINFOEXW info{};
    // The size tells GetMonitorInfoW that szDevice is wanted too: 40 bytes of MONITORINFO plus 32
    // wide characters of 2 bytes make 104.
    info.cbSize = 104;
    if (!GetMonitorInfoW(monitor, &info))
        throw new Exception("Can't get monitor info");
    // A copy, because the call takes a non-const record; CDS_FULLSCREEN makes the change
    // temporary.
    DEVMODEW record = win32Mode->GetRecord();
    if (ChangeDisplaySettingsExW(info.szDevice, &record, nullptr, CDS_FULLSCREEN, nullptr) != DISP_CHANGE_SUCCESSFUL)
        throw new Exception("Can't change display settings");
}

void WglPresenter::Present()
{
    // The fields start as -1 and 1, so the first Present applies the default interval. The call
    // acts on the current context, which must therefore be bound by now.
    if (wantedSwapInterval != appliedSwapInterval)
    {
        if (WGLEW_EXT_swap_control)
            wglSwapIntervalEXT(wantedSwapInterval);
        appliedSwapInterval = wantedSwapInterval;
    }
    SwapBuffers(deviceContext);
}

void WglPresenter::Resize(int32_t newWidth, int32_t newHeight)
{
    width = newWidth;
    height = newHeight;
}
} // namespace Corvane::Graphics
