#pragma once

#include "game/objects/base/Walker.h"

namespace Vermora::Game
{

// A walker that jumps along its heading to a landing point ahead, out of reach of queries
// for exposed objects while in the air.
class Jumper : public Walker
{
public:
    // jumpLength: at normalised size 0; jumpLengthPerSize: added per unit of normalised size;
    // jumpRate: progress per second.
    Jumper(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
           zloat minSize, zloat maxSize, zloat turnRate, zloat acceleration, zloat topSpeed, zloat jumpLength,
           zloat jumpLengthPerSize, zloat jumpHeight, zloat jumpRate);

    // Ignored while jumping.
    void Frighten(Object& source) override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    // False while jumping, when the landing point is outside the box or on an exposed object
    // the jumper does not accept.
    virtual bool CanJump();
    virtual bool AcceptsOverlap(Object& object);
    virtual void StartJump();

    // One tick of the jump; the owner calls it while jumping, instead of the walker tick.
    void UpdateJump(zloat dt);

    bool IsJumping() const { return jumping; }
    zloat GetJumpProgress() const { return progress; }

private:
    zloat JumpLength() const;

    bool jumping = false;
    zloat startX;
    zloat startY;
    zloat progress; // 0 at take-off, 1 at landing
    zloat jumpLength;
    zloat jumpLengthPerSize;
    zloat jumpHeight;
    zloat jumpRate;
};

} // namespace Vermora::Game
