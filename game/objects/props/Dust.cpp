/*
 * Makes a short-lived puff that swells, fades and slows all at once, with alpha acting as its
 * clock.
 */
#include "game/objects/props/Dust.h"

#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat Braking = ZloatFromInt(9000);          // units per second squared, at alpha 0
constexpr zloat Rate = zloat::FromBits(0x3FC00000);    // 1.5 per second
constexpr uint8_t Variant = 10;

} // namespace

Dust::Dust(const ObjectParams& params, IObjectService* owner) : Vapor(params, owner, MinSize, params.size, Variant)
{
    kind = DUST;
    speed = params.speed;
    alpha = One;
    reach = One;
    SetSize(Zero);
}

bool Dust::Tick(zloat dt)
{
    // Braking grows as alpha falls: none at alpha 1, 9000 * 0.75 = 6750 at alpha 0.5.
    SlowDown((Braking * EaseOutQuad(One - alpha)) * dt, Zero);
    Vapor::Tick(dt);
    SetSize(size + Rate * dt);
    // Falling from 1 at 1.5 per second, alpha ends the puff after about 0.67 s.
    alpha = alpha - Rate * dt;
    return Zero < alpha;
}

void Dust::WriteState(Corvane::StreamWriter& writer) const
{
    Vapor::WriteState(writer);
}

} // namespace Vermora::Game
