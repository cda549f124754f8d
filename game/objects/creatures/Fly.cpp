/*
 * Moves a prey between ground and flight and animates its wing spread and stretch. On the ground
 * preenTimer and restTimer take turns, the end of one starting the other, while flutterTimer picks
 * new targets in between. In flight these three timers stand still, so the cycle goes on after
 * landing from where it stopped. An AI fly then deals with fright, standing still and its
 * thinking, and Flyer's tick finishes the work for both kinds. An AI fly takes off from Tick, a
 * pressed input 4 from SetInput4.
 */
#include "game/objects/creatures/Fly.h"

#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/Squeal.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BoundsSize = ZloatFromInt(200);
constexpr zloat DisplaySize = ZloatFromInt(240);
constexpr zloat MinSize = 0.08_z;
constexpr zloat MaxSize = 0.6_z;
constexpr zloat TurnRate = 0.3_z;
constexpr zloat Acceleration = ZloatFromInt(200);
constexpr zloat TopSpeed = ZloatFromInt(60);
constexpr zloat TopAltitude = ZloatFromInt(80);
constexpr zloat FlightAcceleration = ZloatFromInt(300);
constexpr zloat FlightTopSpeed = ZloatFromInt(120);
constexpr zloat ClimbRate = ZloatFromInt(10);
constexpr zloat FlightTurnBase = 0.2_z;
constexpr zloat TurnPeriodBase = 0.5_z;
constexpr zloat FlightSpare = 0.5_z;
constexpr zloat SidePeriodBase = 0.4_z;
constexpr zloat StoredValue = ZloatFromInt(1);
constexpr zloat TurnRateBase = 0.3_z;
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Tenth9 = 0.9_z;
constexpr zloat Fifth = 0.2_z;
constexpr zloat RestTime = ZloatFromInt(4);
constexpr zloat StretchRate = ZloatFromInt(10);
constexpr zloat WingRate = 7.5_z;

// Moves value by at most step without passing target; a value already there is left alone.
void MoveToward(zloat& value, zloat target, zloat step)
{
    if (value < target)
        ApproachUp(value, step, target);
    else if (target < value)
        ApproachDown(value, step, target);
}

} // namespace

Fly::Fly(const ObjectParams& params, IObjectService* owner, bool player)
    : Flyer(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, TurnRate, Acceleration, TopSpeed, TopAltitude,
            FlightAcceleration, FlightTopSpeed, ClimbRate, FlightTurnBase, TurnPeriodBase, FlightSpare),
      ai(*this, *owner, SidePeriodBase, StoredValue, TurnRateBase), stretch(Half), stretchTarget(Half)
{
    if (player)
        flags |= FlagPlayerDriven;
    zloat r = owner->RandomFraction();
    // Squaring favours small starting spreads: a draw of 0.5 gives 0.25.
    wingSpread = r * r;
    // This timer starts although preening is still false: its end starts the first rest, and the
    // end of that rest the first preen. With neither timer running the cycle would never begin.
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
    if (inMouth)
        return Food::Tick(dt);
    if (IsFlying())
    {
        UpdateFlight(dt);
    }
    else
    {
        if (restTimer.Update(dt))
        {
            preenTimer.Start(owner->Jitter(One, Tenth9));
            flutterTimer.Start(owner->Jitter(Half, One));
            stretchRate = owner->Jitter(StretchRate, Half);
            preening = true;
        }
        if (preenTimer.Update(dt))
        {
            restTimer.Start(owner->Jitter(RestTime, One));
            preening = false;
            // The stretch returns to its middle of 0.5 step by step through MoveToward below, not
            // at once.
            stretchTarget = Half;
            ReapplyHeldInputs();
        }
        if (flutterTimer.Update(dt))
        {
            // One timer serves both states: a preening fly gets a new stretch target after around
            // 0.2 s, a resting one a new wing target after around 0.5 s.
            if (preening)
            {
                PickPreen();
            }
            else
            {
                flutterTimer.Start(owner->Jitter(Half, One));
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
            // The query can return the fly itself, so alone means that it found nothing else. A
            // fly that is not alone tries again on a later tick while it is still frightened.
            for (Object* object : owner->QueryCircle(x, y, elevation, GetRadius(), true))
                alone = alone && object == this;
            if (alone)
            {
                TakeOff();
                StartWalking();
            }
        }
        // Comes after the take-off attempt, so a fly that leaves the ground out of a preen keeps
        // the walk it was just given.
        if (preening && !IsFlying())
            Halt();
        ai.Think(dt);
    }
    return Flyer::Tick(dt);
}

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

void Fly::Frighten(Object& threat)
{
    // A player's fly does not flee, so Flee and its draw are skipped.
    if (HasFlag(FlagPlayerDriven) || ai.Flee(threat))
        Flyer::Frighten(threat);
}

void Fly::SetInput4(bool value)
{
    Flyer::SetInput4(value);
    if (value && CanTakeOff())
        TakeOff();
}

void Fly::SetInput5(bool value)
{
    Flyer::SetInput5(value);
    owner->OnObjectEvent(this, value ? "adrenaline_use" : "adrenaline_off", this);
}

void Fly::Land()
{
    Flyer::Land();
    // Passing false cannot start a new flight, since SetInput4 takes off only on a press.
    SetInput4(false);
}

void Fly::PickPreen()
{
    flutterTimer.Start(owner->Jitter(Fifth, Fifth));
    stretchTarget = Dip(owner->RandomFraction());
    // The wing rate is drawn only here, so a resting fly moves its wings at the rate of its last
    // preen pick.
    wingRate = owner->Jitter(WingRate, Tenth9);
}

} // namespace Vermora::Game
