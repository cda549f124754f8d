/*
 * Lets a vapour grow and rise first and fade only afterwards. Reach acts as the clock of the first
 * stage, and its exact arrival at 1 opens the second.
 */
#include "game/objects/props/RisingVapor.h"

#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat StartShare = 0.08_z;
constexpr zloat Rate = zloat::FromBits(0x3E99999A);       // 0.3 per second

} // namespace

RisingVapor::RisingVapor(const ObjectParams& params, IObjectService* owner, uint8_t variant)
    : Vapor(params, owner, params.size * StartShare, params.size, variant), targetSize(params.size)
{
    alpha = One;
    reach = Zero;
    SetSize(StartShare);
}

bool RisingVapor::Tick(zloat dt)
{
    Vapor::Tick(dt);
    if (size < targetSize)
        SetSize(size + Rate * dt);
    if (reach != One)
    {
        // Climbing from 0 to 1 takes about 3.3 s, whatever the vapour's size.
        reach = reach + Rate * dt;
        if (One <= reach)
            reach = One;
    }
    // Tested after the step above, so fading begins in the very tick in which reach arrives at 1.
    // It lasts another 3.3 s or so.
    if (reach == One && alpha != Zero)
    {
        alpha = alpha - Rate * dt;
        if (alpha <= Zero)
            alpha = Zero;
    }
    return Zero < alpha;
}

void RisingVapor::WriteState(Corvane::StreamWriter& writer) const
{
    Vapor::WriteState(writer);
    WriteZloat(writer, targetSize);
}

} // namespace Vermora::Game
