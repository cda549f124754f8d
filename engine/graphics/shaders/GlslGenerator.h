#pragma once

#include "engine/graphics/shaders/ShaderGenerator.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// The OpenGL device's generator: GLSL with the bindings of its names, as a GlslSource.
class GlslGenerator : public ShaderGenerator
{
public:
    enum Version : int32_t
    {
        Glsl330 = 0,
        // No #version: attribute/varying, gl_FragColor/gl_FragData, no unsigned types.
        Legacy = 1,
    };

    // Uniforms go into std140 blocks with uniform buffers, else into plain uniforms.
    GlslGenerator(int32_t version, bool uniformBuffersSupported)
        : version(version), uniformBuffersSupported(uniformBuffersSupported)
    {
    }

    ptr<ShaderSource> Generate(const Expression& expression, int32_t shaderType) override;

private:
    int32_t version;
    bool uniformBuffersSupported;
};
} // namespace Corvane::Graphics::Shaders
