/*
 * Sets up a passive object whose one special trait is the shelter flag set at construction; ticks
 * and direction changes have no effect on it.
 */
#include "game/objects/devices/TriggerFeeder.h"

#include "game/ObjectFactory.h"

namespace Vermora::Game
{

namespace
{

// Base sizes are scaled by a size from 0.1 to 1, so the bounds run from 44 to 440.
constexpr zloat BoundsBaseSize = ZloatFromInt(440);
constexpr zloat DisplayBaseSize = ZloatFromInt(460);
constexpr zloat MinSize = 0.1_z;
constexpr zloat MaxSize = ZloatFromInt(1);

} // namespace

TriggerFeeder::TriggerFeeder(const ObjectParams& params, IObjectService* owner)
    : Object(params, owner, BoundsBaseSize, DisplayBaseSize, MinSize, MaxSize)
{
    flags |= FlagShelter;
}

void TriggerFeeder::Register(ObjectFactory& factory)
{
    factory.RegisterObject(TRIGGERFEEDER,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new TriggerFeeder(params, &owner); });
}

bool TriggerFeeder::Tick(zloat)
{
    return true;
}

void TriggerFeeder::SetDirection(zloat) {}

void TriggerFeeder::WriteState(Corvane::StreamWriter& writer) const
{
    // Adds no fields, as the class has no state of its own.
    Object::WriteState(writer);
}

} // namespace Vermora::Game
