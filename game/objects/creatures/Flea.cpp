/*
 * Moves a small jumping prey by AI or by player inputs. Tick runs the timers that both kinds
 * share, then lets an AI flea try its periodic jump, its fright jump and its walking, and finally
 * moves it as a jumper on the ground or through the jump update in the air. A running
 * recoveryTimer holds back fright jumps and pressed jumps, while the periodic jump neither checks
 * nor starts it. A player's flea skips the AI branch, so its jumps come from SetInput4.
 */
#include "game/objects/creatures/Flea.h"

#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/Squeal.h"
#include "game/objects/base/Steering.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(170);
constexpr zloat DisplaySize = ZloatFromInt(200);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 0.3_z;
constexpr zloat TurnRate = 0.4_z;
constexpr zloat Acceleration = ZloatFromInt(40);
constexpr zloat TopSpeed = ZloatFromInt(50);
constexpr zloat LeapLength = ZloatFromInt(100);
constexpr zloat LeapLengthPerSize = ZloatFromInt(100);
constexpr zloat LeapHeight = ZloatFromInt(50);
constexpr zloat LeapRate = ZloatFromInt(2);
constexpr zloat TurnTime = 0.4_z;
constexpr zloat WalkTime = ZloatFromInt(1);
constexpr zloat BleatTime = 0.4_z;
constexpr zloat BleatInterval = ZloatFromInt(4);
constexpr zloat JumpPeriod = ZloatFromInt(10);
constexpr zloat JumpPeriodJitter = 0.8_z;
constexpr zloat RecoveryTime = 1.3_z;
constexpr zloat PlayerRecoveryShare = 0.8_z;
constexpr zloat RecoveryJitter = 0.5_z;
constexpr zloat FacingNear = 0.4_z;
constexpr zloat FacingFar = 1.6_z;
constexpr zloat One = ZloatFromInt(1);

} // namespace

Flea::Flea(const ObjectParams& params, IObjectService* owner, bool player)
    : Jumper(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, TurnRate, Acceleration, TopSpeed, LeapLength,
             LeapLengthPerSize, LeapHeight, LeapRate),
      Bleater(*owner, BleatTime, BleatInterval), ai(*this, *owner, TurnTime, WalkTime)
{
    if (player)
        flags |= FlagPlayerDriven;
    jumpTimer.Start(Object::owner->Jitter(JumpPeriod, JumpPeriodJitter));
}

void Flea::Register(ObjectFactory& factory)
{
    factory.RegisterObject(FLEA,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Flea(params, &owner, false); });
}

bool Flea::Tick(zloat dt)
{
    // In a mouth the flea's own timers stand still, so neither the recovery nor the jump period
    // advances.
    if (inMouth)
        return Food::Tick(dt);
    UpdateBleater(dt);
    recoveryTimer.Update(dt);
    if (!HasFlag(FlagPlayerDriven))
    {
        if (jumpTimer.Update(dt))
        {
            // If the flea cannot jump at this moment the turn is dropped, not retried; the timer
            // restarts either way.
            if (CanJump())
                StartJump();
            jumpTimer.Start(Object::owner->Jitter(JumpPeriod, JumpPeriodJitter));
        }
        if (frightened && !recoveryTimer.IsRunning())
        {
            zloat delta = RaisingAngleDelta(direction, targetHeading);
            // The flea counts as facing its flee heading within 0.4 pi, or 72 degrees, to either
            // side: a difference of 60 or 300 degrees passes, 90 does not. Until it has turned far
            // enough, the test repeats on later ticks while the fright lasts.
            bool facesFleeHeading = delta < ZloatPi * FacingNear || ZloatPi * FacingFar < delta;
            if (facesFleeHeading && CanJump())
            {
                StartJump();
                StartRecovery();
            }
        }
        if (!IsJumping())
            ai.Think(dt);
    }
    // Asked again after the AI branch, since a jump may have begun there; it then gets its first
    // UpdateJump in this same tick.
    if (!IsJumping())
        return Jumper::Tick(dt);
    UpdateJump(dt);
    return Creature::Tick(dt);
}

void Flea::WriteState(Corvane::StreamWriter& writer) const
{
    Jumper::WriteState(writer);
    Bleater::WriteState(writer);
    ai.WriteState(writer);
    recoveryTimer.WriteState(writer);
    jumpTimer.WriteState(writer);
}

void Flea::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEatenAndSqueal(*this, eater, 4);
}

void Flea::Frighten(Object& threat)
{
    OnFrighten();
    // A player's flea does not flee, so Flee and its draw are skipped; the fright itself
    // keeps the jumper's rule and is ignored in the air.
    if (HasFlag(FlagPlayerDriven) || ai.Flee(threat))
        Jumper::Frighten(threat);
}

void Flea::SetInput4(bool value)
{
    Jumper::SetInput4(value);
    if (!value)
        return;
    // A press during recovery, or when no jump is possible, falls through to a bleat if CanBleat
    // agrees.
    if (!recoveryTimer.IsRunning() && CanJump())
    {
        StartJump();
        StartRecovery();
    }
    else if (CanBleat())
    {
        Bleat();
    }
}

void Flea::SetInput5(bool value)
{
    Jumper::SetInput5(value);
    if (value)
        Bleat();
}

void Flea::Bleat()
{
    Bleater::Bleat();
    SendEvent("bleating", this);
}

zloat Flea::GetJumpReadiness() const
{
    return recoveryTimer.IsRunning() ? One - recoveryTimer.GetRemaining() : One;
}

void Flea::StartRecovery()
{
    // A player's recovery is a fixed 1.04 s (1.3 * 0.8); an AI flea's is drawn around 1.3 s.
    zloat period = HasFlag(FlagPlayerDriven) ? RecoveryTime * PlayerRecoveryShare
                                             : Object::owner->Jitter(RecoveryTime, RecoveryJitter);
    recoveryTimer.Start(period);
}

} // namespace Vermora::Game
