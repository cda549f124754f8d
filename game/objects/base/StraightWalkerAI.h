#pragma once

#include "engine/base/Timer.h"
#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IObjectService;
class Object;
class Walker;

// Walk, stop, turn to a random heading, walk again; flees straight away from a threat.
class StraightWalkerAI
{
public:
    // turnTime: mean seconds allowed for a turn; walkTime: mean seconds of walking.
    StraightWalkerAI(Walker& walker, IObjectService& owner, zloat turnTime, zloat walkTime);
    virtual ~StraightWalkerAI() = default;

    virtual bool Flee(Object& threat);
    // Idle while the walker is avoiding or frightened.
    virtual void Think(zloat dt);

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    Walker& walker;
    IObjectService& owner;
    Corvane::Timer turnTimer;
    Corvane::Timer walkTimer;
    zloat turnTime;
    zloat walkTime;
};

} // namespace Vermora::Game
