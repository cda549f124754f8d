/*
 * Moves a creature over the ground: Tick runs Walk and then the creature's own tick. Walk looks
 * for something to avoid, turns toward the target heading or by the input flags, adjusts the speed
 * and moves. Inputs and behaviour code mostly set flags and targetHeading, which the next Walk
 * reads. Avoidance overwrites the target heading, so a heading set before the tick can be lost.
 */
#include "game/objects/base/Walker.h"

#include "game/IObjectService.h"
#include "game/objects/base/Stand.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/base/Steering.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat EdgeShare = 0.6_z;
constexpr zloat FrightTurn = 1.3_z;
constexpr zloat FrightTurnBySize = 0.3_z;
constexpr zloat FrightRun = 1.5_z;
constexpr zloat TurnDone = zloat::FromBits(0x3DCCCCCD);         // 0.1 radians
constexpr zloat BrakeFactor = ZloatFromInt(3);

} // namespace

// walking is computed from speed, which works because speed is declared before it; members are
// initialised in declaration order.
Walker::Walker(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
               zloat minSize, zloat maxSize, zloat turnRate, zloat acceleration, zloat topSpeed)
    : Creature(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize), speed(params.speed * topSpeed),
      walking(Zero < speed), turnRate(turnRate), acceleration(acceleration), topSpeed(topSpeed)
{
    flags |= FlagWalker;
}

bool Walker::Tick(zloat dt)
{
    Walk(dt);
    return Creature::Tick(dt);
}

void Walker::SetSpeed(zloat value)
{
    speed = value * topSpeed;
    walking = Zero < speed;
}

void Walker::WriteState(Corvane::StreamWriter& writer) const
{
    Creature::WriteState(writer);
    WriteZloat(writer, speed);
    // The order of the list is the order of the bytes in the record.
    for (bool flag : {braking, avoiding, insideTrigger, turnLeft, turnRight, autoTurn, walking})
        WriteFlag(writer, flag);
    for (zloat value : {turnRate, acceleration, topSpeed, targetHeading})
        WriteZloat(writer, value);
}

void Walker::SetInput1(bool value)
{
    walking = value;
    Creature::SetInput1(value);
}

void Walker::SetInput2(bool value)
{
    turnLeft = value;
    Creature::SetInput2(value);
}

void Walker::SetInput3(bool value)
{
    turnRight = value;
    Creature::SetInput3(value);
}

void Walker::SetInput4(bool value)
{
    Creature::SetInput4(value);
    // Releasing the input does not resume walking; that takes input 1, StartWalking or a finished
    // automatic turn.
    if (value)
        walking = false;
}

bool Walker::ShouldAvoid(Object&)
{
    return true;
}

void Walker::SetHeading(zloat angle)
{
    targetHeading = angle;
    autoTurn = true;
}

void Walker::StopTurning()
{
    turnLeft = false;
    turnRight = false;
    autoTurn = false;
}

void Walker::StartWalking()
{
    walking = true;
}

void Walker::StopWalking()
{
    walking = false;
}

void Walker::Halt()
{
    walking = false;
    speed = Zero;
}

bool Walker::FindAvoidHeading(zloat& heading)
{
    avoiding = false;
    insideTrigger = false;
    exposed = true;
    QueryResult touched = owner->QueryCircle(x, y, elevation, GetRadius(), true);

    // Shelter is settled in a pass of its own, because exposed decides what the second pass reacts
    // to. In a shelter other objects are ignored, while stands and edges still steer the walker.
    for (Object* object : touched)
    {
        if (object != this && object->HasFlag(FlagShelter))
        {
            avoiding = false;
            exposed = false;
            // Inside means the walker's whole circle fits: shelter radius 100 and walker radius 20
            // need a centre distance below 80.
            insideTrigger = Distance(x, y, object->GetX(), object->GetY()) < object->GetRadius() - GetRadius();
            break;
        }
    }

    for (Object* object : touched)
    {
        if (object == this)
            continue;
        if (object->HasFlag(FlagStand))
        {
            // Points from the stand to the walker. It replaces headings blended so far, and the
            // loop ends here, so a stand outranks other objects.
            heading = (ZloatAtan2(y - object->GetY(), x - object->GetX()) - ZloatPi) + ZloatPi;
            avoiding = true;
            if (exposed)
                if (auto* stand = dynamic_cast<Stand*>(object))
                    TouchStand(*stand, *this, false);
            break;
        }
        if (exposed && ShouldAvoid(*object))
        {
            zloat away = Angle(object->GetX(), object->GetY(), x, y) + ZloatPi;
            // heading holds no value until avoiding is set, so the first object must assign it
            // rather than blend.
            heading = avoiding ? MidAngle(heading, away) : away;
            avoiding = true;
        }
    }

    // Base 170 at size 0.2 steers away within 20.4 units of an edge.
    zloat margin = size * boundsBaseSize * EdgeShare;
    zloat edge;
    if (EdgeHeading(edge, *this, owner->GetWidth(), owner->GetHeight(), margin))
    {
        heading = avoiding ? MidAngle(edge, heading) : edge;
        avoiding = true;
    }
    return avoiding;
}

void Walker::Walk(zloat dt)
{
    zloat avoidHeading;
    if (FindAvoidHeading(avoidHeading))
    {
        targetHeading = avoidHeading;
        autoTurn = true;
        // With less than half a turn to make the walker keeps going while it turns; otherwise it
        // stops dead and turns on the spot.
        if (RaisingAngleDelta(direction, avoidHeading) < ZloatPi)
        {
            walking = true;
        }
        else
        {
            autoTurn = true;
            walking = false;
            speed = Zero;
        }
    }

    zloat turn = turnRate;
    zloat limit = topSpeed;
    zloat accel = acceleration;
    if (frightened)
    {
        zloat n = normalisedSize;
        // Fright helps small walkers most: at normalised size 0 turning is 1.3 times and speed 1.5
        // times as fast, at size 1 both stay unchanged.
        turn = turnRate * (FrightTurn - FrightTurnBySize * n);
        limit = topSpeed * (FrightRun - Half * n);
        accel = acceleration * (FrightRun - Half * n);
    }

    // Dividing by size makes small walkers nimble: rate 0.4 at size 0.2 turns 2 radians per
    // second.
    zloat turnStep = turn * dt / size;
    if (autoTurn)
    {
        zloat delta = RaisingAngleDelta(direction, targetHeading);
        if (delta < TurnDone)
        {
            // Finishing the turn also starts walking, even after StopWalking.
            autoTurn = false;
            walking = true;
        }
        else if (delta < ZloatPi)
        {
            direction = direction - turnStep;
        }
        else
        {
            direction = direction + turnStep;
        }
    }
    else
    {
        if (turnLeft)
            direction = direction - turnStep;
        if (turnRight)
            direction = direction + turnStep;
    }

    if (walking && !braking)
        speed = speed + accel * dt;
    else
        speed = speed - BrakeFactor * accel * dt;
    // When fright ends the limit falls back to topSpeed, so any excess speed is cut in one tick.
    if (limit < speed)
        speed = limit;
    if (speed < Zero)
        speed = Zero;

    MoveAhead(dt);
}

void Walker::MoveAhead(zloat dt)
{
    if (Zero < speed)
    {
        x = x + ZloatCos(direction) * speed * dt;
        y = y + ZloatSin(direction) * speed * dt;
    }
}

} // namespace Vermora::Game
