#pragma once

#include "zloat/Zloat.h"

#include <bit>

namespace Vermora::Render
{
// A world number as the presentation's float (the same bits).
inline float ToFloat(zloat value) { return std::bit_cast<float>(value.Bits()); }
} // namespace Vermora::Render
