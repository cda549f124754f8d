#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

// False for infinities and NaNs: the editor refuses them as points, sizes and directions.
inline bool IsFinite(zloat v)
{
    return (v.Bits() & 0x7F800000u) != 0x7F800000u;
}

} // namespace Vermora::Game
