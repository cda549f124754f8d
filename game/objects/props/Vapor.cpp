/*
 * Moves a puff and gives derived puffs the steps of its life. Tick drifts along heading, taken
 * from the params, while the inherited direction gets a random angle and plays no part in the
 * movement. SlowDown, Swell and LingerAndFade change speed, size and alpha, and the answer of the
 * last tells whether the puff lives on.
 */
#include "game/objects/props/Vapor.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat BaseSize = ZloatFromInt(256);
constexpr zloat SpeedFactor = ZloatFromInt(500);
constexpr zloat LateGrowth = zloat::FromBits(0x3D4CCCCD); // 0.05 per second

} // namespace

Vapor::Vapor(const ObjectParams& params, IObjectService* owner, zloat minSize, zloat maxSize, uint8_t variant)
    : Object(params, owner, BaseSize, BaseSize, minSize, maxSize), variant(variant), speed(params.speed * SpeedFactor),
      heading(params.direction)
{
    kind = VAPOR;
    exposed = false;
    direction = owner->RandomAngle();
}

bool Vapor::Tick(zloat dt)
{
    if (Zero < speed)
    {
        x = x + (ZloatCos(heading) * speed) * dt;
        y = y + (ZloatSin(heading) * speed) * dt;
    }
    return true;
}

void Vapor::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteZloat(writer, alpha);
    WriteByte(writer, variant);
    WriteZloat(writer, speed);
    WriteZloat(writer, heading);
}

void Vapor::SlowDown(zloat step, zloat floor)
{
    if (speed == floor)
        return;
    speed = speed - step;
    // With speed 100, step 50 and floor 60 the difference 50 is raised to 60; a speed that starts
    // below the floor is lifted to it as well.
    if (speed <= floor)
        speed = floor;
}

void Vapor::Swell(zloat& phase, zloat rate, zloat amount, zloat dt)
{
    phase = phase + rate * dt;
    if (One < phase)
        phase = One;
    SetSize(minSize + amount * EaseOutQuad(phase));
}

bool Vapor::LingerAndFade(zloat fadeRate, zloat dt)
{
    if (size < maxSize)
        SetSize(size + LateGrowth * dt);
    alpha = alpha - fadeRate * dt;
    return Zero < alpha;
}

} // namespace Vermora::Game
