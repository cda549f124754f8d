#pragma once

// What Direct3D 11 at feature level 10 allows of each format: which bindings a texture of it may have, and
// which views over it may be made.

#include <d3d11.h>

namespace D3D11Fake
{
enum class ViewKind
{
    ShaderResource,
    RenderTarget,
    DepthStencil,
};

// E_INVALIDARG for a format Direct3D does not know, or one that no format of its family can be bound as
// one of the bind flags.
HRESULT CheckTextureFormat(DXGI_FORMAT format, UINT bindFlags);
// E_INVALIDARG unless the resource was made with the view's bind flag, and the view's format is typed, is
// the resource's own format (or of its family when that is typeless), and can be viewed so.
HRESULT CheckViewFormat(DXGI_FORMAT resourceFormat, UINT resourceBindFlags, DXGI_FORMAT viewFormat, ViewKind kind);
} // namespace D3D11Fake
