#pragma once

#include <array>
#include <cstdint>

namespace Corvane::Graphics
{
// How a texture is sampled; given to sampler-state, texture and render-buffer creation.
struct SamplerSettings
{
    // Filters: 0 point, 1 linear.
    int32_t minFilter = 0;
    int32_t mipFilter = 0;
    int32_t magFilter = 0;
    // Whether the mip filter is used.
    bool mipMapping = false;
    // Wrap modes: 0 repeat, 1 mirror, 2 clamp to edge, 3 border colour.
    int32_t wrapU = 0;
    int32_t wrapV = 0;
    int32_t wrapW = 0;
    float minLod = -1000.0f;
    float maxLod = 1000.0f;
    // Red, green, blue, alpha outside the texture with wrap mode 3.
    std::array<float, 4> borderColor = {0.0f, 0.0f, 0.0f, 0.0f};

    // The wrap mode itself; raises "Invalid wrap mode" outside 0 to 3.
    static int32_t CheckedWrapMode(int32_t mode);
};
} // namespace Corvane::Graphics
