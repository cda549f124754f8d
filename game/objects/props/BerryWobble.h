#pragma once

#include "zloat/Zloat.h"

namespace Corvane
{
class StreamWriter;
}

namespace Vermora::Game
{

// The throb of a ripe berry: value dips just below 1 once a second.
class BerryWobble
{
public:
    void Update(zloat dt);
    zloat GetValue() const { return value; }

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    zloat rate = zloat::FromBits(0x3F800000);  // 1.0 per second
    zloat depth = 0.015_z;
    zloat phase = 0.29289_z;
    zloat value;
};

} // namespace Vermora::Game
