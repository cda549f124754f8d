#pragma once

#include "zloat/Zloat.h"

#include <array>
#include <cstdint>

namespace Corvane
{
class StreamWriter;
}

namespace Vermora::Game
{

// Grows a size factor by one step with a squash and an overshoot: squash (1/8 s), swell
// (1/4 s), settle (1/6 s), ending exactly at base + step.
class GrowthPulse
{
public:
    // overshoot: depth of the squash and height of the overshoot, per unit of step;
    // kept: three values written only to the state record.
    GrowthPulse(zloat overshoot, std::array<zloat, 3> kept, zloat initialValue);

    // Starts a pulse from base; owners never start one while another runs.
    void Start(zloat base, zloat step);
    void Update(zloat dt);
    bool IsActive() const { return phase != 0; }
    zloat GetValue() const { return value; }

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    int32_t phase = 0; // 0 idle, 1 squash, 2 swell, 3 settle
    zloat t;           // progress within the phase, 0..1
    zloat value;
    zloat base;
    zloat step;
    zloat overshoot;
    std::array<zloat, 3> kept;
};

} // namespace Vermora::Game
