/*
 * Gives the head its first place ahead of the bug, passes its eating on to the bug and manages a
 * twitch that can run only once.
 */
#include "game/objects/creatures/BugHead.h"

#include "game/objects/creatures/Bug.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat StartOffset = 0.35_z;

} // namespace

BugHead::BugHead(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
                 zloat minSize, zloat maxSize, Bug* bug, zloat offset)
    : BugPart(params, owner, boundsBaseSize, displayBaseSize, minSize, maxSize, bug, true, offset)
{
    flags |= FlagBugHead;
    // Without a bug the head stays where its parameters put it.
    if (bug)
        PlaceAt(*bug, StartOffset);
}

void BugHead::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    if (Bug* bug = GetBug())
        bug->Eaten(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
}

bool BugHead::StartTwitchOnce()
{
    // The flag outlives the twitch itself, so a finished twitch cannot start again.
    if (twitchStarted)
        return false;
    twitchStarted = true;
    twitch = std::make_unique<Twitch>(*owner);
    return true;
}

const Twitch* BugHead::UpdateTwitch(zloat dt)
{
    // Update answers false once the twitch is over.
    if (twitch && !twitch->Update(dt))
        twitch.reset();
    return twitch.get();
}

} // namespace Vermora::Game
