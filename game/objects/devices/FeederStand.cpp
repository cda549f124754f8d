/*
 * Gives a feeder a passive support: Tick always answers true, Touch is empty and the written state
 * is the base record with nothing added.
 */
#include "game/objects/devices/FeederStand.h"

#include "game/ObjectFactory.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat BaseSize = ZloatFromInt(95);
constexpr zloat MinSize = 0.0001_z;
constexpr zloat MaxSize = ZloatFromInt(100);
constexpr zloat Reach = ZloatFromInt(65);

} // namespace

FeederStand::FeederStand(const ObjectParams& params, IObjectService* owner)
    : Stand(params, owner, BaseSize, BaseSize, MinSize, MaxSize)
{
    flags |= FlagStand;
    reach = Reach;
}

void FeederStand::Register(ObjectFactory& factory)
{
    // The linked object is ignored: a feeder passes itself when it creates its stands, but the
    // stand keeps no link back.
    factory.RegisterObject(FEEDERSTAND,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new FeederStand(params, &owner); });
}

bool FeederStand::Tick(zloat)
{
    return true;
}

void FeederStand::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
}

void FeederStand::Touch(Object&, zloat) {}

} // namespace Vermora::Game
