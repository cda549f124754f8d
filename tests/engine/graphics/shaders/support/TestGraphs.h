#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/shaders/Expression.h"
#include "engine/graphics/shaders/Interpolant.h"
#include "engine/graphics/shaders/SamplerNode.h"
#include "engine/graphics/shaders/UniformGroup.h"
#include "engine/graphics/shaders/UniformValue.h"

#include <string>
#include <vector>

namespace Corvane::Graphics::Shaders::Testing
{
// The inputs the draw engine's shaders share: a 48-byte vertex of three float4 attributes (P, T, K),
// a viewport group in slot 0 (3 floats), a parameter group in slot 1 (6 floats), five interpolants
// and two-dimensional samplers.
struct SpriteInputs
{
    SpriteInputs();

    ptr<VertexLayout> vertexLayout;
    ptr<AttributeLayout> attributeLayout;
    Expression P, T, K;
    ptr<UniformGroup> viewport;
    std::vector<UniformValue> viewportValues;
    ptr<UniformGroup> params;
    std::vector<UniformValue> paramValues;
    Interpolant texCoords{DataType::Float4, 0};
    Interpolant color{DataType::Float4, 1};
    Interpolant extra{DataType::Float4, 2};
    Interpolant light{DataType::Float3, 3};
    // Passes the instance number on.
    Interpolant instance{DataType::Uint, 4};

    ptr<SamplerNode> Sampler(int32_t slot, DataType valueType) const;
};

// One vertex and one pixel shader that must link.
struct ShaderPair
{
    std::string name;
    Expression vertex;
    Expression pixel;
};

// Graphs shaped like the draw engine's shadings.
std::vector<ShaderPair> SpriteShaderPairs(const SpriteInputs& inputs);
// Graphs reaching every operation, sample form, sampler kind, node kind and uniform placement.
std::vector<ShaderPair> CoverageShaderPairs(const SpriteInputs& inputs);
} // namespace Corvane::Graphics::Shaders::Testing
