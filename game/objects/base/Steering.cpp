/*
 * Works out where a creature should turn near edges and threats, and how hard it bumps into a
 * stand. Headings are radians: edge headings are blended one after another, and fleeing mixes the
 * result with the direction away from the threat. The functions keep no state, but
 * RaisingAngleDelta changes the heading its caller passes in.
 */
#include "game/objects/base/Steering.h"

#include "game/IObjectService.h"
#include "game/objects/base/Stand.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat TwoPi = ZloatPi * Two;
constexpr zloat QuarterTurn = ZloatPi / Two;
constexpr zloat ThreeQuarterTurn = (ZloatPi * ZloatFromInt(3)) / Two;
constexpr zloat TouchBase = 0.1_z;
constexpr zloat TouchBySize = 0.5_z;
constexpr zloat HeadBySize = 0.7_z;
constexpr zloat HeadLimit = 0.8_z;
constexpr zloat InAirBonus = 0.2_z;
// Beyond this many turns below the target the heading is first brought within a turn of
// it, and the loop is capped, so huge and infinite headings cannot hang the tick.
constexpr int32_t TurnLimit = 64;
constexpr zloat LongGap = TwoPi * ZloatFromInt(TurnLimit);

void Blend(zloat& heading, bool& any, zloat edge)
{
    // The first edge replaces heading, which the caller may have left unset; a second edge is
    // averaged with it.
    heading = any ? MidAngle(edge, heading) : edge;
    any = true;
}

} // namespace

bool EdgeHeading(zloat& heading, const Object& object, zloat width, zloat height, zloat margin)
{
    bool any = false;
    if (object.GetX() < margin)
        Blend(heading, any, Zero);
    if (width - margin < object.GetX())
        Blend(heading, any, ZloatPi);
    if (object.GetY() < margin)
        Blend(heading, any, QuarterTurn);
    if (height - margin < object.GetY())
        Blend(heading, any, ThreeQuarterTurn);
    return any;
}

zloat FleeHeading(zloat threatX, zloat threatY, const Object& object, zloat width, zloat height)
{
    zloat away = Angle(threatX, threatY, object.GetX(), object.GetY()) + ZloatPi;
    // The margin is twice the scaled base size: base 170 at size 0.2 gives 68 units.
    zloat margin = (object.GetBoundsBaseSize() * object.GetSize()) * Two;
    zloat edge;
    if (EdgeHeading(edge, object, width, height, margin))
        return MidAngle(away, edge);
    return away;
}

zloat FleeTime(IObjectService& owner)
{
    return ZloatFromInt(owner.Random(30) + 5) / ZloatFromInt(10);
}

void TouchStand(Stand& stand, Object& toucher, bool jumpInAir)
{
    zloat n = toucher.GetNormalisedSize();
    // At normalised size 0.5 this gives 0.35, and a worm head gets 0.7.
    zloat strength = TouchBase + n * TouchBySize;
    if (toucher.HasFlag(FlagWormHead))
    {
        strength = strength + n * HeadBySize;
        if (HeadLimit < strength)
            strength = HeadLimit;
        // Added after the cap, so a large head in the air reaches 0.8 + 0.2 = 1.
        if (jumpInAir)
            strength = strength + InAirBonus;
    }
    stand.Touch(toucher, strength);
}

zloat RaisingAngleDelta(zloat& heading, zloat target)
{
    if (LongGap < target - heading)
        heading = target + ZloatFmod(heading - target, TwoPi);
    // A heading of 1 with target 3 becomes about 7.28, the same direction one turn up.
    for (int32_t turns = 0; heading < target && turns <= TurnLimit; ++turns)
        heading = heading + TwoPi;
    return AngleDelta(heading, target);
}

} // namespace Vermora::Game
