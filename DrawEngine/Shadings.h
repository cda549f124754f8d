#pragma once

#include <cstdint>

namespace Vermora::Graphics
{
// The vertex shader variants of the draw engine, by table index.
enum class VertexShading : int32_t
{
    Plain = 0,
    Lit = 1,
    Lens = 2,
};

// The pixel shader variants, by table index.
enum class PixelShading : int32_t
{
    Plain = 0,
    Lit = 1,
    Blur = 2,
    RadialBlur = 3,
    Flash = 4,
    Transition = 5,
    Greyscale = 6,
    Lens = 7,
    Puddle = 8,
    Debug = 9,
    Gloss = 10,
    Plated = 11,
};

constexpr int32_t VertexShadingCount = 3;
constexpr int32_t PixelShadingCount = 12;
} // namespace Vermora::Graphics
