/*
 * Steers a walker along random curves and lets a threat interrupt them. Think waits for sideTimer
 * to fire, then presses one turn input and has PickCurve draw the next turn rate and period. Flee
 * starts fleeTimer, and until that runs out Think returns early, so sideTimer stands still and the
 * curve later resumes with the time it had left.
 */
#include "game/objects/base/CircleWalkerAI.h"

#include "game/IObjectService.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/base/Steering.h"
#include "game/objects/base/Walker.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat TurnJitter = 0.3_z;
constexpr zloat SideJitter = 0.9_z;
constexpr int TurnLeftInput = 2;
constexpr int TurnRightInput = 3;

} // namespace

CircleWalkerAI::CircleWalkerAI(Walker& walker, IObjectService& owner, zloat sidePeriodBase, zloat storedValue,
                               zloat turnRateBase)
    : walker(walker), owner(owner), sidePeriodBase(sidePeriodBase), storedValue(storedValue), turnRateBase(turnRateBase)
{
    PickCurve();
}

bool CircleWalkerAI::Flee(Object& threat)
{
    // A walker that is already avoiding keeps its course and no flee time starts, yet the result
    // is still true.
    if (walker.IsAvoiding())
        return true;
    zloat heading = FleeHeading(threat.GetX(), threat.GetY(), walker, owner.GetWidth(), owner.GetHeight());
    fleeTimer.Start(FleeTime(owner));
    walker.StopTurning();
    walker.StartWalking();
    walker.SetHeading(heading);
    return true;
}

void CircleWalkerAI::Think(zloat dt)
{
    if (walker.IsAvoiding() || walker.IsFrightened())
        return;
    fleeTimer.Update(dt);
    if (fleeTimer.IsRunning())
        return;
    if (sideTimer.Update(dt))
    {
        // Both inputs are written so that the old side is released as the new one is pressed; they
        // act when the walker next applies its pending inputs.
        bool right = owner.Random(2) != 0;
        walker.SetPendingInput(TurnLeftInput, !right);
        walker.SetPendingInput(TurnRightInput, right);
        PickCurve();
    }
    if (!walker.IsWalking())
        walker.StartWalking();
}

void CircleWalkerAI::WriteState(Corvane::StreamWriter& writer) const
{
    sideTimer.WriteState(writer);
    fleeTimer.WriteState(writer);
    for (zloat value : {sidePeriodBase, storedValue, turnRateBase})
        WriteZloat(writer, value);
}

void CircleWalkerAI::PickCurve()
{
    walker.SetTurnRate(owner.Jitter(turnRateBase, TurnJitter));
    sideTimer.Start(owner.Jitter(sidePeriodBase, SideJitter));
}

} // namespace Vermora::Game
