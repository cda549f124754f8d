#pragma once

#include "zloat/Zloat.h"

#include <array>
#include <cstdint>

namespace Vermora::Game
{

// Per-colour worm constants (colour 0 black, 1 green, 2 red) shared by the head, the
// segments, the jaws and the controllers.
class WormConst
{
public:
    static constexpr int32_t ColourCount = 3;
    using PerColour = std::array<zloat, ColourCount>;

    // Gap between the head and the first segment, as a share of the segment gap.
    static constexpr PerColour FirstGapFactor{zloat::FromBits(0x3F400000), zloat::FromBits(0x3F266667),
                                              zloat::FromBits(0x3EF5C290)};
    // Mouth size and the can-eat size ratio.
    static constexpr PerColour MouthFactor{zloat::FromBits(0x3F333333), zloat::FromBits(0x3F19999A),
                                           zloat::FromBits(0x3F333333)};
    // Largest edible size ratio.
    static constexpr PerColour FoodRatioLimit{zloat::FromBits(0x3FA3D70B), zloat::FromBits(0x3FA3D70B),
                                              zloat::FromBits(0x3FA3D70B)};
    // Bite distance.
    static constexpr PerColour BiteReachFactor{zloat::FromBits(0x3F59999A), zloat::FromBits(0x3F400000),
                                               zloat::FromBits(0x3F666666)};
    // Gap between segments per unit of size, world units.
    static constexpr PerColour SegmentGap{ZloatFromInt(100), ZloatFromInt(102), ZloatFromInt(100)};

    // Front segments that take part in a jump's run-up.
    static constexpr int32_t RunUpSegments = 13;
    // Half-width of the jump wave, in segments.
    static constexpr zloat JumpWaveHalfWidth = ZloatFromInt(10);
    static constexpr zloat JumpChargeThreshold = 0.2_z;
    // Size the head gains per segment.
    static constexpr zloat SizeStepPerSegment = 0.004605_z;
    static constexpr int32_t MaxSegments = 60;

    static constexpr zloat HeadMinSize = 0.175_z;
    // 0.4375 + 0.004605 x 3, one rounded step at a time (0x3EE712C2).
    static constexpr zloat HeadMaxSize = zloat::FromBits(0x3EE00000) + SizeStepPerSegment * ZloatFromInt(3);
};

} // namespace Vermora::Game
