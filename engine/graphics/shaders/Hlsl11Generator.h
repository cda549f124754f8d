#pragma once

#include "engine/graphics/shaders/ShaderGenerator.h"

namespace Corvane::Graphics::Shaders
{
// The Direct3D 11 device's generator: HLSL for shader model 4.0, as an Hlsl11Source.
class Hlsl11Generator : public ShaderGenerator
{
public:
    ptr<ShaderSource> Generate(const Expression& expression, int32_t shaderType) override;
};
} // namespace Corvane::Graphics::Shaders
