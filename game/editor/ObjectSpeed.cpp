/*
 * Looks for a worm's top speed first and a walker's second, dividing only by one above zero, and
 * otherwise gives 0.
 */
#include "game/editor/ObjectSpeed.h"

#include "game/objects/base/Walker.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game
{

zloat SpeedValueOf(const Object& object)
{
    if (const auto* head = object.HasFlag(FlagWormHead) ? dynamic_cast<const WormHead*>(&object) : nullptr)
    {
        zloat top = head->GetBody().GetTopSpeed();
        // A speed of 3 with a top of 4 gives 0.75; a top of zero falls through to the walker test.
        if (zloat() < top)
            return head->GetSpeed() / top;
    }
    // A walker keeps the level's value scaled by its top speed.
    if (const auto* walker = dynamic_cast<const Walker*>(&object); walker && zloat() < walker->GetTopSpeed())
        return walker->GetSpeed() / walker->GetTopSpeed();
    return zloat();
}

} // namespace Vermora::Game
