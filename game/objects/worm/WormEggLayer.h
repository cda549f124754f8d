#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IEventWatcher;
class IObjectService;
class WormHead;

// Fills the egg-readiness gauge from digested food and moves a pushed egg down the body
// until it drops out at the tail.
class WormEggLayer
{
public:
    WormEggLayer(WormHead& head, IObjectService& owner, IEventWatcher& watcher);

    // Once per fully swallowed food; the mass does not matter.
    void AddDigested(zloat mass);
    // Starts an egg down the body when one is ready and none travels.
    void Push();
    void Tick(zloat dt);

    bool IsReady() const { return shownReadiness == ZloatFromInt(1); }
    zloat GetShownReadiness() const { return shownReadiness; }
    zloat GetReadiness() const { return readiness; }
    bool IsTravelling() const { return travelling; }
    bool IsDropped() const { return dropped; }
    // How many segments the bulge has passed.
    zloat GetEggPosition() const { return eggPosition; }

private:
    WormHead& head;
    IObjectService& owner;
    IEventWatcher& watcher;
    zloat shownReadiness;
    zloat readiness;
    bool travelling = false;
    bool dropped = false;
    zloat eggPosition;
};

} // namespace Vermora::Game
