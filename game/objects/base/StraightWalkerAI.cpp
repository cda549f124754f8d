/*
 * Alternates a walker between walking and turning with two timers, each starting the other when it
 * fires. A threat sets a flight heading and restarts the walk timer with a short flight time.
 * Neither timer advances while the walker is avoiding or frightened.
 */
#include "game/objects/base/StraightWalkerAI.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/base/Steering.h"
#include "game/objects/base/Walker.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat TimeJitter = 0.6_z;

} // namespace

StraightWalkerAI::StraightWalkerAI(Walker& walker, IObjectService& owner, zloat turnTime, zloat walkTime)
    : walker(walker), owner(owner), turnTime(turnTime), walkTime(walkTime)
{
    walkTimer.Start(owner.Jitter(walkTime, TimeJitter));
}

bool StraightWalkerAI::Flee(Object& threat)
{
    // Avoidance keeps its heading, yet the threat still counts as handled.
    if (walker.IsAvoiding())
        return true;
    zloat heading = FleeHeading(threat.GetX(), threat.GetY(), walker, owner.GetWidth(), owner.GetHeight());
    walkTimer.Start(FleeTime(owner));
    walker.SetHeading(heading);
    walker.StartWalking();
    return true;
}

void StraightWalkerAI::Think(zloat dt)
{
    if (walker.IsAvoiding() || walker.IsFrightened())
        return;
    if (walkTimer.Update(dt))
    {
        walker.StopWalking();
        walker.SetHeading(owner.RandomAngle());
        // An upper limit for the turn: Walker::Walk sets walking again by itself once the heading
        // is reached.
        turnTimer.Start(owner.Jitter(turnTime, TimeJitter));
    }
    if (turnTimer.Update(dt))
    {
        // Drops an unfinished turn, so the walker leaves along the heading it has.
        walker.StopTurning();
        walker.StartWalking();
        walkTimer.Start(owner.Jitter(walkTime, TimeJitter));
    }
}

void StraightWalkerAI::WriteState(Corvane::StreamWriter& writer) const
{
    turnTimer.WriteState(writer);
    walkTimer.WriteState(writer);
    WriteZloat(writer, turnTime);
    WriteZloat(writer, walkTime);
}

} // namespace Vermora::Game
