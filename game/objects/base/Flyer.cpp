/*
 * Takes a walker through one climb and one descent. TakeOff sets the target altitude and the
 * flying flag; UpdateFlight then changes elevation, direction and speed and moves the body, until
 * the elevation is back at 0 and Land is called. Only PickFlightTurn starts the turn timer, so it
 * has to be called once from outside before the curve begins to change.
 */
#include "game/objects/base/Flyer.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat WingBeat = zloat::FromBits(0x3DCCCCCD); // 0.1 s
// Must stay the inverse of WingBeat, or the wing phase no longer spans 0 to 1.
constexpr zloat BeatsPerSecond = ZloatFromInt(10);
constexpr zloat TurnJitter = 0.4_z;
constexpr int32_t WingFrames = 4;

} // namespace

Flyer::Flyer(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
             zloat minSize, zloat maxSize, zloat turnRate, zloat acceleration, zloat topSpeed, zloat topAltitude,
             zloat flightAcceleration, zloat flightTopSpeed, zloat climbRate, zloat flightTurnBase,
             zloat turnPeriodBase, zloat spareValue)
    : Walker(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize, turnRate, acceleration, topSpeed),
      topAltitude(topAltitude), flightAcceleration(flightAcceleration), flightTopSpeed(flightTopSpeed),
      climbRate(climbRate), flightTurnBase(flightTurnBase), turnPeriodBase(turnPeriodBase), spareValue(spareValue)
{
    flags |= FlagFlyer;
    // Started as a repeating timer, since UpdateFlight never starts it again.
    wingTimer.Start(WingBeat, true);
}

void Flyer::WriteState(Corvane::StreamWriter& writer) const
{
    Walker::WriteState(writer);
    wingTimer.WriteState(writer);
    turnTimer.WriteState(writer);
    WriteFlag(writer, flying);
    // Two fields of the record that are always 0.
    WriteZloat(writer, Zero);
    WriteZloat(writer, Zero);
    WriteInt32(writer, wingFrame);
    for (zloat value : {wingPhase, targetAltitude, flightTurn})
        WriteZloat(writer, value);
    WriteFlag(writer, turnSign);
    for (zloat value :
         {topAltitude, flightAcceleration, flightTopSpeed, climbRate, flightTurnBase, turnPeriodBase, spareValue})
        WriteZloat(writer, value);
}

bool Flyer::CanTakeOff()
{
    return true;
}

bool Flyer::AcceptsOverlap(Object&)
{
    return false;
}

void Flyer::TakeOff()
{
    targetAltitude = topAltitude;
    flying = true;
    SendEvent("takeoff", this);
}

void Flyer::Land()
{
    SendEvent("land", this);
}

void Flyer::PickFlightTurn()
{
    flightTurn = owner->Jitter(flightTurnBase, TurnJitter);
    turnTimer.Start(owner->Jitter(turnPeriodBase, One));
}

void Flyer::UpdateFlight(zloat dt)
{
    if (!flying)
        return;
    if (wingTimer.Update(dt) && ++wingFrame == WingFrames)
        wingFrame = 0;
    // With 0.03 s of the beat left the phase is 0.3.
    wingPhase = wingTimer.GetRemaining() * BeatsPerSecond;

    if (elevation < targetAltitude)
    {
        elevation = elevation + climbRate * dt;
        // Reaching the top counts as passing it, so every flight climbs once and sinks.
        if (targetAltitude <= elevation)
        {
            // Clearing the target lets the descent below begin in the same tick: with a top of
            // 100, a step of 5 takes 98 to 100 and then down to 95.
            elevation = targetAltitude;
            targetAltitude = Zero;
        }
    }
    if (targetAltitude < elevation)
    {
        elevation = elevation - climbRate * dt;
        if (elevation < targetAltitude)
            elevation = targetAltitude;
    }

    // Dividing by size makes large flyers turn more slowly: size 2 turns at half the rate.
    direction = direction + (turnSign ? -flightTurn : flightTurn) * dt / size;

    speed = speed + flightAcceleration * dt;
    if (flightTopSpeed < speed)
        speed = flightTopSpeed;
    if (speed < Zero)
        speed = Zero;
    MoveAhead(dt);

    if (turnTimer.Update(dt))
    {
        // Two of the three possible draws swap the side; a new turn rate and period are picked
        // either way.
        if (owner->Random(3) != 0)
            turnSign = !turnSign;
        PickFlightTurn();
    }

    // Also true on the first tick if the climb adds nothing, so a take-off from the ground needs a
    // dt above 0 to stay in the air.
    if (elevation <= Zero)
    {
        elevation = Zero;
        // Cleared before Land, so whoever hears the event finds the flyer no longer flying.
        flying = false;
        Land();
    }
}

} // namespace Vermora::Game
