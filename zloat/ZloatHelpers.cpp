#include "zloat/ZloatHelpers.h"

namespace
{
constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat Half = zloat::FromBits(0x3F000000u);
constexpr zloat One = zloat::FromBits(0x3F800000u);
constexpr zloat Two = zloat::FromBits(0x40000000u);
constexpr zloat Four = zloat::FromBits(0x40800000u);
constexpr zloat MinusFour = zloat::FromBits(0xC0800000u);
constexpr zloat TwoPi = ZloatPi * Two;

// Beyond this many turns from their range, angles are first reduced with ZloatFmod, so the
// whole-turn loops stay short and end for infinite and huge angles. Nearer angles take the
// loops alone and keep their results bit for bit; a + 2pi still moves a up there.
constexpr int32_t TurnLimit = 8192;
// Rounding can make a turn of the raising loop fall a little short, so it may take more
// turns than the limit; past this many a stuck loop is given up.
constexpr int32_t MaxRaisingTurns = TurnLimit * 2;
constexpr zloat TurnLimitAngle = TwoPi * ZloatFromInt(TurnLimit);

// Within TurnLimitAngle of zero; an infinite angle gives NaN.
zloat ReduceHugeAngle(zloat a)
{
    while (TurnLimitAngle < ZloatAbs(a))
        a = ZloatFmod(a, TwoPi);
    return a;
}

// a raised by whole turns until it is no longer below b. Near a huge b a whole turn can be
// lost to rounding; the loop is capped and a stuck a is taken as b.
zloat RaiseAbove(zloat a, zloat b)
{
    if (TurnLimitAngle < b - a)
        a = b + ReduceHugeAngle(a - b);
    for (int32_t turns = 0; a < b && turns <= MaxRaisingTurns; ++turns)
        a = a + TwoPi;
    return a < b ? b : a;
}
} // namespace

zloat Distance(zloat x1, zloat y1, zloat x2, zloat y2)
{
    zloat dx = x2 - x1;
    zloat dy = y2 - y1;
    return Binary32Sqrt((dx * dx) + (dy * dy));
}

zloat Angle(zloat x1, zloat y1, zloat x2, zloat y2) { return ZloatAtan2(y2 - y1, x2 - x1) - ZloatPi; }

zloat NormalizeAngle(zloat a)
{
    a = ReduceHugeAngle(a);
    while (a < Zero)
        a = a + TwoPi;
    while (TwoPi < a)
        a = a - TwoPi;
    return a;
}

zloat AngleDelta(zloat a, zloat b)
{
    zloat d = RaiseAbove(a, b) - b;
    // With a far above b the whole turns below would be lost to rounding.
    if (TurnLimitAngle < d)
        d = NormalizeAngle(d);
    return d - (Binary32RoundToInt(d / TwoPi, RoundingDirection::TowardZero) * TwoPi);
}

zloat MidAngle(zloat a, zloat b)
{
    zloat raised = RaiseAbove(a, b);
    zloat delta = AngleDelta(a, b);
    zloat s = delta >= ZloatPi ? (Zero - ZloatPi) * Two : Zero;
    return ((b + s) + raised) * Half;
}

zloat EaseOutQuad(zloat t) { return ((Zero - t) * t) + (Two * t); }

zloat Hump(zloat t) { return ((MinusFour * t) * t) + (Four * t); }

zloat CosineHump(zloat t) { return (One - (ZloatSin(((t * Two) * ZloatPi) + ZloatHalfPi) / Two)) - Half; }

zloat Dip(zloat t) { return (((Four * t) * t) - (Four * t)) + One; }

bool ApproachUp(zloat& value, zloat step, zloat target)
{
    if (value == target)
        return false;
    value = value + step;
    if (target <= value)
    {
        value = target;
        return true;
    }
    return false;
}

bool ApproachDown(zloat& value, zloat step, zloat target)
{
    if (value == target)
        return false;
    value = value - step;
    if (value <= target)
    {
        value = target;
        return true;
    }
    return false;
}
