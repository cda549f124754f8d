#pragma once

#include "game/objects/worm/WormConst.h"

#include <memory>

namespace Vermora::Game
{

class IEventWatcher;
class IObjectService;
class Object;
class Twitch;
class WormBiteRecord;
class WormHead;
class WormStomach;
class WormWriggle;

// A worm's bite: the jaws open toward the nearest edible object ahead of the head, snap
// shut when it is within reach and hand everything under them to the stomach. They also
// frighten the creatures around the head.
class WormJaws : public WormConst
{
public:
    WormJaws(WormHead& head, WormStomach& stomach, WormBiteRecord& biteRecord, WormWriggle& wriggle,
             IObjectService& owner, IEventWatcher& watcher);
    ~WormJaws();

    // The mouth lies this far ahead of the head per unit of size.
    static constexpr zloat MouthAhead = ZloatFromInt(100);

    // A living worm's tick, after its controller thought.
    void Tick(zloat dt);
    void DeadTick(zloat dt);
    // The worm died.
    void StartTwitch();

    zloat GetOpenness() const { return openness; }
    zloat GetTargetOpenness() const { return targetOpenness; }
    zloat GetChew() const { return chew; }
    zloat GetReach() const { return reach; }
    zloat GetBiteReach() const { return biteReach; }
    zloat GetMouthSize() const { return mouthSize; }
    // The radius about the mouth that a bite swallows from.
    zloat GetBiteRadius() const;
    bool IsBiting() const { return biting; }

private:
    Object* FindTarget(zloat mouthX, zloat mouthY);
    void Aim(const Object* target, zloat mouthX, zloat mouthY);
    void MoveJaws(zloat dt);
    void Bite(zloat mouthX, zloat mouthY);
    void SwallowWithSplash(Object& object);
    void Chew(zloat dt);
    void FrightenAround();

    WormHead& head;
    WormStomach& stomach;
    WormBiteRecord& biteRecord;
    WormWriggle& wriggle;
    IObjectService& owner;
    IEventWatcher& watcher;
    zloat openness;
    zloat targetOpenness;
    zloat chew;
    zloat chewTarget;
    zloat reach;
    zloat biteReach;
    zloat mouthSize;
    bool biting = false;
    std::unique_ptr<Twitch> twitch;
};

} // namespace Vermora::Game
