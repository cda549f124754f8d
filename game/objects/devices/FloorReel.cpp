/*
 * Turns two disc angles at fixed, different rates from random starting points, while the object's
 * own direction is held at zero. After construction only Tick changes the angles.
 */
#include "game/objects/devices/FloorReel.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(585);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 1.5_z;
constexpr zloat FirstRate = zloat::FromBits(0x3F000000);  // 0.5 per second
constexpr zloat SecondRate = zloat::FromBits(0x3F666666); // 0.9 per second

} // namespace

// Members are initialised in the order of their declaration, so the first angle takes the first
// random draw whatever the order written here.
FloorReel::FloorReel(const ObjectParams& params, IObjectService* owner, bool rusty)
    : Object(params, owner, BaseSize, BaseSize, MinSize, MaxSize), rusty(rusty), firstAngle(owner->RandomAngle()),
      secondAngle(owner->RandomAngle())
{
    exposed = false;
    direction = zloat();
}

void FloorReel::Register(ObjectFactory& factory)
{
    factory.RegisterObject(FLOORREEL,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new FloorReel(params, &owner, false); });
}

bool FloorReel::Tick(zloat dt)
{
    // Wrapping after each step keeps the angles bounded however long the level runs. At 0.5 and
    // 0.9 radians per second a full turn takes about 12.6 and 7 seconds.
    firstAngle = NormalizeAngle(firstAngle + FirstRate * dt);
    secondAngle = NormalizeAngle(secondAngle + SecondRate * dt);
    return true;
}

void FloorReel::SetDirection(zloat)
{
    direction = zloat();
}

void FloorReel::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    WriteFlag(writer, rusty);
    WriteZloat(writer, firstAngle);
    WriteZloat(writer, secondAngle);
}

} // namespace Vermora::Game
