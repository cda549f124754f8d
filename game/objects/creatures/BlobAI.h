#pragma once

#include "engine/base/Timer.h"
#include "game/Object.h"
#include "game/objects/base/Bait.h"

#include <memory>

namespace Vermora::Game
{

class IObjectService;
class Walker;

// The blob's hunter: creeps toward the nearest food it can engulf, else wanders to random
// points through its bait; flees straight away from a threat.
class BlobAI
{
public:
    // searchRadius: world units around the blob; retargetPeriod: seconds between searches.
    BlobAI(Walker& blob, IObjectService& owner, zloat searchRadius, zloat retargetPeriod);
    virtual ~BlobAI() = default;

    virtual bool Flee(Object& threat);
    // Idle while the blob is avoiding or frightened.
    virtual void Think(zloat dt);

    // Search radius, retarget period, the retarget timer.
    void WriteState(Corvane::StreamWriter& writer) const;

    Object* GetTarget() const { return target ? target->object : nullptr; }
    zloat GetSearchRadius() const { return searchRadius; }

private:
    Object* FindFood();

    Walker& blob;
    IObjectService& owner;
    zloat searchRadius;
    zloat retargetPeriod;
    std::shared_ptr<Object::Watcher> target;
    std::unique_ptr<Bait> bait;
    Corvane::Timer retargetTimer;
};

} // namespace Vermora::Game
