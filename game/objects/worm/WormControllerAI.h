#pragma once

#include "engine/base/Timer.h"
#include "game/Object.h"
#include "game/objects/worm/WormConst.h"
#include "game/objects/worm/WormController.h"

#include <memory>

namespace Vermora::Game
{

class Bait;
class IObjectService;
class WormHead;

// The computer's worm controller: hunts the nearest edible object it may hunt (near its
// route when it has one), turns toward it after a short reaction time, turns sharply, jumps
// at the right distance, roams when there is nothing to hunt and pushes out every ready egg.
// It never pushes forward: the worm moves by its turn pulses alone.
class WormControllerAI : public WormController, public WormConst
{
public:
    WormControllerAI(IObjectService& owner, WormHead& head);
    ~WormControllerAI() override;

    void Think(zloat dt) override;
    void OnDigested(zloat mass) override;
    void OnBite() override;

    Object* GetTarget() const { return target ? target->object : nullptr; }
    const Bait& GetBait() const { return *bait; }
    int32_t GetSide() const { return side; }
    int32_t GetRouteIndex() const { return routeIndex; }
    zloat GetRouteX() const { return routeX; }
    zloat GetRouteY() const { return routeY; }
    zloat GetAttackDistance() const { return attackDistance; }
    zloat GetSearchRange() const { return searchRange; }
    const Corvane::Timer& GetModeTimer() const { return modeTimer; }
    const Corvane::Timer& GetJumpReleaseTimer() const { return jumpReleaseTimer; }

private:
    void FollowRoute();
    // Turns and jumps toward the target; answers the target's distance.
    zloat Chase(Object*& chased, zloat dt);
    Object* FindTarget();
    bool MayHunt(const Object& object) const;
    bool ShouldJump(zloat angle, zloat distance) const;
    void DecideSharpTurn(zloat angle, zloat distance);
    zloat ReactionTime() const;
    zloat ModePeriod() const;
    void Steer();
    void GoRoam();
    void GiveUp(zloat time);

    IObjectService& owner;
    WormHead& head;
    zloat searchRange;
    zloat attackDistance;
    zloat routeX;
    zloat routeY;
    Corvane::Timer idleTimer;
    Corvane::Timer reactionTimer;
    Corvane::Timer giveUpTimer;
    Corvane::Timer retargetTimer;
    Corvane::Timer modeTimer;
    Corvane::Timer jumpReleaseTimer;
    std::shared_ptr<Object::Watcher> target;
    std::unique_ptr<Bait> bait;
    int32_t side = 0;
    int32_t routeIndex = 0;
};

} // namespace Vermora::Game
