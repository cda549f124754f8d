/*
 * Builds the Direct3D blend object from the settings in the base class. The context calls Update
 * before it binds the state, and a state that is not dirty returns at once with the object it
 * already has.
 */
#include "engine/graphics/dx11/Dx11BlendState.h"

#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/Dx11Formats.h"

namespace Corvane::Graphics
{
void Dx11BlendState::Update(ID3D11Device* device)
{
    if (!IsDirty())
        return;
    WrapFailures("Can't update DirectX blend state", [&] {
        // Dropped first, so a failed creation leaves no object behind. The exception also skips
        // ClearDirty, and the next Update tries again.
        state.Reset();
        D3D11_BLEND_DESC desc{};
        desc.AlphaToCoverageEnable = FALSE;
        // With independent blending off, Direct3D applies target 0 to all targets, so only the
        // entry filled from the settings below counts.
        desc.IndependentBlendEnable = FALSE;
        for (D3D11_RENDER_TARGET_BLEND_DESC& target : desc.RenderTarget)
            target = {FALSE,           D3D11_BLEND_ONE,  D3D11_BLEND_ZERO,   D3D11_BLEND_OP_ADD,
                      D3D11_BLEND_ONE, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, 0x0F};
        desc.RenderTarget[0] = {IsEnabled() ? TRUE : FALSE,
                                GetD3dBlend(GetColorSource()),
                                GetD3dBlend(GetColorDestination()),
                                GetD3dBlendOp(GetColorOperation()),
                                GetD3dBlend(GetAlphaSource()),
                                GetD3dBlend(GetAlphaDestination()),
                                GetD3dBlendOp(GetAlphaOperation()),
                                0x0F};
        CheckResult(device->CreateBlendState(&desc, state.Receive()), "Can't create blend state");
    });
    ClearDirty();
}
} // namespace Corvane::Graphics
