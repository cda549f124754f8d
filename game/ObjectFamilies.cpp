#include "game/ObjectFactory.h"

#include "game/objects/Creature.h"
#include "game/objects/Drop.h"
#include "game/objects/Puddle.h"

namespace Vermora::Game {

// Each object family adds one call here to its own registration function.
void RegisterObjectFamilies(ObjectFactory& factory)
{
    Creature::Register(factory);
    Puddle::Register(factory);
    Drop::Register(factory);
}

} // namespace Vermora::Game
