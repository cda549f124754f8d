/*
 * Resolves a frame buffer's slots to Direct3D views and binds them together. Slot 0 is asked of
 * the presenter at each lookup, so a back buffer recreated after a resize is picked up without
 * being stored here.
 */
#include "engine/graphics/dx11/Dx11FrameBuffer.h"

#include "engine/graphics/dx11/Dx11Device.h"
#include "engine/graphics/dx11/Dx11Presenter.h"
#include "engine/graphics/dx11/Dx11Resources.h"

#include <array>

namespace Corvane::Graphics
{
Dx11FrameBuffer::Dx11FrameBuffer(const ptr<Dx11Device>& device, Dx11Presenter* presenter)
    : device(device), presenter(presenter)
{
}

Dx11FrameBuffer::~Dx11FrameBuffer() = default;

ID3D11RenderTargetView* Dx11FrameBuffer::GetColorView(int32_t index)
{
    // After DetachPresenter, index 0 falls back to the ordinary colour slot.
    ptr<RenderBuffer> buffer = index == 0 && presenter != nullptr ? presenter->GetBackBuffer() : GetColorBuffer(index);
    auto* dx11Buffer = dynamic_cast<Dx11RenderBuffer*>(buffer.get());
    return dx11Buffer != nullptr ? dx11Buffer->GetView() : nullptr;
}

ID3D11DepthStencilView* Dx11FrameBuffer::GetDepthStencilView() const
{
    auto* buffer = dynamic_cast<Dx11DepthStencilBuffer*>(GetDepthStencilBuffer().get());
    return buffer != nullptr ? buffer->GetView() : nullptr;
}

void Dx11FrameBuffer::Apply(ID3D11DeviceContext* context)
{
    std::array<ID3D11RenderTargetView*, ColorBufferCount> views{};
    for (int32_t i = 0; i < ColorBufferCount; ++i)
        views[size_t(i)] = GetColorView(i);
    // Empty slots are passed as null, which unbinds whatever an earlier frame buffer left there.
    // If a view can't be obtained, the exception leaves the dirty flag set.
    context->OMSetRenderTargets(ColorBufferCount, views.data(), GetDepthStencilView());
    ClearDirty();
}
} // namespace Corvane::Graphics
