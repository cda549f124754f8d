#pragma once

#include "engine/graphics/FrameBuffer.h"

#include <d3d11.h>

namespace Corvane::Graphics
{
class Dx11Device;
class Dx11Presenter;

// A frame buffer of the Direct3D 11 device; one made for a presenter always draws into its back buffer.
class Dx11FrameBuffer : public FrameBuffer
{
public:
    Dx11FrameBuffer(const ptr<Dx11Device>& device, Dx11Presenter* presenter);
    ~Dx11FrameBuffer() override;

    // Binds the eight colour targets and the depth-stencil view, then clears the dirty flag.
    void Apply(ID3D11DeviceContext* context);
    // The view of colour target index: a presenter's back buffer for index 0; none for an empty slot.
    ID3D11RenderTargetView* GetColorView(int32_t index);
    ID3D11DepthStencilView* GetDepthStencilView() const;
    // Marks the targets for binding again at the next draw, after they were unbound on the device.
    void Invalidate() { SetColorBuffer(0, GetColorBuffer(0)); }
    // Called by the presenter's destructor: the frame buffer may outlive it and then has no back buffer.
    void DetachPresenter() { presenter = nullptr; }

private:
    ptr<Dx11Device> device;
    Dx11Presenter* presenter;
};
} // namespace Corvane::Graphics
