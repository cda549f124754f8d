#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Presenter.h"

#include <windows.h>

#include <cstdint>

namespace Corvane::Platform
{
class Win32Window;
} // namespace Corvane::Platform

namespace Corvane::Graphics
{
class GlDevice;
class GlFrameBuffer;

// The game window's presenter: swaps its buffers with the wanted vertical-sync interval.
class WglPresenter : public Presenter
{
public:
    // Records itself in the window and takes the window's client size.
    WglPresenter(const ptr<GlDevice>& device, const ptr<GlFrameBuffer>& frameBuffer, HDC deviceContext,
                 const ptr<Platform::Win32Window>& window);
    ~WglPresenter() override;

    ptr<Device> GetDevice() override;
    int32_t GetWidth() override { return width; }
    int32_t GetHeight() override { return height; }
    ptr<FrameBuffer> GetFrameBuffer() override;
    // Raises "Can't set mode for WGL presenter" around the failure; none changes nothing.
    void SetMode(const ptr<MonitorMode>& mode) override;
    void SetSwapInterval(int32_t interval) override { wantedSwapInterval = interval; }
    // Applies a changed swap interval, then swaps.
    void Present() override;
    void Resize(int32_t newWidth, int32_t newHeight) override;

    HDC GetDeviceContext() const { return deviceContext; }

private:
    void ChangeMode(const ptr<MonitorMode>& mode);

    ptr<GlDevice> device;
    ptr<GlFrameBuffer> frameBuffer;
    HDC deviceContext;
    ptr<Platform::Win32Window> window;
    int32_t width;
    int32_t height;
    int32_t appliedSwapInterval = -1;
    int32_t wantedSwapInterval = 1;
};
} // namespace Corvane::Graphics
