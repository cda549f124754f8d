#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/ShaderSource.h"
#include "engine/graphics/shaders/Expression.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// Turns the graph of one shader into source text of a backend's language.
class ShaderGenerator : public Object
{
public:
    enum ShaderType : int32_t
    {
        VertexShader = 0,
        PixelShader = 1,
    };

    // The source of the graph rooted at the expression, for a vertex (0) or pixel (1) shader.
    // The graph is not changed; every failure raises and yields no source.
    virtual ptr<ShaderSource> Generate(const Expression& expression, int32_t shaderType) = 0;
};
} // namespace Corvane::Graphics::Shaders
