/*
 * Lets a walker leap along its direction. CanJump tests the landing point, StartJump stops the
 * walking and stores the origin, and UpdateJump places the body on the arc until the progress
 * reaches 1. StartJump does not call CanJump itself, so the caller has to ask first.
 */
#include "game/objects/base/Jumper.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);

} // namespace

Jumper::Jumper(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
               zloat minSize, zloat maxSize, zloat turnRate, zloat acceleration, zloat topSpeed, zloat jumpLength,
               zloat jumpLengthPerSize, zloat jumpHeight, zloat jumpRate)
    : Walker(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize, turnRate, acceleration, topSpeed),
      jumpLength(jumpLength), jumpLengthPerSize(jumpLengthPerSize), jumpHeight(jumpHeight), jumpRate(jumpRate)
{
    flags |= FlagJumper;
}

void Jumper::Frighten(Object& source)
{
    // A fright in mid-air is dropped, not kept for the landing.
    if (!jumping)
        Walker::Frighten(source);
}

void Jumper::WriteState(Corvane::StreamWriter& writer) const
{
    Walker::WriteState(writer);
    // The record keeps the slot of a timer that never runs.
    Corvane::Timer().WriteState(writer);
    WriteFlag(writer, jumping);
    for (zloat value : {startX, startY, progress, jumpLength, jumpLengthPerSize, jumpHeight, jumpRate})
        WriteZloat(writer, value);
}

bool Jumper::CanJump()
{
    if (jumping)
        return false;
    zloat length = JumpLength();
    zloat landingX = x + ZloatCos(direction) * length;
    zloat landingY = y + ZloatSin(direction) * length;
    if (owner->IsOutside(landingX, landingY))
        return false;
    QueryResult found = owner->QueryPoint(landingX, landingY, true);
    // The jumper itself is passed over, since a short leap can land on its own body. Another
    // object blocks the jump unless AcceptsOverlap admits it, which the default does not.
    for (Object* object : found)
        if (object != this && !AcceptsOverlap(*object))
            return false;
    return true;
}

bool Jumper::AcceptsOverlap(Object&)
{
    return false;
}

void Jumper::StartJump()
{
    Halt();
    // UpdateJump reads the direction anew on each tick, so a turn in the air would swing the path
    // around the start point.
    StopTurning();
    startX = x;
    startY = y;
    speed = Zero;
    progress = Zero;
    jumping = true;
    exposed = false;
    SendEvent("jumping", this);
}

void Jumper::UpdateJump(zloat dt)
{
    if (!jumping)
        return;
    progress = progress + jumpRate * dt;
    if (One <= progress)
    {
        jumping = false;
        exposed = true;
        speed = Zero;
        elevation = Zero;
        SendEvent("dropping", this);
        // Held inputs have not changed, so ApplyPendingInputs would not call their setters; this
        // makes them act again after the halt in StartJump.
        ReapplyHeldInputs();
        return;
    }
    zloat length = JumpLength();
    zloat e = EaseOutQuad(progress);
    // Worked out from the start point, not from the last position, so rounding does not add up
    // over the jump.
    x = startX + ZloatCos(direction) * length * e;
    y = startY + ZloatSin(direction) * length * e;
    elevation = Hump(progress) * jumpHeight;
}

zloat Jumper::JumpLength() const
{
    // A length of 50 with 20 per size gives 60 at a normalised size of 0.5.
    return jumpLength + normalisedSize * jumpLengthPerSize;
}

} // namespace Vermora::Game
