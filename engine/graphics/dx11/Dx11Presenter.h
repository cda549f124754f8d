#pragma once

#include "engine/graphics/Presenter.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <dxgi.h>

namespace Corvane::Platform
{
class Win32Window;
class Window;
} // namespace Corvane::Platform

namespace Corvane::Graphics
{
class Dx11Device;
class Dx11FrameBuffer;
class Dx11RenderBuffer;
class DxgiMonitorMode;
class RenderBuffer;

// A Direct3D 11 presenter: the device and a frame buffer whose colour target 0 is the back buffer.
class Dx11Presenter : public Presenter
{
public:
    ptr<Device> GetDevice() override;
    ptr<FrameBuffer> GetFrameBuffer() override;
    // The current back buffer as a render buffer.
    virtual ptr<RenderBuffer> GetBackBuffer() = 0;

protected:
    explicit Dx11Presenter(const ptr<Dx11Device>& device);
    ~Dx11Presenter() override;

    ptr<Dx11Device> device;
    ptr<Dx11FrameBuffer> frameBuffer;
};

// The swap chain of a Win32 window: presents, follows the window's size and switches full screen.
class Dx11SwapChainPresenter : public Dx11Presenter
{
public:
    // Device::CreatePresenter: "Only Win32 window is allowed", "Only DXGI monitor mode allowed",
    // "Can't create swap chain", "Can't make window association"; wrapped as "Can't create DirectX 11
    // window presenter" (swap-chain steps first as "Can't create DirectX 11 swap chain presenter").
    static ptr<Presenter> Create(const ptr<Dx11Device>& device, const ptr<Platform::Window>& window,
                                 const ptr<MonitorMode>& mode);
    ~Dx11SwapChainPresenter() override;

    int32_t GetWidth() override { return width; }
    int32_t GetHeight() override { return height; }
    void SetMode(const ptr<MonitorMode>& mode) override;
    void SetSwapInterval(int32_t interval) override { swapInterval = interval; }
    void Present() override;
    // Unbinds the targets before resizing the buffers; a minimised window (a size of 0) keeps its buffers.
    void Resize(int32_t width, int32_t height) override;
    ptr<RenderBuffer> GetBackBuffer() override;

private:
    Dx11SwapChainPresenter(const ptr<Dx11Device>& device, const ptr<Platform::Win32Window>& window,
                           const ComPointer<IDXGISwapChain>& swapChain);

    ptr<Platform::Win32Window> window;
    ComPointer<IDXGISwapChain> swapChain;
    ptr<Dx11RenderBuffer> backBuffer;
    ptr<DxgiMonitorMode> mode;
    int32_t width;
    int32_t height;
    int32_t swapInterval = 1;
};
} // namespace Corvane::Graphics
