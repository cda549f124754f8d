#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/Device.h"

#include <cstdint>
#include <vector>

namespace Vermora::Graphics
{
// Index into the draw engine's blend-state table.
enum class BlendMode : int32_t
{
    None = 0,
    Alpha = 1,
    Additive = 2,
    Darken = 3,
    MultiplyAdd = 4,
    AlphaOnly = 5,
    AddByDestAlpha = 6,
    AlphaAccumulate = 7,
};

constexpr int32_t BlendModeCount = 8;

using BlendStates = std::vector<Corvane::ptr<Corvane::Graphics::BlendState>>;

// One new state per mode, in mode order; None keeps the device's defaults (blending off).
BlendStates MakeBlendStates(Corvane::Graphics::Device& device);
} // namespace Vermora::Graphics
