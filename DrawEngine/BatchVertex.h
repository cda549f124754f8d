#pragma once

namespace Vermora::Graphics
{
// One vertex of the batch: position (x, y scaled, angle, C), texture (u, v, A, B) and colour.
struct BatchVertex
{
    float x = 0, y = 0, angle = 0, c = 0;
    float u = 0, v = 0, a = 0, b = 0;
    float red = 1, green = 1, blue = 1, alpha = 1;
};

static_assert(sizeof(BatchVertex) == 48);
} // namespace Vermora::Graphics
