/*
 * Runs a fly that alternates between resting and preening on the ground, takes off when frightened
 * or told to, and can be eaten. On the ground, three timers drive the cycle: the end of a rest
 * starts preening, the end of preening starts a rest, and the flutter timer picks new wing or
 * stretch targets in between. Tick settles the fly's own behaviour first and then hands over to
 * Flyer. Flies driven by a player share the timers but skip the automatic fleeing, halting and
 * thinking.
 */
#include "game/objects/Fly.h"

#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/Squeal.h"
#include "game/objects/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(200);
constexpr zloat DisplaySize = ZloatFromInt(240);
constexpr zloat MinSize = zloat::FromBits(0x3DA3D70A);  // 0.08
constexpr zloat MaxSize = zloat::FromBits(0x3F19999A);  // 0.6
constexpr zloat TurnRate = zloat::FromBits(0x3E99999A); // 0.3
constexpr zloat Acceleration = ZloatFromInt(200);
constexpr zloat TopSpeed = ZloatFromInt(60);
constexpr zloat TopAltitude = ZloatFromInt(80);
constexpr zloat FlightAcceleration = ZloatFromInt(300);
constexpr zloat FlightTopSpeed = ZloatFromInt(120);
constexpr zloat ClimbRate = ZloatFromInt(10);
constexpr zloat FlightTurnBase = zloat::FromBits(0x3E4CCCCD); // 0.2
constexpr zloat TurnPeriodBase = zloat::FromBits(0x3F000000); // 0.5
constexpr zloat FlightSpare = zloat::FromBits(0x3F000000);    // 0.5
constexpr zloat SidePeriodBase = zloat::FromBits(0x3ECCCCCD); // 0.4
constexpr zloat StoredValue = ZloatFromInt(1);
constexpr zloat TurnRateBase = zloat::FromBits(0x3E99999A); // 0.3
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Tenth9 = zloat::FromBits(0x3F666666); // 0.9
constexpr zloat Fifth = zloat::FromBits(0x3E4CCCCD);  // 0.2
constexpr zloat RestTime = ZloatFromInt(4);
constexpr zloat StretchRate = ZloatFromInt(10);
constexpr zloat WingRate = zloat::FromBits(0x40F00000); // 7.5

// The comparison picks the direction, so callers pass one step size for both ways; a value already
// at its target is left alone.
void MoveToward(zloat& value, zloat target, zloat step)
{
    if (value < target)
        ApproachUp(value, step, target);
    else if (target < value)
        ApproachDown(value, step, target);
}

} // namespace

// The owner is dereferenced for ai and asked for random numbers here, so it must not be null.
Fly::Fly(const ObjectParams& params, IObjectService* owner, bool player)
    : Flyer(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, TurnRate, Acceleration, TopSpeed, TopAltitude,
            FlightAcceleration, FlightTopSpeed, ClimbRate, FlightTurnBase, TurnPeriodBase, FlightSpare),
      ai(*this, *owner, SidePeriodBase, StoredValue, TurnRateBase), stretch(Half), stretchTarget(Half)
{
    if (player)
        flags |= FlagPlayerDriven;
    zloat r = owner->RandomFraction();
    // Squaring a fraction below 1 shifts the starting spread toward 0: a draw of 0.5 gives 0.25.
    wingSpread = r * r;
    preenTimer.Start(owner->Jitter(One, Tenth9));
    PickPreen();
}

void Fly::Register(ObjectFactory& factory)
{
    factory.RegisterObject(FLY,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new Fly(params, &owner, false); });
}

bool Fly::Tick(zloat dt)
{
    // A fly in a mouth gets only the food tick; timers, take-off and the Flyer tick are all
    // skipped.
    if (inMouth)
        return Food::Tick(dt);
    if (IsFlying())
    {
        // The ground timers and the easing of wings and stretch stand still during flight and go
        // on from the same point afterwards.
        UpdateFlight(dt);
    }
    else
    {
        // A finished rest starts the preening phase and draws a fresh stretch speed for it.
        if (restTimer.Update(dt))
        {
            preenTimer.Start(owner->Jitter(One, Tenth9));
            flutterTimer.Start(owner->Jitter(Half, One));
            stretchRate = owner->Jitter(StretchRate, Half);
            preening = true;
        }
        if (preenTimer.Update(dt))
        {
            // Restarting the rest timer here closes the cycle. The stretch target returns to one
            // half, the value it had at construction.
            restTimer.Start(owner->Jitter(RestTime, One));
            preening = false;
            stretchTarget = Half;
            // Preening halts a fly that no player drives, so inputs still held are applied again
            // once it ends.
            ReapplyHeldInputs();
        }
        if (flutterTimer.Update(dt))
        {
            if (preening)
            {
                PickPreen();
            }
            else
            {
                flutterTimer.Start(owner->Jitter(Half, One));
                // At rest only the wing target changes; the stretch keeps the target set when
                // preening ended.
                wingSpreadTarget = owner->RandomFraction();
            }
        }
        MoveToward(wingSpread, wingSpreadTarget, wingRate * dt);
        MoveToward(stretch, stretchTarget, stretchRate * dt);
    }
    if (!HasFlag(FlagPlayerDriven))
    {
        if (frightened && !IsFlying())
        {
            bool alone = true;
            // The query may return the fly itself, which does not count. Any other object in the
            // circle blocks the take-off, and the test is repeated on later ticks while the fly
            // stays frightened and grounded.
            for (Object* object : owner->QueryCircle(x, y, elevation, GetRadius(), true))
                alone = alone && object == this;
            if (alone)
            {
                TakeOff();
                StartWalking();
            }
        }
        if (preening && !IsFlying())
            Halt();
        ai.Think(dt);
    }
    // Comes last so that a take-off or halt decided above already holds for this tick.
    return Flyer::Tick(dt);
}

// The order of the writes is the layout of the record: base state, ai, six numbers, two flags,
// four timers. Moving one changes the record for whatever consumes it.
void Fly::WriteState(Corvane::StreamWriter& writer) const
{
    Flyer::WriteState(writer);
    ai.WriteState(writer);
    for (zloat value : {stretch, stretchTarget, wingSpread, wingSpreadTarget, wingRate, stretchRate})
        WriteZloat(writer, value);
    WriteFlag(writer, preening);
    WriteFlag(writer, spareFlag);
    for (const Corvane::Timer* timer : {&preenTimer, &restTimer, &flutterTimer, &spareTimer})
        timer->WriteState(writer);
}

void Fly::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEatenAndSqueal(*this, eater, 4);
}

// For other flies, Flyer::Frighten runs only if Flee returns true.
void Fly::Frighten(Object& threat)
{
    // A player's fly does not flee, so Flee and its draw are skipped.
    if (HasFlag(FlagPlayerDriven) || ai.Flee(threat))
        Flyer::Frighten(threat);
}

void Fly::SetInput4(bool value)
{
    Flyer::SetInput4(value);
    // Only a press can start a flight; passing false just goes to the base class.
    if (value && CanTakeOff())
        TakeOff();
}

void Fly::SetInput5(bool value)
{
    // The event goes out on every call, even if the value has not changed.
    Flyer::SetInput5(value);
    owner->OnObjectEvent(this, value ? "adrenaline_use" : "adrenaline_off", this);
}

void Fly::Land()
{
    Flyer::Land();
    // Clears the input after landing; false cannot reach the take-off branch of SetInput4.
    SetInput4(false);
}

// Restarts the flutter timer, so during preening each expiry leads to the next pick. The wing
// speed drawn here stays in use during the following rest.
void Fly::PickPreen()
{
    flutterTimer.Start(owner->Jitter(Fifth, Fifth));
    stretchTarget = Dip(owner->RandomFraction());
    wingRate = owner->Jitter(WingRate, Tenth9);
}

} // namespace Vermora::Game
