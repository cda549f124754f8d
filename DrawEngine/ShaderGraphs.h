#pragma once

#include "DrawEngine/ShaderSet.h"
#include "engine/graphics/shaders/Expression.h"
#include "engine/graphics/shaders/Interpolant.h"

namespace Vermora::Graphics
{
// The inputs the shading graphs read: the vertex attributes P (x, y, angle, C), T (u, v, A, B), K (colour)
// the uniform values and the interpolants from the vertex to the pixel shadings.
struct ShaderInputs
{
    Corvane::Graphics::Shaders::Expression P, T, K;
    const UniformSet& viewport;
    const UniformSet& params;
    // T; K (rotated for Lens); (light, C) for Lit or (cos, sin, C, 0) for Lens; the Lens light.
    Corvane::Graphics::Shaders::Interpolant texCoords{Corvane::Graphics::DataType::Float4, 0};
    Corvane::Graphics::Shaders::Interpolant color{Corvane::Graphics::DataType::Float4, 1};
    Corvane::Graphics::Shaders::Interpolant extra{Corvane::Graphics::DataType::Float4, 2};
    Corvane::Graphics::Shaders::Interpolant light{Corvane::Graphics::DataType::Float3, 3};
};

Corvane::Graphics::Shaders::Expression MakeVertexGraph(VertexShading shading, const ShaderInputs& in);
Corvane::Graphics::Shaders::Expression MakePixelGraph(PixelShading shading, const ShaderInputs& in);
} // namespace Vermora::Graphics
