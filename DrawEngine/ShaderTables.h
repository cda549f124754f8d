#pragma once

#include "DrawEngine/Shadings.h"
#include "engine/base/ptr.h"
#include "engine/graphics/PixelShader.h"
#include "engine/graphics/VertexShader.h"

#include <vector>

namespace Vermora::Graphics
{
// The compiled shaders of every shading, indexed by the shading enums.
class ShaderTables
{
public:
    // Releases every shader and leaves 4 empty vertex and 11 empty pixel entries (the last of each stays empty).
    void Reset();
    Corvane::ptr<Corvane::Graphics::VertexShader> GetVertexShader(VertexShading shading) const;
    Corvane::ptr<Corvane::Graphics::PixelShader> GetPixelShader(PixelShading shading) const;
    void SetVertexShader(VertexShading shading, const Corvane::ptr<Corvane::Graphics::VertexShader>& shader);
    void SetPixelShader(PixelShading shading, const Corvane::ptr<Corvane::Graphics::PixelShader>& shader);
    int32_t GetVertexEntryCount() const { return int32_t(vertexShaders.size()); }
    int32_t GetPixelEntryCount() const { return int32_t(pixelShaders.size()); }

private:
    std::vector<Corvane::ptr<Corvane::Graphics::VertexShader>> vertexShaders;
    std::vector<Corvane::ptr<Corvane::Graphics::PixelShader>> pixelShaders;
};
} // namespace Vermora::Graphics
