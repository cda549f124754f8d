/*
 * Turns key presses, jumps, wriggling and obstacles into the head's direction, speed and
 * elevation. SetTurnInput notes the wanted side and starts a pulse of acceleration, and Steer
 * applies it tick by tick. CheckObstacles runs after the head has moved and may set
 * forcedDirection, which Steer then obeys in place of the turn keys. The timers started there are
 * run down by LivingTick, which ends the forced turn and the series of bumps.
 */
#include "game/IObjectService.h"
#include "game/objects/base/Stand.h"
#include "game/objects/base/Steering.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormDustRaiser.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormStomach.h"
#include "game/objects/worm/WormWriggle.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat TurnGrace = zloat::FromBits(0x3F19999A);   // 0.6 s
constexpr zloat ThrustHold = ZloatFromInt(3);              // seconds
constexpr zloat AirTurnRate = 3.5_z;
constexpr zloat SharpTurnSpeed = ZloatFromInt(100);
constexpr zloat SharpRateMin = 1.55_z;
constexpr zloat SharpRateSpan = ZloatFromInt(4) - SharpRateMin;
constexpr zloat TurnRateMin = AirTurnRate;
constexpr zloat TurnRateSpan = ZloatFromInt(7) - TurnRateMin;
constexpr zloat ForcedRateMin = 4.65_z;
constexpr zloat ForcedRateSpan = ZloatFromInt(12) - ForcedRateMin;
constexpr zloat WaveHalfWidth = WormConst::JumpWaveHalfWidth;
constexpr zloat ChargeLift = ZloatFromInt(12);
constexpr zloat WrigglePeriod = ZloatFromInt(8);
constexpr zloat WriggleReach = ZloatFromInt(4);
constexpr zloat WriggleLift = ZloatFromInt(5);
constexpr zloat PulseBase = ZloatFromInt(180);
constexpr zloat Braking = Zero - ZloatFromInt(80);
constexpr zloat SlowThrust = Zero - Half;
constexpr zloat FastThrust = Zero - Two;
constexpr zloat SlowShare = zloat::FromBits(0x3F19999A); // 0.6 of the top speed
constexpr zloat ForcedCrawl = ZloatFromInt(40);
constexpr zloat ProbeGrowth = 1.1_z;
constexpr zloat FacingAway = ZloatPi / ZloatFromInt(6);
constexpr zloat FacingAwayHigh = ZloatPi * Two - FacingAway;
constexpr zloat BaseBumpDuration = zloat::FromBits(0x3D4CCCCD); // 0.05 s
constexpr zloat BumpGrowth = 1.8_z;
constexpr zloat BumpReport = BaseBumpDuration * Two;
constexpr zloat BumpLongest = BaseBumpDuration * ZloatFromInt(4);
constexpr zloat ForcedShare = 0.4_z;
constexpr zloat ForcedGrowth = 0.6_z;
constexpr zloat BumpWindow = Half;                            // seconds
constexpr zloat FlightEndSpeed = 0.8_z;

// Kinds 32 to 52 that stop a worm; the rest of that range and every other kind are soft.
bool IsHardObstacle(ObjectKind kind)
{
    // Depends on the order of the enum: a kind added between REDBUGFEEDER and LAMP becomes a hard
    // obstacle.
    return (kind >= REDBUGFEEDER && kind <= LAMP) || kind == DISPLAYSTAND || kind == TREE || kind == SPRAYER ||
           kind == SPRAYERBASE;
}

// A quarter is added per segment: 0 segments give 180, 60 give 195.
zloat PulsePeak(int32_t segments)
{
    return PulseBase + ZloatFromInt(segments) / ZloatFromInt(4);
}

} // namespace

void WormHead::StartTurnPulse()
{
    acceleration = Zero;
    thrustHold = ThrustHold;
    turnTime = Zero;
    turnGrace = TurnGrace;
}

// The latest press wins, and a release falls back to the other key if it is still held. turnCode
// numbers the sides the other way round from TurnDirection: 1 is right, 2 is left. It outlives the
// release until turnGrace runs out or the worm stops, and until then pressing the same side again
// starts no new pulse.
void WormHead::SetTurnInput(int32_t side, bool pressed)
{
    if (side != 0)
    {
        rightHeld = pressed;
        turnDirection = pressed ? TurnRight : (leftHeld ? TurnLeft : TurnNone);
    }
    else
    {
        leftHeld = pressed;
        turnDirection = pressed ? TurnLeft : (rightHeld ? TurnRight : TurnNone);
    }
    if (turnDirection == TurnRight)
    {
        if (turnCode == 1)
            return;
        turnCode = 1;
        StartTurnPulse();
    }
    else if (turnDirection == TurnLeft)
    {
        if (turnCode == 2)
            return;
        turnCode = 2;
        StartTurnPulse();
    }
    else
    {
        thrustHold = Zero;
        acceleration = Zero;
    }
}

// With both keys held the right side wins, since it is applied last.
void WormHead::ReapplyTurnInputs()
{
    if (leftHeld)
    {
        turnDirection = TurnLeft;
        if (turnCode != 2)
        {
            turnCode = 2;
            StartTurnPulse();
        }
    }
    if (rightHeld)
        SetTurnInput(1, true);
}

zloat WormHead::TurnRate() const
{
    if (jump->IsInTheAir())
        return AirTurnRate;
    zloat rest = One - normalisedSize;
    // Here the rate depends on size alone: normalisedSize 0 gives 4, 0.5 gives 2.775 and 1 gives
    // 1.55. The formula below scales with the share of the top speed instead, so a standing worm
    // does not turn.
    if (SharpTurnSpeed <= speed && freeTurnMode && !jump->IsCharging())
        return SharpRateMin + SharpRateSpan * rest;
    return (speed / body->GetTopSpeed()) * (TurnRateMin + TurnRateSpan * EaseOutQuad(rest));
}

void WormHead::Steer(zloat dt)
{
    zloat topSpeed = body->GetTopSpeed();
    if (forcedDirection != TurnNone)
    {
        zloat rate = ForcedRateSpan * EaseOutQuad(One - normalisedSize) + ForcedRateMin;
        zloat side = forcedDirection == TurnRight ? One : Zero - One;
        direction = direction + (rate * ((speed / topSpeed) * dt)) * side;
    }

    jump->Tick(dt, speed);

    // Elevation is rebuilt from zero: the higher of jump wave and charge lift counts, and the
    // wriggle is added on top.
    elevation = Zero;
    if (jump->IsWaveRunning())
    {
        zloat b = ZloatAbs(jump->GetWavePosition());
        if (b <= WaveHalfWidth)
            elevation = jump->GetWaveHeight() * EaseOutQuad(One - b / WaveHalfWidth);
    }
    zloat chargeLift = jump->GetShownCharge() * ChargeLift;
    if (elevation < chargeLift)
        elevation = chargeLift;

    zloat amplitude = wriggle->GetAmplitude();
    if (Zero < amplitude)
    {
        // t is the distance from the phase to 0 or to 8 on the same side, whichever is nearer.
        // Phase 6 gives near 6 and far 2, so t is 2, rest is 0.5 and the lift is 5 * 0.25 = 1.25
        // times the amplitude.
        zloat p = wriggle->GetPhase();
        zloat sign = Zero < p ? Zero - One : One;
        zloat near = ZloatAbs(p);
        zloat far = ZloatAbs(p + WrigglePeriod * sign);
        zloat t = far < near ? far : near;
        if (t <= WriggleReach)
        {
            zloat rest = One - t / WriggleReach;
            elevation = elevation + (WriggleLift * (rest * rest)) * amplitude;
        }
    }

    int32_t segments = body->GetSegmentCount();
    if (turnDirection == TurnNone || forcedDirection != TurnNone)
    {
        turnGrace = turnGrace - dt;
        if (turnGrace < Zero)
        {
            turnGrace = Zero;
            turnCode = 0;
        }
    }
    else
    {
        zloat side = turnDirection == TurnRight ? One : Zero - One;
        direction = direction + (TurnRate() * dt) * side;
        turnTime = turnTime + dt;
        if (One < turnTime)
            turnTime = One;
        // A triangle over one second of turning: 0 at the start, half the peak at 0.25 s, the full
        // peak at 0.5 s and 0 from 1 s on.
        acceleration = (One - ZloatAbs(turnTime - Half) * Two) * PulsePeak(segments);
    }

    if (Zero < thrustHold)
    {
        thrustHold = thrustHold - dt;
        if (thrustHold < Zero)
            thrustHold = Zero;
    }
    // Overrides the pulse. thrustHold ends three seconds after a pulse starts, or at once when no
    // turn key is held any more, and the worm then loses 80 per second.
    if (brake || (thrustHold == Zero && Zero < speed))
        acceleration = Braking;

    bool pureForward = GetInput1() && !GetInput2() && !GetInput3();
    if (!pureForward)
    {
        if (wriggle->IsForward())
        {
            acceleration = Braking;
            wriggle->SetForward(false);
        }
    }
    else
    {
        wriggle->SetForward(true);
        zloat thrust = PulsePeak(segments);
        zloat k = speed < topSpeed * SlowShare ? SlowThrust : FastThrust;
        // The first term is a loss, so speed is gained only at a high enough phase. With thrust
        // 180 and amplitude 1, phase 8 gives -90 + 360 = 270 below 60 percent of the top speed and
        // -360 + 360 = 0 from there on.
        acceleration = k * thrust + (thrust * Two) * ((wriggle->GetPhase() / WrigglePeriod) * amplitude);
    }

    wriggle->Tick(dt);

    if (speed < Zero)
    {
        speed = Zero;
        acceleration = Zero;
        turnTime = Zero;
        thrustHold = ThrustHold;
        turnCode = 0;
    }
    speed = speed + acceleration * dt;
    // The forced turn scales with speed, so without this push a worm at rest would not turn away
    // at all.
    if (forcedDirection != TurnNone && speed < ForcedCrawl)
        speed = speed + PulseBase * dt;
    if (topSpeed < speed && !jump->IsInTheAir())
        speed = topSpeed;

    dustRaiser->Tick(dt);
}

void WormHead::CheckObstacles()
{
    zloat probeX = x + (ZloatCos(direction) * ProbeAhead) * size;
    zloat probeY = y + (ZloatSin(direction) * ProbeAhead) * size;
    // With a base size of 190 and size 1 the radius is 104.5. The centre lies 70 ahead, so the
    // probe still covers the head's own position.
    probeRadius = ((boundsBaseSize * ProbeGrowth) * size) * Half;

    bool found = false;
    bool hard = false;
    zloat avoid;
    QueryResult nearby = owner->QueryCircle(probeX, probeY, elevation, probeRadius, true);
    for (Object* object : nearby)
    {
        if (object == this || !object->IsExposed() || object->HasFlag(FlagHolder))
            continue;
        if (object->HasFlag(FlagWormPart) && object->HasFlag(FlagWormSegment) &&
            static_cast<WormSegment*>(object)->GetHead() == this)
            continue;
        if (IsHardObstacle(object->GetKind()))
        {
            // The first hard obstacle discards the heading gathered from soft ones, and later soft
            // objects are skipped, so the two kinds are never mixed in avoid.
            if (!hard)
                found = false;
            hard = true;
            if (object->HasFlag(FlagStand))
                TouchStand(*static_cast<Stand*>(object), *this, jump->IsInTheAir());
        }
        else if (hard || stomach->CanEat(object))
        {
            continue;
        }
        zloat away = Angle(x, y, object->GetX(), object->GetY());
        avoid = found ? MidAngle(avoid, away) : away;
        found = true;
    }

    zloat edge;
    if (EdgeHeading(edge, *this, owner->GetWidth(), owner->GetHeight(), probeRadius))
    {
        avoid = found ? MidAngle(edge, avoid) : edge;
    }
    else if (!found)
    {
        return;
    }

    // Within 30 degrees to either side the head already points away, and no turn is forced.
    zloat d = AngleDelta(avoid, direction);
    if (d <= FacingAway || d >= FacingAwayHigh)
        return;

    // A bump adds to the series only once the last forced turn is over and within 0.5 s of the
    // last contact. The duration goes 0.05, 0.09, 0.162, then 0.2916 cut to 0.2, so force_rotate
    // is first sent at the third bump, when it passes 0.1.
    if (!forcedRotationTimer.IsRunning() && bumpWindowTimer.IsRunning())
    {
        bumpDuration = bumpDuration * BumpGrowth;
        if (BumpReport < bumpDuration)
        {
            OnEvent("force_rotate");
            forceRotateSent = true;
        }
        if (BumpLongest < bumpDuration)
            bumpDuration = BumpLongest;
    }
    forcedDirection = ZloatPi < d ? TurnLeft : TurnRight;
    // Larger worms are turned for longer: a bumpDuration of 0.05 gives 0.02 s at normalisedSize 0
    // and 0.05 s at 1.
    forcedRotationTimer.Start(bumpDuration * ForcedShare + (bumpDuration * ForcedGrowth) * normalisedSize);
    bumpWindowTimer.Start(BumpWindow);

    if (jump->IsInTheAir())
    {
        // The bump series above may have sent the event in this same call; the flag keeps it from
        // going out twice.
        if (!forceRotateSent)
        {
            OnEvent("force_rotate");
            forceRotateSent = true;
        }
        jump->EndFlight();
        speed = speed * FlightEndSpeed;
    }
}

} // namespace Vermora::Game
