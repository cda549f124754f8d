#pragma once

#include "engine/base/Timer.h"
#include "game/objects/creatures/LarvaPart.h"

#include <array>
#include <memory>
#include <vector>

namespace Vermora::Game
{

class ObjectFactory;

struct LarvaPoint
{
    zloat x;
    zloat y;
};

// A head of a larva, an inchworm of seven parts that crawls along a path by a travelling
// hump. The front head is the one stored in a level; it makes the segments and the rear
// head, which takes the lead when the front is blocked or frightened.
class LarvaHead : public LarvaPart
{
public:
    static constexpr int PartCount = 7;

    // front: null for a front head (it makes the other six parts), else the front head.
    LarvaHead(const ObjectParams& params, IObjectService* owner, LarvaHead* front);

    // LARVAHEAD, its parts and the engine's puddles of larvae.
    static void Register(ObjectFactory& factory);

    bool Tick(zloat dt) override;
    // The leading front head sizes the whole body.
    void SetSize(zloat s) override;
    void Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways) override;
    void Frighten(Object& threat) override;
    // The leading front head lays the body out from there.
    void SetPosition(zloat newX, zloat newY) override;

    // Replaces the path, from the front head's end to the rear head's (level data).
    void SetPath(std::vector<LarvaPoint> points);
    const std::vector<LarvaPoint>& GetPath() const { return *path; }

    // Part i of this head's view (0 is this head) when present, else null.
    LarvaPart* GetPart(int i) const;
    // Gives this head the lead: its hump starts at 6 - phase.
    void TakeLead(zloat otherPhase, zloat otherWander);

    bool IsActive() const { return active; }
    bool IsRear() const { return rear; }
    bool IsLeading() const { return leading; }
    bool IsBlocked() const { return blocked; }
    bool IsFast() const { return fast; }
    zloat GetLook() const { return look; }
    zloat GetPhase() const { return phase; }
    zloat GetTargetHeading() const { return targetHeading; }

private:
    void MakeBody();
    LarvaHead* GetOtherHead() const;
    void CheckDeath();
    void Steer();
    void ComputeWave();
    void LayOut();
    void Relayout(const LarvaHead& leader);
    void SetOwnEnd(LarvaPoint point);
    void PushPathEnd(LarvaPoint point);

    bool active = true;
    bool rear;
    zloat look;
    std::shared_ptr<std::vector<LarvaPoint>> path; // shared by both heads
    Corvane::Timer fastTimer;
    Corvane::Timer reverseTimer;
    Corvane::Timer wanderTimer;
    Corvane::Timer blockTimer;
    zloat speed;
    zloat depth;
    bool fast = false;
    std::shared_ptr<Object::Watcher> otherHead;
    std::array<std::shared_ptr<Object::Watcher>, PartCount> parts;
    std::array<zloat, PartCount> wave{};
    zloat phase;
    bool leading;
    bool blocked = false;
    zloat targetHeading;
    zloat wanderHeading;
};

} // namespace Vermora::Game
