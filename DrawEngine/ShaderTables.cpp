/*
 * Keeps one shader per shading, with the enum value as the index. The tables start without
 * entries, so Reset must run before any get or set; otherwise the checked access throws
 * std::out_of_range.
 */
#include "DrawEngine/ShaderTables.h"

namespace Vermora::Graphics
{
using Corvane::ptr;

void ShaderTables::Reset()
{
    // One entry more than there are shadings: 3 + 1 = 4 here and 12 + 1 = 13 for the pixel
    // shaders.
    vertexShaders.assign(VertexShadingCount + 1, nullptr);
    pixelShaders.assign(PixelShadingCount + 1, nullptr);
}

ptr<Corvane::Graphics::VertexShader> ShaderTables::GetVertexShader(VertexShading shading) const
{
    return vertexShaders.at(size_t(shading));
}

ptr<Corvane::Graphics::PixelShader> ShaderTables::GetPixelShader(PixelShading shading) const
{
    return pixelShaders.at(size_t(shading));
}

void ShaderTables::SetVertexShader(VertexShading shading, const ptr<Corvane::Graphics::VertexShader>& shader)
{
    vertexShaders.at(size_t(shading)) = shader;
}

void ShaderTables::SetPixelShader(PixelShading shading, const ptr<Corvane::Graphics::PixelShader>& shader)
{
    pixelShaders.at(size_t(shading)) = shader;
}
} // namespace Vermora::Graphics
