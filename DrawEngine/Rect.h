#pragma once

#include <algorithm>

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

inline bool HasArea(const Rect& rect)
{
    return rect.left < rect.right && rect.top < rect.bottom;
}

// Whether the two share some area.
inline bool Overlaps(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What the two share; without area when they share none.
inline Rect Intersection(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Red, green, blue, alpha in 0..1.
struct Colour
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};
} // namespace Vermora::Graphics
