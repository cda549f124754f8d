/*
 * Runs an egg through growth, cracking and the shrinking of its empty shell. While growing, Tick
 * alternates between a pause on pulseTimer and a growthPulse that drives the size; at full size it
 * sets cracked and sends "crack" and then "birth". From then on Tick watches the hatchling's
 * distance and shrinks the shell once the worm is out or gone. Mother and hatchling are held
 * through watchers, so either may disappear while the egg remains.
 */
#include "game/objects/worm/Egg.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/worm/WormHead.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat One = ZloatFromInt(1);
constexpr zloat BoundsBaseSize = ZloatFromInt(235);
constexpr zloat DisplayBaseSize = ZloatFromInt(320);
constexpr zloat MinSize = 0.07_z;
constexpr zloat MaxSize = 0.3_z;
constexpr zloat PulseOvershoot = 0.8_z;
constexpr zloat PulseStep = 0.01_z;
constexpr zloat PulsePause = zloat::FromBits(0x3F000000);     // 0.5 s
constexpr zloat ShellShrink = zloat::FromBits(0x3CA3D70A);    // 0.02 per second
constexpr zloat ShellGone = 0.01_z;
constexpr zloat WobbleSize = 0.25_z;
constexpr zloat WobbleScale = 0.1_z;

} // namespace

Egg::Egg(ObjectKind eggKind, const ObjectParams& params, IObjectService* owner, bool player, Object* laidBy)
    : Food(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize),
      growthPulse(PulseOvershoot, {ZloatFromInt(6), ZloatFromInt(2), ZloatFromInt(3)}, One), fidget(*owner),
      mother(laidBy ? laidBy->GetWatcher() : nullptr)
{
    kind = eggKind;
    flags |= FlagEgg;
    if (player)
        flags |= FlagPlayerDriven;
    // After the fidget's draws.
    pulseTimer.Start(PulsePause, true);
    // The first pause is a random share of the 0.5 s, so eggs made together do not pulse in step.
    pulseTimer.SetRemaining(PulsePause * owner->RandomFraction());
}

Object* Egg::GetParent() const
{
    if (!mother || !mother->object)
        return nullptr;
    auto* worm = static_cast<Food*>(mother->object);
    return worm->IsEaten() ? nullptr : worm;
}

WormHead* Egg::GetHatchling() const
{
    if (!hatchling || !hatchling->object)
        return nullptr;
    auto* worm = static_cast<WormHead*>(hatchling->object);
    return worm->IsEaten() ? nullptr : worm;
}

void Egg::SetHatchling(WormHead& worm)
{
    hatchling = worm.GetWatcher();
    worm.SetHatchling(true);
}

bool Egg::Tick(zloat dt)
{
    // An egg in a mouth is left to the swallow: it neither pulses, cracks nor shrinks here.
    if (inMouth)
        return Food::Tick(dt);
    if (cracked)
    {
        if (WormHead* worm = GetHatchling())
        {
            // The reach is the egg's scaled bounds: at size 0.3 it is 235 x 0.3 = 70.5 units.
            // Until the worm is farther away than that, the shell keeps its size.
            if (Distance(x, y, worm->GetX(), worm->GetY()) <= boundsBaseSize * size)
                return alive;
            worm->SetHatchling(false);
        }
        return ShrinkShell(dt);
    }
    if (normalisedSize < One && !growthPulse.IsActive())
    {
        if (pulseTimer.Update(dt))
        {
            growthPulse.Start(size, PulseStep);
            SendEvent("pulse", this);
        }
    }
    else
    {
        growthPulse.Update(dt);
        SetSize(growthPulse.GetValue());
        if (One <= normalisedSize)
        {
            // The next tick takes the cracked branch, so a hatchling has to be set by then;
            // without one the shell starts to shrink at once.
            cracked = true;
            SendEvent("crack", this);
            SendEvent("birth", this);
            return alive;
        }
    }
    // Small eggs lie still. The last wobble stays in place after the crack.
    if (WobbleSize <= size)
    {
        fidget.Update(dt);
        wobble = fidget.GetValue() * WobbleScale;
    }
    return alive;
}

bool Egg::ShrinkShell(zloat dt)
{
    // The shell goes below MinSize, down to 0.01: from 0.3 at 0.02 per second this takes about
    // 14.5 s, after which Tick answers false.
    StoreSize(size - ShellShrink * dt);
    if (size < ShellGone)
        return false;
    return alive;
}

void Egg::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    SendEvent("eaten", eater);
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
}

void Egg::WriteState(Corvane::StreamWriter& writer) const
{
    Food::WriteState(writer);
    WriteFlag(writer, cracked);
    growthPulse.WriteState(writer);
    fidget.WriteState(writer);
    pulseTimer.WriteState(writer);
    WriteZloat(writer, wobble);
}

} // namespace Vermora::Game
