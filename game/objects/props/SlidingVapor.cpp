/*
 * Drives a vapour that brakes as it drifts, swells while phase runs to 1, and then hands over to
 * the shared linger and fade of Vapor. Target size, swelling rate and amount of sinking are drawn
 * once per vapour, so no two need look alike.
 */
#include "game/objects/props/SlidingVapor.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 3.5_z;
constexpr zloat Spread = 1.2_z;
constexpr zloat RateJitter = 0.6_z;
constexpr zloat FadeRate = zloat::FromBits(0x3E19999A);   // 0.15 per second
constexpr zloat Braking = ZloatFromInt(250);              // units per second squared
constexpr zloat FloorSpeed = ZloatFromInt(50);
constexpr uint8_t Variant = 10;

} // namespace

SlidingVapor::SlidingVapor(const ObjectParams& params, IObjectService* owner)
    : Vapor(params, owner, MinSize, MaxSize, Variant)
{
    alpha = One;
    reach = One;
    direction = owner->RandomAngle(); // a second angle; the drift keeps the record's heading
    // The result is 0.6 plus a random part: a fraction of 0.5 gives 0.9.
    target = Spread * Half + (Spread * owner->RandomFraction()) * Half;
    rate = owner->Jitter(One, RateJitter);
    slide = owner->RandomFraction();
    SetSize(Zero);
}

bool SlidingVapor::Tick(zloat dt)
{
    // Braking comes first, so Vapor's tick already works with the reduced speed.
    SlowDown(Braking * dt, FloorSpeed);
    Vapor::Tick(dt);
    if (phase < One)
    {
        Swell(phase, rate, target, dt);
        // Uses the phase as Swell left it. With slide 0.4, phase 0.5 gives alpha 0.75 and reach
        // 0.8.
        alpha = Half + phase * Half;
        reach = One - slide * phase;
        return true;
    }
    return LingerAndFade(FadeRate, dt);
}

void SlidingVapor::WriteState(Corvane::StreamWriter& writer) const
{
    Vapor::WriteState(writer);
    for (zloat value : {phase, rate, target, slide})
        WriteZloat(writer, value);
}

} // namespace Vermora::Game
