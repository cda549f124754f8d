/*
 * Shows rendered frames in a Win32 window through a DXGI swap chain, windowed or full screen.
 * Create builds the swap chain and presenter, then applies the requested mode. Drawing goes to the
 * presenter's frame buffer, which fetches the back buffer view on demand, and Present shows the
 * result. Resize and SetMode share the cached back buffer, the size and the current mode, where a
 * null mode means windowed. A resize must drop the references to the old buffer before the swap
 * chain can replace it.
 */
#include "engine/graphics/dx11/Dx11Presenter.h"

#include "engine/graphics/dx11/Dx11Device.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/Dx11FrameBuffer.h"
#include "engine/graphics/dx11/Dx11Resources.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "engine/graphics/dx11/DxgiMonitorMode.h"
#include "engine/platform/Win32Window.h"

namespace Corvane::Graphics
{
namespace
{
// The refresh rate 0/0 leaves the choice to DXGI.
DXGI_MODE_DESC WindowedMode(int32_t width, int32_t height)
{
    return {UINT(width), UINT(height), {0, 0}, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED,
            DXGI_MODE_SCALING_UNSPECIFIED};
}

// Null passes through as null and stands for windowed; a mode of another kind is refused instead
// of being mistaken for windowed.
ptr<DxgiMonitorMode> CheckedMode(const ptr<MonitorMode>& mode)
{
    ptr<DxgiMonitorMode> dxgiMode = mode.DynamicCast<DxgiMonitorMode>();
    if (mode && !dxgiMode)
        throw new Exception("Only DXGI monitor mode allowed");
    return dxgiMode;
}
} // namespace

// The frame buffer only stores this pointer. It must not ask for the back buffer yet, because the
// derived presenter is not constructed at this point.
Dx11Presenter::Dx11Presenter(const ptr<Dx11Device>& device)
    : device(device), frameBuffer(new Dx11FrameBuffer(device, this))
{
}

Dx11Presenter::~Dx11Presenter()
{
    frameBuffer->DetachPresenter();
}

ptr<Device> Dx11Presenter::GetDevice()
{
    return device;
}

ptr<FrameBuffer> Dx11Presenter::GetFrameBuffer()
{
    return frameBuffer;
}

ptr<Presenter> Dx11SwapChainPresenter::Create(const ptr<Dx11Device>& device, const ptr<Platform::Window>& window,
                                              const ptr<MonitorMode>& mode)
{
    // The nested wrappers build a chain of causes: a failed CreateSwapChain is reported under the
    // swap chain message, and that under the window message.
    return WrapFailures("Can't create DirectX 11 window presenter", [&]() -> ptr<Presenter> {
        ptr<Platform::Win32Window> win32Window = window.DynamicCast<Platform::Win32Window>();
        if (!win32Window)
            throw new Exception("Only Win32 window is allowed");
        ptr<DxgiMonitorMode> dxgiMode = CheckedMode(mode);
        return WrapFailures("Can't create DirectX 11 swap chain presenter", [&]() -> ptr<Presenter> {
            DXGI_SWAP_CHAIN_DESC desc{};
            desc.BufferDesc = dxgiMode ? dxgiMode->GetDesc()
                                       : WindowedMode(win32Window->GetClientWidth(), win32Window->GetClientHeight());
            desc.SampleDesc = {1, 0};
            desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT | DXGI_USAGE_BACK_BUFFER;
            desc.BufferCount = 2;
            desc.OutputWindow = win32Window->GetHandle();
            // The swap chain starts windowed even when a mode was given; SetMode below makes the
            // switch to full screen.
            desc.Windowed = TRUE;
            desc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
            desc.Flags = DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH;
            IDXGIFactory* factory = device->GetDx11System()->GetFactory();
            ComPointer<IDXGISwapChain> swapChain;
            CheckResult(factory->CreateSwapChain(device->GetInterface(), &desc, swapChain.Receive()),
                        "Can't create swap chain");
            // Stops DXGI from reacting to Alt+Enter by itself, which would change the full-screen
            // state without updating the mode field. The call has to go to the factory that made
            // the swap chain.
            CheckResult(factory->MakeWindowAssociation(win32Window->GetHandle(), DXGI_MWA_NO_WINDOW_CHANGES),
                        "Can't make window association");
            ptr<Dx11SwapChainPresenter> presenter(new Dx11SwapChainPresenter(device, win32Window, swapChain));
            presenter->SetMode(dxgiMode);
            return presenter;
        });
    });
}

Dx11SwapChainPresenter::Dx11SwapChainPresenter(const ptr<Dx11Device>& device,
                                               const ptr<Platform::Win32Window>& window,
                                               const ComPointer<IDXGISwapChain>& swapChain)
    : Dx11Presenter(device), window(window), swapChain(swapChain), width(window->GetClientWidth()),
      height(window->GetClientHeight())
{
    // The window gets a plain pointer, which the destructor takes back.
    window->SetPresenter(this);
}

Dx11SwapChainPresenter::~Dx11SwapChainPresenter()
{
    window->SetPresenter(nullptr);
    // A swap chain must not be released while full screen, so it returns to windowed before the
    // members are destroyed.
    if (mode)
        swapChain->SetFullscreenState(FALSE, nullptr);
}

ptr<RenderBuffer> Dx11SwapChainPresenter::GetBackBuffer()
{
    // Created on first use and kept until Resize clears it. The view holds its own reference to
    // the texture, so the local pointer may go.
    if (!backBuffer)
    {
        ComPointer<ID3D11Texture2D> texture;
        CheckResult(swapChain->GetBuffer(0, IID_ID3D11Texture2D, reinterpret_cast<void**>(texture.Receive())),
                    "Can't get back buffer texture");
        ComPointer<ID3D11RenderTargetView> view;
        CheckResult(device->GetInterface()->CreateRenderTargetView(texture.Get(), nullptr, view.Receive()),
                    "Can't create back buffer render target view");
        backBuffer = new Dx11RenderBuffer(view, nullptr);
    }
    return backBuffer;
}

void Dx11SwapChainPresenter::Present()
{
    // Interval 0 presents at once, 1 waits for the next vertical blank. Success codes such as
    // DXGI_STATUS_OCCLUDED do not throw.
    CheckResult(swapChain->Present(UINT(swapInterval), 0), "Can't present");
}

void Dx11SwapChainPresenter::Resize(int32_t newWidth, int32_t newHeight)
{
    // A minimised window has an empty client area; the last usable size and buffers are then kept.
    if (newWidth <= 0 || newHeight <= 0)
        return;
    backBuffer = nullptr;
    width = newWidth;
    height = newHeight;
    // The swap chain refuses to resize while the old back buffer is still bound.
    device->GetImmediateContext()->OMSetRenderTargets(0, nullptr, nullptr);
    // Makes the next draw bind again, which fetches a view of the resized back buffer.
    frameBuffer->Invalidate();
    // The buffer count and the flag repeat the values used at creation; ResizeBuffers can't add or
    // remove the mode switch flag.
    CheckResult(swapChain->ResizeBuffers(2, UINT(width), UINT(height),
                                         mode ? mode->GetDesc().Format : DXGI_FORMAT_R8G8B8A8_UNORM,
                                         DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH),
                "Can't resize buffers");
}

void Dx11SwapChainPresenter::SetMode(const ptr<MonitorMode>& newMode)
{
    WrapFailures("Can't set mode", [&] {
        ptr<DxgiMonitorMode> dxgiMode = CheckedMode(newMode);
        DXGI_MODE_DESC target = dxgiMode ? dxgiMode->GetDesc() : WindowedMode(width, height);
        CheckResult(swapChain->ResizeTarget(&target), "Can't resize target");
        // True only when going between windowed and full screen. Changing from one full-screen
        // mode to another just resizes the target and stores the new mode.
        if (bool(dxgiMode) != bool(mode))
        {
            CheckResult(swapChain->SetFullscreenState(dxgiMode ? TRUE : FALSE, nullptr), "Can't set fullscreen state");
            // Stored before Resize, which takes the buffer format from it.
            mode = dxgiMode;
            if (dxgiMode)
                Resize(dxgiMode->GetWidth(), dxgiMode->GetHeight());
        }
        mode = dxgiMode;
    });
}
} // namespace Corvane::Graphics
