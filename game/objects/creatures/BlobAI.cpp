/*
 * Steers a blob by choosing something to creep toward and aiming at it again on each Think. The
 * target is held through a watcher and kept until it dies, vanishes or the retarget timer runs
 * out; then FindFood searches the circle around the blob, and the bait stands in when nothing
 * fits. Flee sets the heading directly, and Think stays out of the way while the blob is avoiding
 * or frightened.
 */
#include "game/objects/creatures/BlobAI.h"

#include "game/IObjectService.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugPart.h"
#include "game/objects/base/StateWriting.h"
#include "game/objects/base/Steering.h"
#include "game/objects/base/Walker.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

// A walker lying inside a trigger feeder, or a part of a bug that does.
bool IsHidden(const Object& object)
{
    if (object.HasFlag(FlagWalker))
        return static_cast<const Walker&>(object).IsInsideTrigger();
    // Parts carry no trigger state of their own, so the bug answers for them; a part whose bug is
    // gone counts as visible.
    if (object.HasFlag(FlagBugHead) || object.HasFlag(FlagBugBody))
    {
        const Bug* bug = static_cast<const BugPart&>(object).GetBug();
        return bug && bug->IsInsideTrigger();
    }
    return false;
}

} // namespace

BlobAI::BlobAI(Walker& blob, IObjectService& owner, zloat searchRadius, zloat retargetPeriod)
    : blob(blob), owner(owner), searchRadius(searchRadius), retargetPeriod(retargetPeriod),
      bait(std::make_unique<Bait>())
{
}

bool BlobAI::Flee(Object& threat)
{
    // An avoiding blob keeps its heading, yet the call still reports true.
    if (blob.IsAvoiding())
        return true;
    blob.SetHeading(FleeHeading(threat.GetX(), threat.GetY(), blob, owner.GetWidth(), owner.GetHeight()));
    blob.StartWalking();
    return true;
}

void BlobAI::Think(zloat dt)
{
    // Returning before the timer update also freezes the retarget period, and the heading set by
    // Flee is not overwritten.
    if (blob.IsAvoiding() || blob.IsFrightened())
        return;
    retargetTimer.Update(dt);
    Object* current = GetTarget();
    if (!current || !current->IsAlive() || !retargetTimer.IsRunning())
    {
        current = FindFood();
        if (!current)
        {
            // The bait is moved and then chased like food, so food that comes into range meanwhile
            // is noticed only at the next search.
            zloat pointX;
            zloat pointY;
            owner.RandomPoint(pointX, pointY);
            bait->MoveTo(pointX, pointY);
            current = bait.get();
        }
        target = current->GetWatcher();
        retargetTimer.Start(retargetPeriod);
    }
    blob.SetHeading(Angle(current->GetX(), current->GetY(), blob.GetX(), blob.GetY()));
    blob.StartWalking();
}

void BlobAI::WriteState(Corvane::StreamWriter& writer) const
{
    WriteZloat(writer, searchRadius);
    WriteZloat(writer, retargetPeriod);
    // The timer's own record, not its in-memory form: that holds addresses, which differ from
    // run to run and would make the record unreproducible.
    retargetTimer.WriteState(writer);
}

Object* BlobAI::FindFood()
{
    zloat radius = blob.GetRadius();
    Object* nearest = nullptr;
    zloat nearestDistance;
    for (Object* object : owner.QueryCircle(blob.GetX(), blob.GetY(), blob.GetElevation(), searchRadius, false))
    {
        if (object == &blob || !object->HasFlag(FlagEdible) || object->GetKind() == BLOB)
            continue;
        // Food as large as the radius still qualifies: with radius 40, a scaled size of 40 passes
        // and 41 does not.
        if (radius < object->GetScaledSize() || IsHidden(*object) || !object->IsExposed())
            continue;
        zloat distance = Distance(blob.GetX(), blob.GetY(), object->GetX(), object->GetY());
        // Among equal distances the later one wins.
        if (!nearest || distance <= nearestDistance)
        {
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Vermora::Game
