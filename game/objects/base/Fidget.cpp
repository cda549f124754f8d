/*
 * Moves a value at a limited rate toward a target that is redrawn at random. Pick starts the
 * active timer, whose end starts the rest timer, whose end calls Pick again; this cycle decides
 * when a new rate is drawn. Movement and retargeting run on through both spells.
 */
#include "game/objects/base/Fidget.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat One = ZloatFromInt(1);
constexpr zloat ActiveJitter = 0.9_z;
constexpr zloat RetargetTime = zloat::FromBits(0x3F000000); // 0.5 s
constexpr zloat MeanRate = zloat::FromBits(0x40600000);     // 3.5 per second
constexpr zloat RateJitter = 0.9_z;
constexpr zloat RestTime = ZloatFromInt(6);

} // namespace

Fidget::Fidget(IObjectService& owner) : owner(owner)
{
    zloat r = owner.RandomFraction();
    // Squaring favours low starting values: 0.5 becomes 0.25.
    value = r * r;
    Pick();
}

void Fidget::Update(zloat dt)
{
    // The rest timer is advanced before the active one, so a rest that starts in this tick loses
    // none of its time to the same dt.
    if (restTimer.Update(dt))
        Pick();
    if (activeTimer.Update(dt))
        restTimer.Start(owner.Jitter(RestTime, One));
    if (retargetTimer.Update(dt))
    {
        // The new period is drawn before the new target.
        retargetTimer.Start(owner.Jitter(RetargetTime, One));
        target = owner.RandomFraction();
    }
    zloat step = rate * dt;
    if (value < target)
    {
        value = value + step;
        // Stops at the target instead of swinging around it: from 0.47 toward 0.5, a step of 0.07
        // gives 0.54, cut to 0.5.
        if (target < value)
            value = target;
    }
    if (target < value)
    {
        value = value - step;
        if (value < target)
            value = target;
    }
}

void Fidget::WriteState(Corvane::StreamWriter& writer) const
{
    WriteZloat(writer, rate);
    WriteZloat(writer, target);
    WriteZloat(writer, value);
    activeTimer.WriteState(writer);
    restTimer.WriteState(writer);
    retargetTimer.WriteState(writer);
}

void Fidget::Pick()
{
    activeTimer.Start(owner.Jitter(One, ActiveJitter));
    retargetTimer.Start(owner.Jitter(RetargetTime, One));
    rate = owner.Jitter(MeanRate, RateJitter);
}

} // namespace Vermora::Game
