#pragma once

namespace Vermora::Graphics
{
// Pixels, y downwards.
struct Rect
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Red, green, blue, alpha in 0..1.
struct Colour
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};
} // namespace Vermora::Graphics
