#pragma once

#include "zloat/Zloat.h"

#include <bit>

namespace Vermora::Render
{
// A world number as the presentation's float (the same bits).
inline float ToFloat(zloat value) { return std::bit_cast<float>(value.Bits()); }
// A presentation float handed to the world as the same bits.
inline zloat ToWorld(float value) { return zloat::FromBits(std::bit_cast<uint32_t>(value)); }
} // namespace Vermora::Render
