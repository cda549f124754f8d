/*
 * Ramps amplitude towards one or zero and advances the phase, which keeps running until the fall
 * is over.
 */
#include "game/objects/worm/WormWriggle.h"

#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat RiseStep = zloat::FromBits(0x3D4CCCCD); // 0.05 per tick
constexpr zloat FallStep = zloat::FromBits(0x3CF5C28F); // 0.03 per tick
constexpr zloat PhaseRate = ZloatFromInt(15);           // per second
constexpr zloat PhaseEnd = ZloatFromInt(8);

} // namespace

void WormWriggle::Tick(zloat dt)
{
    if (forward)
    {
        ApproachUp(amplitude, RiseStep, One);
    }
    else
    {
        if (amplitude == Zero)
        {
            phase = Zero;
            return;
        }
        ApproachDown(amplitude, FallStep, Zero);
    }
    phase = phase + PhaseRate * dt;
    // The overshoot is dropped: a phase of 7.9 plus a step of 0.25 restarts at 0, not at 0.15.
    if (PhaseEnd <= phase)
        phase = Zero;
}

} // namespace Vermora::Game
