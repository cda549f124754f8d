/*
 * Releases vapour in bursts. When releaseTimer fires, Tick raises level to full, then lets
 * puffTimer drive ten calls of Puff, then clears active so that level sinks back to zero. The
 * linear ramp is level; intensity is its square, recomputed every tick. Puff hands each new vapour
 * object to the owner and keeps no link to it.
 */
#include "game/objects/devices/Humidifier.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/props/SlidingVapor.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Size = zloat::FromBits(0x3F266667); // 0.65, one ulp above
constexpr zloat ReleasePeriod = ZloatFromInt(10);
constexpr zloat ReleaseSpread = 0.6_z;
constexpr zloat PuffPeriod = zloat::FromBits(0x3DCCCCCD);    // 0.1 s
constexpr zloat SwellRate = ZloatFromInt(2);                 // per second
constexpr int32_t PuffsPerBreath = 10;
constexpr zloat QuarterTurn = ZloatPi * zloat::FromBits(0x3F000000); // pi x 0.5
constexpr zloat Spread = ZloatPi * zloat::FromBits(0x3F333333);      // pi x 0.7
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat MinPuffSpeed = 0.7_z;
constexpr zloat PuffSpeedSpread = 0.3_z;
constexpr zloat PuffStart = ZloatFromInt(240);
constexpr zloat PuffStartShare = 0.3_z;

} // namespace

Humidifier::Humidifier(const ObjectParams& params, IObjectService* owner)
    : Object(params, owner, Zero, Zero, Size, Size)
{
    zloat period = owner->Jitter(ReleasePeriod, ReleaseSpread);
    releaseTimer.Start(period, true);
    // Starts at a random point of the period, so humidifiers made together do not release in step.
    releaseTimer.SetRemaining(period * owner->RandomFraction());
    puffTimer.Start(PuffPeriod, true);
}

void Humidifier::Register(ObjectFactory& factory)
{
    factory.RegisterObject(HUMIDIFIER,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Humidifier(params, &owner); });
}

bool Humidifier::Tick(zloat dt)
{
    if (releaseTimer.Update(dt))
    {
        active = true;
        count = 0;
    }
    if (active)
    {
        // One branch runs per tick, in this order over a burst: half a second of swelling, ten
        // puffs 0.1 s apart, then the end. Testing count before the timer stops the burst at ten.
        if (level < One)
        {
            level = level + SwellRate * dt;
            if (One < level)
                level = One;
        }
        else if (PuffsPerBreath - 1 < count)
        {
            active = false;
        }
        else if (puffTimer.Update(dt))
        {
            Puff();
            ++count;
        }
    }
    else
    {
        level = level - SwellRate * dt;
        if (level <= Zero)
            level = Zero;
    }
    // Squaring softens the start of the ramp: level 0.5 gives 0.25.
    intensity = level * level;
    return true;
}

void Humidifier::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    releaseTimer.WriteState(writer);
    puffTimer.WriteState(writer);
    WriteZloat(writer, intensity);
    WriteFlag(writer, active);
    writer.WriteShortly(uint32_t(count));
    WriteZloat(writer, level);
}

void Humidifier::Puff()
{
    // With direction 0, random fractions of 0, 0.5 and 1 give angles of 27, 90 and 153 degrees.
    zloat a = ((direction + QuarterTurn) - Spread * Half) + Spread * owner->RandomFraction();
    zloat speed = MinPuffSpeed + owner->RandomFraction() * PuffSpeedSpread;
    // The start lies 240 x 0.3 = 72 units from the humidifier's position, opposite to the heading.
    zloat startX = x - (ZloatCos(a) * PuffStart) * PuffStartShare;
    zloat startY = y - (ZloatSin(a) * PuffStart) * PuffStartShare;
    owner->AddUnfiledObject(new SlidingVapor(ObjectParams(VAPOR, startX, startY, Zero, a, speed), owner));
}

} // namespace Vermora::Game
