#include "game/ObjectFactory.h"

#include "game/CountRules.h"
#include "game/objects/Berry.h"
#include "game/objects/Creature.h"
#include "game/objects/Drop.h"
#include "game/objects/Egg.h"
#include "game/objects/Puddle.h"
#include "game/objects/WormHead.h"

namespace Vermora::Game {

// Each object family adds one call here to its own registration function.
void RegisterObjectFamilies(ObjectFactory& factory)
{
    RegisterCountRules(factory);
    Creature::Register(factory);
    Puddle::Register(factory);
    Drop::Register(factory);
    WormHead::Register(factory);
    Egg::Register(factory);
    Berry::Register(factory);
}

} // namespace Vermora::Game
