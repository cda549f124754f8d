#pragma once

#include "engine/base/Timer.h"
#include "zloat/Zloat.h"

namespace Vermora::Game
{

class IObjectService;
class Object;
class Walker;

// Keeps walking in curves that change side at random; flees straight away from a threat.
class CircleWalkerAI
{
public:
    // sidePeriodBase: mean seconds between side changes; storedValue is kept only for the
    // state record; turnRateBase: mean turn rate of the curves.
    CircleWalkerAI(Walker& walker, IObjectService& owner, zloat sidePeriodBase, zloat storedValue, zloat turnRateBase);
    virtual ~CircleWalkerAI() = default;

    virtual bool Flee(Object& threat);
    // Idle while the walker is avoiding or frightened.
    virtual void Think(zloat dt);

    void WriteState(Corvane::StreamWriter& writer) const;

private:
    void PickCurve();

    Walker& walker;
    IObjectService& owner;
    Corvane::Timer sideTimer;
    Corvane::Timer fleeTimer; // while it runs the behaviour only keeps walking
    zloat sidePeriodBase;
    zloat storedValue;
    zloat turnRateBase;
};

} // namespace Vermora::Game
