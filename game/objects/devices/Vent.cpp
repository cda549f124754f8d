/*
 * Starts a vent's vapour timer and releases single vapours at random spots around its centre.
 */
#include "game/objects/devices/Vent.h"

#include "game/IObjectService.h"
#include "game/objects/props/RisingVapor.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat DisplayBaseSize = ZloatFromInt(270);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = 1.5_z;
constexpr zloat VaporPeriod = zloat::FromBits(0x3ECCCCCD); // 0.4 s
constexpr zloat VaporArea = zloat::FromBits(0x3ECCCCCD);   // 0.4 of the bounds

} // namespace

Vent::Vent(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, bool rusty, bool hasMount,
           int32_t variant)
    : Object(params, owner, boundsBaseSize, DisplayBaseSize, MinSize, MaxSize), rusty(rusty), hasMount(hasMount),
      variant(variant)
{
    vaporTimer.Start(VaporPeriod, true);
}

void Vent::SetDirection(zloat) {}

void Vent::SetSpeed(zloat) {}

void Vent::EmitVapor(zloat sizeFactor, zloat speed)
{
    // Three draws follow in a fixed order, angle, distance, then size; swapping them would change
    // the results of a repeatable random sequence. With bounds 200 and size 1 the distance is 80
    // times the fraction drawn. The angle also serves as the vapour's direction.
    zloat a = owner->RandomAngle();
    zloat r = ((boundsBaseSize * size) * VaporArea) * owner->RandomFraction();
    zloat puffSize = (size * sizeFactor) * owner->RandomFraction();
    ObjectParams params(VAPOR, x + ZloatCos(a) * r, y + ZloatSin(a) * r, puffSize, a, speed);
    owner->AddUnfiledObject(new RisingVapor(params, owner, uint8_t(variant)));
}

} // namespace Vermora::Game
