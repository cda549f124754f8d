/*
 * Keeps the body placed by its bug through Follow, and passes its own eating on to the bug.
 */
#include "game/objects/creatures/BugBody.h"

#include "game/objects/creatures/Bug.h"

namespace Vermora::Game
{

BugBody::BugBody(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
                 zloat minSize, zloat maxSize, Bug* bug, zloat offset)
    : BugPart(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize, bug, false, offset)
{
    flags |= FlagBugBody;
}

bool BugBody::Tick(zloat dt)
{
    return Follow(dt);
}

void BugBody::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    // The reverse of the head's order: the event goes out before this call kills the bug.
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
    // Null for a body that outlived its bug.
    if (Bug* bug = GetBug())
        bug->Eaten(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
}

} // namespace Vermora::Game
