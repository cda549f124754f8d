#pragma once

#include "engine/graphics/BlendState.h"
#include "engine/graphics/DataType.h"
#include "engine/graphics/VertexLayout.h"

#include <d3d11.h>

namespace Corvane::Graphics
{
struct PixelFormat;
struct SamplerSettings;

// The tables between the engine's values and Direct3D's.

// "Pixel format is unsupported in DX11" for combinations without a DXGI format.
DXGI_FORMAT GetDxgiFormat(const PixelFormat& format);
// The typed format that views over a texture of the format read: the format itself unless it is typeless.
DXGI_FORMAT GetDxgiViewFormat(DXGI_FORMAT textureFormat);
// "Unknown color source", "Unknown alpha source", "Unknown operation".
D3D11_BLEND GetD3dBlend(BlendState::ColorSource source);
D3D11_BLEND GetD3dBlend(BlendState::AlphaSource source);
D3D11_BLEND_OP GetD3dBlendOp(BlendState::Operation operation);
// The input format of an attribute by its component count and storage type.
DXGI_FORMAT GetInputFormat(DataType type, LayoutDataType storage);
// (min << 4) | (mag << 2) | mip.
D3D11_FILTER GetD3dFilter(const SamplerSettings& settings);
// Wrap mode + 1; "Invalid wrap mode" outside 0 to 3.
D3D11_TEXTURE_ADDRESS_MODE GetD3dAddress(int32_t wrapMode);
} // namespace Corvane::Graphics
