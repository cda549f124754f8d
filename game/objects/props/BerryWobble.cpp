/*
 * Turns a looping phase into a scale factor near 1, using a triangle wave and an easing curve.
 */
#include "game/objects/props/BerryWobble.h"

#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Half = zloat::FromBits(0x3F000000);

} // namespace

void BerryWobble::Update(zloat dt)
{
    phase = phase + rate * dt;
    if (One < phase)
        phase = Zero;
    // Phases 0.25 and 0.75 both give s = 0.5 and a value of exactly 1; phase 0.5 gives the lowest,
    // 1 - 0.75 * 0.015 = 0.98875.
    zloat s = Half < phase ? (One - phase) * Two : phase * Two;
    value = One - EaseOutQuad(s - Half) * depth;
}

void BerryWobble::WriteState(Corvane::StreamWriter& writer) const
{
    for (zloat field : {rate, depth, phase, value})
        WriteZloat(writer, field);
}

} // namespace Vermora::Game
