/*
 * Runs a small prey that walks, bleats, grows and can be eaten. In a mouth its tick is just the
 * food's; otherwise it goes through bleating, growth, the AI and last the walker's tick, so the
 * AI's orders take effect at once. Growth alternates between a timer and a pulse, and the timer
 * stands still while a pulse runs.
 */
#include "game/objects/creatures/Aphid.h"

#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/Squeal.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(170);
constexpr zloat DisplaySize = ZloatFromInt(230);
constexpr zloat MinSize = 0.08_z;
constexpr zloat MaxSize = 0.35_z;
constexpr zloat TurnRate = 0.4_z;
constexpr zloat Acceleration = ZloatFromInt(20);
constexpr zloat TopSpeed = ZloatFromInt(50);
constexpr zloat TurnTime = ZloatFromInt(5);
constexpr zloat WalkTime = 1.5_z;
constexpr zloat BleatTime = 0.4_z;
constexpr zloat BleatInterval = ZloatFromInt(4);
constexpr zloat GrowthPeriod = ZloatFromInt(13);
constexpr zloat Overshoot = 1.2_z;
constexpr zloat GrowthStep = 0.018_z;
constexpr zloat BleatSize = 0.3_z;
constexpr zloat One = ZloatFromInt(1);

} // namespace

Aphid::Aphid(const ObjectParams& params, IObjectService* owner, bool player)
    : Walker(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, TurnRate, Acceleration, TopSpeed),
      Bleater(*owner, BleatTime, BleatInterval), ai(*this, *owner, TurnTime, WalkTime),
      growthPulse(Overshoot, {ZloatFromInt(8), ZloatFromInt(4), ZloatFromInt(6)}, One)
{
    if (player)
        flags |= FlagPlayerDriven;
    growthTimer.Start(GrowthPeriod, true);
    // A random remainder keeps aphids made together from growing in step: a fraction of 0.5 leaves
    // 6.5 s.
    growthTimer.SetRemaining(GrowthPeriod * owner->RandomFraction());
}

void Aphid::Register(ObjectFactory& factory)
{
    for (ObjectKind kind : {GREENAPHID, REDAPHID, WHITEAPHID})
        factory.RegisterObject(kind,
                               [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                               { return new Aphid(params, &owner, false); });
}

bool Aphid::Tick(zloat dt)
{
    if (inMouth)
        return Food::Tick(dt);
    UpdateBleater(dt);
    if (growthPulse.IsActive())
    {
        growthPulse.Update(dt);
        // The pulse owns the size while active, so a size set from elsewhere is overwritten here.
        SetSize(growthPulse.GetValue());
    }
    else if (normalisedSize != One && growthTimer.Update(dt))
    {
        // The pulse begins at the current size. At normalised size 1 the timer is no longer
        // advanced, so no further pulse starts.
        growthPulse.Start(size, GrowthStep);
    }
    // A player's aphid takes its orders from the inputs, which the AI would override.
    if (!HasFlag(FlagPlayerDriven))
        ai.Think(dt);
    return Walker::Tick(dt);
}

void Aphid::WriteState(Corvane::StreamWriter& writer) const
{
    Walker::WriteState(writer);
    Bleater::WriteState(writer);
    ai.WriteState(writer);
    growthTimer.WriteState(writer);
    growthPulse.WriteState(writer);
}

void Aphid::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    // Squeals on one meal in four.
    SendEatenAndSqueal(*this, eater, 4);
}

void Aphid::Frighten(Object& threat)
{
    OnFrighten();
    // A player's aphid does not flee, so Flee and its draw are skipped.
    if (HasFlag(FlagPlayerDriven) || ai.Flee(threat))
        Walker::Frighten(threat);
}

void Aphid::SetInput4(bool value)
{
    Walker::SetInput4(value);
    if (value)
        Bleat();
}

bool Aphid::CanBleat()
{
    // The comparison is strict, so exactly 0.3 does not qualify.
    return BleatSize < normalisedSize;
}

void Aphid::Bleat()
{
    Bleater::Bleat();
    SendEvent("bleating", this);
}

} // namespace Vermora::Game
