/*
 * Reports a meal through the food's own events, drawing the chance of a squeal from its owner.
 */
#include "game/objects/base/Squeal.h"

#include "game/IObjectService.h"
#include "game/Object.h"

namespace Vermora::Game
{

void SendEatenAndSqueal(Object& food, Object* eater, int32_t oneIn)
{
    food.SendEvent("eaten", eater);
    if (food.GetOwner()->Random(oneIn) == 0)
        food.SendEvent("squeal", eater);
}

} // namespace Vermora::Game
