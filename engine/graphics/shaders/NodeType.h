/*
 * Numbers the node kinds for the generator's switches; a kind above 15 also needs the range check
 * in RegisterNode raised.
 */
#pragma once

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// The kinds of shader graph nodes.
enum class NodeType : int32_t
{
    FloatConst = 0,
    IntConst = 1,
    Attribute = 2,
    Uniform = 3,
    Sampler = 4,
    ReadUniform = 5,
    ReadUniformArray = 6,
    Transformed = 7,
    Interpolate = 8,
    Sequence = 9,
    Swizzle = 10,
    Operation = 11,
    Action = 12,
    Sample = 13,
    Fragment = 14,
    Conversion = 15,
};
} // namespace Corvane::Graphics::Shaders
