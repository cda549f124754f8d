/*
 * Drives a vapour that brakes towards a floor speed and swells until phase reaches 1, then lingers
 * and fades through Vapor. It differs from a sliding vapour in that the fade rate is drawn for
 * each one and reach is left alone while it swells.
 */
#include "game/objects/props/SprayingVapor.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat MinSize = 0.01_z;
constexpr zloat MaxSize = 2.5_z;
constexpr zloat Spread = 0.8_z;
constexpr zloat RateMean = 0.6_z;
constexpr zloat RateJitter = 0.6_z;
constexpr zloat BaseAlpha = 0.8_z;
constexpr zloat AlphaGain = 0.2_z;
constexpr zloat Braking = ZloatFromInt(250);              // units per second squared
constexpr zloat FloorSpeed = ZloatFromInt(60);
constexpr uint8_t Variant = 10;

} // namespace

SprayingVapor::SprayingVapor(const ObjectParams& params, IObjectService* owner)
    : Vapor(params, owner, MinSize, MaxSize, Variant), fixedValue(ZloatFromInt(250))
{
    alpha = One;
    reach = Zero;
    direction = owner->RandomAngle(); // a second angle; the drift keeps the record's heading
    // The fade rate varies around 0.8 per vapour, so those emitted together need not vanish
    // together.
    fade = owner->Jitter(Spread, Half);
    // The result is 0.4 plus a random part: a fraction of 0.5 gives 0.6.
    target = Spread * Half + (Spread * owner->RandomFraction()) * Half;
    rate = owner->Jitter(RateMean, RateJitter);
    randomFraction = owner->RandomFraction();
    SetSize(Zero);
}

bool SprayingVapor::Tick(zloat dt)
{
    SlowDown(Braking * dt, FloorSpeed);
    Vapor::Tick(dt);
    if (phase < One)
    {
        Swell(phase, rate, target, dt);
        // Opacity starts near 0.8 and reaches 1 with the phase; phase 0.5 gives 0.9.
        alpha = BaseAlpha + phase * AlphaGain;
        return true;
    }
    return LingerAndFade(fade, dt);
}

void SprayingVapor::WriteState(Corvane::StreamWriter& writer) const
{
    Vapor::WriteState(writer);
    for (zloat value : {phase, rate, target, fade, fixedValue, randomFraction})
        WriteZloat(writer, value);
}

} // namespace Vermora::Game
