#pragma once

#include "engine/graphics/BlendState.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <d3d11.h>

namespace Corvane::Graphics
{
// Blend settings with the device object made from them when first bound, and again after a change.
class Dx11BlendState : public BlendState
{
public:
    Dx11BlendState() = default;

    // Remakes the device object when dirty: "Can't create blend state", wrapped as
    // "Can't update DirectX blend state".
    void Update(ID3D11Device* device);
    ID3D11BlendState* GetInterface() const { return state.Get(); }

private:
    ComPointer<ID3D11BlendState> state;
};
} // namespace Corvane::Graphics
