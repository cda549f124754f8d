#pragma once

#include <array>
#include <functional>

namespace Vermora::Graphics
{
// The values of the parameter uniforms and the viewport scale, with the calls that send them on.
struct ShaderParams
{
    float scale = 1.0f;
    // Specular exponent, specular-map strength, ambient, diffuse, highlight, highlight blue weight.
    std::array<float, 6> values = {5.0f, 1.5f, 0.15f, 0.55f, 0.3f, 0.9f};
    std::function<void()> onParamsChanged;
    std::function<void()> onScaleChanged;
};
} // namespace Vermora::Graphics
