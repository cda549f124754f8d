/*
 * Applies a debug click to the objects under a world point, according to their kind. They are
 * tried in the order QueryPoint gives them. The first one of a handled kind ends the search even
 * when the click changes nothing about it, while other kinds are passed over.
 */
#include "game/GameEngine.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugPart.h"
#include "game/objects/worm/WormController.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat DebugFood = ZloatFromInt(20);

void Feed(WormHead& head)
{
    // The same 20 goes to controller, egg layer and growth alike.
    head.GetController().OnDigested(DebugFood);
    head.GetEggLayer().AddDigested(DebugFood);
    head.GetGrowth().AddMass(DebugFood);
}

} // namespace

void GameEngine::ActOnObjectsAt(zloat x, zloat y)
{
    if (!box)
        return;
    for (Object* object : QueryPoint(x, y, false))
    {
        switch (object->GetKind())
        {
        case BLACKWORMHEAD:
        case GREENWORMHEAD:
        case REDWORMHEAD:
        {
            auto& head = static_cast<WormHead&>(*object);
            // A head that is already player-driven, or whose neck is not intact, is fed instead of
            // taken over.
            if (!head.HasFlag(FlagPlayerDriven) && head.IsNeckIntact())
                AttachPlayer(&head);
            else
                Feed(head);
            return;
        }
        case WORMSEGMENT:
            static_cast<WormSegment&>(*object).Eaten(nullptr, zloat(), zloat(), zloat(), zloat());
            RemoveObject(object);
            return;
        case GREENAPHID:
        case REDAPHID:
        case FLEA:
        case FLY:
        case BLOB:
            if (!object->HasFlag(FlagPlayerDriven))
                AttachPlayer(object);
            return;
        case WHITEAPHID:
            // Works as a toggle: while a mark is set, a click on whichever white aphid clears it
            // rather than moving it.
            if (GetDebugMark())
                debugMark.reset();
            else
                debugMark = object->GetWatcher();
            return;
        case GREENBUGHEAD:
        case GREENBUGBODY:
        case REDBUGHEAD:
        case REDBUGBODY:
        case FIREBUGHEAD:
        case FIREBUGBODY:
            // The player takes the whole bug, not the part clicked; a part without a bug does
            // nothing.
            if (Bug* bug = static_cast<BugPart&>(*object).GetBug(); bug && !bug->HasFlag(FlagPlayerDriven))
                AttachPlayer(bug);
            return;
        default:
            break;
        }
    }
}

} // namespace Vermora::Game
