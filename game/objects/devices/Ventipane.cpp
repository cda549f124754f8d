/*
 * Looks on each tick for something lying on the grate and drives three linked stages from the
 * answer. A clear grate opens; only a fully open one swings its fan and feeds the vapour timer. A
 * blocked grate closes and runs its fan down to 0 at the same time. The stages hand over by exact
 * comparison with 1, which works because each ramp is clamped to its end value.
 */
#include "game/objects/devices/Ventipane.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat BoundsBaseSize = ZloatFromInt(245);
constexpr int32_t Variant = 5;
constexpr zloat OpenRate = zloat::FromBits(0x3F333333); // 0.7 per second
constexpr zloat CloseRate = ZloatFromInt(8);            // per second
constexpr zloat FanRate = ZloatFromInt(3);
constexpr zloat FanShare = 0.3_z;
constexpr zloat FanLow = 0.2_z;
constexpr zloat FanStopRate = ZloatFromInt(3);          // per second
constexpr zloat VaporSizeFactor = ZloatFromInt(8);
constexpr zloat VaporSpeed = 0.035_z;

// Puddles clear their exposed flag when built, so they have to be recognised by kind.
bool Blocks(const Object& object)
{
    return object.IsExposed() || object.GetKind() == PUDDLE;
}

} // namespace

Ventipane::Ventipane(const ObjectParams& params, IObjectService* owner, bool rusty, bool hasMount)
    : Vent(params, owner, BoundsBaseSize, rusty, hasMount, Variant)
{
    // Blocks tests this flag, so an exposed vent would hold itself shut if the query returned it.
    exposed = false;
}

void Ventipane::Register(ObjectFactory& factory)
{
    factory.RegisterObject(VENTIPANE,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Ventipane(params, &owner, false, false); });
}

bool Ventipane::Tick(zloat dt)
{
    clear = true;
    // The radius is half the scaled base size: at size 1 it is 245 * 0.5 = 122.5.
    QueryResult result = owner->QueryCircle(x, y, elevation, (boundsBaseSize * size) * Half, false);
    for (Object* object : result)
        if (Blocks(*object))
        {
            clear = false;
            break;
        }
    if (clear)
    {
        if (open != One)
        {
            // Opening from 0 takes about 1.43 s, while closing below takes 0.125 s.
            open = open + dt * OpenRate;
            if (One <= open)
                open = One;
        }
        if (open == One)
        {
            // That is 0.9 per second, so a swing between 0.2 and 1 takes about 0.89 s.
            zloat p = (dt * FanRate) * FanShare;
            if (fanRising)
            {
                if (fan != One)
                {
                    fan = fan + p;
                    if (One <= fan)
                    {
                        fan = One;
                        fanRising = false;
                    }
                }
            }
            else if (fan != FanLow)
            {
                // A fan that was stopped on its way down can come back below 0.2; its first step
                // then puts it at 0.2 and turns it upward.
                fan = fan - p;
                if (fan <= FanLow)
                {
                    fan = FanLow;
                    fanRising = true;
                }
            }
        }
    }
    else
    {
        if (open != Zero)
        {
            open = open - dt * CloseRate;
            if (open <= Zero)
                open = Zero;
        }
        if (fan != Zero)
        {
            // A full fan stops in a third of a second. fanRising is left alone, so the fan resumes
            // in the direction it last had.
            fan = fan - dt * FanStopRate;
            if (fan <= Zero)
                fan = Zero;
        }
    }
    // The timer comes last in the condition, so it gets no time while the grate is blocked or
    // still opening.
    if (clear && open == One && vaporTimer.Update(dt))
        EmitVapor(VaporSizeFactor, VaporSpeed);
    return true;
}

void Ventipane::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    vaporTimer.WriteState(writer);
    WriteFlag(writer, rusty);
    WriteFlag(writer, hasMount);
    WriteFlag(writer, clear);
    WriteZloat(writer, open);
    WriteZloat(writer, fan);
    WriteFlag(writer, fanRising);
    writer.WriteShortly(uint32_t(variant));
}

} // namespace Vermora::Game
