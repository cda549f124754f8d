/*
 * Adds control inputs, a fright and a player flag to a food. BeginTick applies the pending inputs;
 * Tick runs the fright timer ahead of the food rule, so a fright can still end on the tick in
 * which the food dies. Frighten sets flag and timer together, and UpdateFright clears the flag
 * when the timer fires.
 */
#include "game/objects/base/Creature.h"

#include "game/ObjectFactory.h"
#include "game/objects/base/StateWriting.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat FrightTime = zloat::FromBits(0x3F000000) * ZloatFromInt(1); // 0.5 s x 1.0

} // namespace

Creature::Creature(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
                   zloat minSize, zloat maxSize)
    : Food(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize)
{
    flags |= FlagCreature;
}

void Creature::BeginTick()
{
    ApplyPendingInputs();
}

bool Creature::Tick(zloat dt)
{
    UpdateFright(dt);
    return Food::Tick(dt);
}

void Creature::WriteState(Corvane::StreamWriter& writer) const
{
    Food::WriteState(writer);
    Controllable::WriteState(writer);
    WriteFlag(writer, frightened);
    frightTimer.WriteState(writer);
}

void Creature::Frighten(Object&)
{
    frightened = true;
    frightTimer.Start(FrightTime);
}

void Creature::OnPlayerAttached()
{
    flags |= FlagPlayerDriven;
}

void Creature::OnPlayerDetached()
{
    // The cast makes the complement an unsigned 32-bit mask, which leaves the other flags as they
    // are.
    flags &= ~uint32_t(FlagPlayerDriven);
}

void Creature::Register(ObjectFactory& factory)
{
    factory.RegisterPlayerHooks(
        [](Object& object)
        {
            // The hook receives a plain Object; for one that is not a creature the cast gives null
            // and the call is skipped.
            if (auto* creature = dynamic_cast<Creature*>(&object))
                creature->OnPlayerAttached();
        },
        [](Object& object)
        {
            if (auto* creature = dynamic_cast<Creature*>(&object))
                creature->OnPlayerDetached();
        });
}

void Creature::UpdateFright(zloat dt)
{
    if (frightTimer.Update(dt))
        frightened = false;
}

} // namespace Vermora::Game
