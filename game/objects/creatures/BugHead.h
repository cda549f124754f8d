#pragma once

#include "game/objects/creatures/BugPart.h"
#include "game/objects/base/Twitch.h"

#include <memory>

namespace Vermora::Game
{

// The edible head of a bug; eating it kills the bug. A head left behind may twitch.
class BugHead : public BugPart
{
public:
    BugHead(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
            zloat minSize, zloat maxSize, Bug* bug, zloat offset);

    // The bug dies first, then the head's swallow starts and "eaten" is sent.
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;

    const Twitch* GetTwitch() const { return twitch.get(); }

protected:
    // Starts the twitch the first time; true on that call.
    bool StartTwitchOnce();
    // Advances the twitch and deletes it once over; the running twitch, else null.
    const Twitch* UpdateTwitch(zloat dt);

    bool twitchStarted = false;
    std::unique_ptr<Twitch> twitch;
};

} // namespace Vermora::Game
