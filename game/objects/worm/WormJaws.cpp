/*
 * Runs a worm's mouth from tick to tick. Tick derives the reaches and the mouth's position from
 * the head, finds the nearest edible object and, unless a snap is under way, lets the gap to it
 * set how wide the jaws open. A gap within biteReach starts a snap that runs to its end whatever
 * the target does: the jaws shut, food under them goes to the stomach, and they reopen. The biting
 * flag and exact values of targetOpenness carry the snap between ticks. After death, DeadTick
 * drives openness and chew from a twitch instead.
 */
#include "game/objects/worm/WormJaws.h"

#include "game/IObjectService.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/creatures/BlobDrop.h"
#include "game/objects/base/IEventWatcher.h"
#include "game/objects/base/Twitch.h"
#include "game/objects/worm/WormBiteRecord.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormController.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormStomach.h"
#include "game/objects/worm/WormWriggle.h"
#include "zloat/ZloatHelpers.h"

#include <algorithm>
#include <vector>

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat BaseSize = ZloatFromInt(190);
constexpr zloat Rest = zloat::FromBits(0x3E4CCCCD);       // 0.2, also "nearly shut"
// Besides being a width, this value marks the reopening half of a snap: MoveJaws compares
// targetOpenness with it exactly, as it does with Zero for the closing half.
constexpr zloat Reopened = 0.8_z;
constexpr zloat Eagerness = 1.2_z;
constexpr zloat SpeedReach = 0.3_z;
constexpr zloat WrigglePeriod = ZloatFromInt(8);
constexpr zloat SnapRate = 6.5_z;
constexpr zloat ReopenShare = 0.7_z;
constexpr zloat SplashSpread = 0.3_z;
constexpr zloat TwitchShare = 0.8_z;

// Moves value toward target by step, not past it.
void Approach(zloat& value, zloat step, zloat target)
{
    if (value < target)
        ApproachUp(value, step, target);
    else
        ApproachDown(value, step, target);
}

bool IsFrightenable(ObjectKind kind)
{
    switch (kind)
    {
    case LARVAHEAD:
    case GREENAPHID:
    case REDAPHID:
    case WHITEAPHID:
    case FLEA:
    case FLY:
    case GREENBUG:
    case REDBUG:
    case FIREBUG:
    case BLOB:
        return true;
    default:
        return false;
    }
}

} // namespace

WormJaws::WormJaws(WormHead& head, WormStomach& stomach, WormBiteRecord& biteRecord, WormWriggle& wriggle,
                   IObjectService& owner, IEventWatcher& watcher)
    : head(head), stomach(stomach), biteRecord(biteRecord), wriggle(wriggle), owner(owner), watcher(watcher),
      openness(Rest), targetOpenness(Rest), chew(Rest), chewTarget(Rest)
{
}

// Defined here because the header only forward-declares Twitch, and unique_ptr needs the complete
// type to delete it.
WormJaws::~WormJaws() = default;

void WormJaws::Tick(zloat dt)
{
    zloat topSpeed = head.GetBody().GetTopSpeed();
    zloat speed = head.GetSpeed();
    // Capped at 1, so speed above the top speed adds no reach. At size 1, reach runs from 190 * 4
    // / 2 = 380 at rest to 760 at top speed, while biteReach grows by at most 30%.
    zloat pace = (speed < topSpeed ? speed : topSpeed) / topSpeed;
    zloat headSize = head.GetSize();
    zloat colourMouth = MouthFactor[head.GetColour()];
    reach = (((BaseSize * headSize) * ZloatFromInt(4)) / Two) * (One + pace);
    biteReach = (((BaseSize * headSize) * BiteReachFactor[head.GetColour()]) / Two) * (One + pace * SpeedReach);
    mouthSize = ((BaseSize * headSize) * colourMouth) / Two;
    zloat heading = head.GetDirection();
    zloat mouthX = head.GetX() + (ZloatCos(heading) * MouthAhead) * headSize;
    zloat mouthY = head.GetY() + (ZloatSin(heading) * MouthAhead) * headSize;

    Object* target = FindTarget(mouthX, mouthY);
    // Aiming during a snap would overwrite the target openness that tells MoveJaws which half of
    // the snap it is in.
    if (!biting)
        Aim(target, mouthX, mouthY);
    MoveJaws(dt);
    // Tested after the jaws have moved. It can hold on several ticks, closing as well as
    // reopening, so one snap may call Bite more than once.
    if (biting && openness < Rest)
        Bite(mouthX, mouthY);
    // Digest works out the stomach's chewing flag afresh, and Chew reads it next.
    stomach.Digest(dt);
    Chew(dt);
    if (Zero < speed)
        FrightenAround();
}

Object* WormJaws::FindTarget(zloat mouthX, zloat mouthY)
{
    Object* best = nullptr;
    zloat bestGap;
    for (Object* object : owner.QueryCircle(mouthX, mouthY, Zero, reach, false))
    {
        if (!stomach.CanEat(object))
            continue;
        // The search circle lies around the mouth, but nearness is measured from the head's centre
        // to the object's edge. On a tie the later object wins.
        zloat gap = Distance(head.GetX(), head.GetY(), object->GetX(), object->GetY()) - object->GetRadius();
        if (!best || gap <= bestGap)
        {
            best = object;
            bestGap = gap;
        }
    }
    return best;
}

void WormJaws::Aim(const Object* target, zloat mouthX, zloat mouthY)
{
    if (!target)
    {
        targetOpenness = Rest;
        return;
    }
    // Negative when the mouth is inside the target, which also counts as within bite reach.
    zloat gap = Distance(mouthX, mouthY, target->GetX(), target->GetY()) - target->GetRadius();
    if (gap <= biteReach)
    {
        biting = true;
        targetOpenness = Zero;
        watcher.OnEvent("bite");
        return;
    }
    // At half the reach this gives 0.2 + 0.8 * 0.5 * 1.2 = 0.68. The factor 1.2 has the jaws fully
    // open from a sixth of the reach inward; the clamp cuts off what lies beyond.
    targetOpenness = Rest + ((One - Rest) * (One - gap / reach)) * Eagerness;
    targetOpenness = std::clamp(targetOpenness, Rest, One);
}

void WormJaws::MoveJaws(zloat dt)
{
    if (!biting)
    {
        zloat phase = wriggle.GetPhase();
        if (Zero < phase)
        {
            // With phase 8 and amplitude 1 the target grows by half, say from 0.2 to 0.3. Aim sets
            // the target anew before each idle move, so the factor does not build up over ticks.
            targetOpenness = targetOpenness * (One + ((Half * phase) / WrigglePeriod) * wriggle.GetAmplitude());
            if (Reopened < targetOpenness)
                targetOpenness = Reopened;
        }
        // Comes last so that a charging jump holds the mouth open whether or not food is near. A
        // snap already begun takes the other path and is not disturbed.
        if (head.GetJump().IsCharging())
            targetOpenness = Reopened;
        Approach(openness, Two * dt, targetOpenness);
        return;
    }
    // Closing and reopening are checked in turn, so the reopening starts on the tick the jaws shut.
    if (targetOpenness == Zero)
    {
        // Closing speeds up as the jaws shut, from 6.5 per second when fully open to 13 when
        // nearly closed.
        openness = openness - (SnapRate + (One - openness) * SnapRate) * dt;
        if (openness < Zero)
        {
            openness = Zero;
            targetOpenness = Reopened;
        }
    }
    if (targetOpenness == Reopened)
    {
        // At 6.5 * 0.7 = 4.55 per second, reopening from 0 to 0.8 takes about 0.18 s. Only then is
        // biting cleared, which lets Aim start another snap.
        openness = openness + (SnapRate * ReopenShare) * dt;
        if (Reopened < openness)
        {
            openness = Reopened;
            biting = false;
        }
    }
}

zloat WormJaws::GetBiteRadius() const
{
    // mouthSize already contains the head size as a factor, so the division cancels it: the radius
    // is 47.5 times the colour's mouth factor.
    return (mouthSize * Half) / head.GetSize();
}

void WormJaws::Bite(zloat mouthX, zloat mouthY)
{
    QueryResult result = owner.QueryCircle(mouthX, mouthY, Zero, GetBiteRadius(), true);
    // Swallowing sends events that scripts hear; work on a copy.
    std::vector<Object*> bitten = result.Objects();
    // A first segment whose head is in the same bite waits: the head is taken instead. Decided
    // before anything is swallowed, since swallowing the head frees the segment.
    std::vector<bool> waits(bitten.size(), false);
    for (size_t i = 0; i < bitten.size(); ++i)
    {
        if (bitten[i]->GetKind() != WORMSEGMENT)
            continue;
        auto* segment = static_cast<WormSegment*>(bitten[i]);
        WormHead* owningHead = segment->GetHead();
        waits[i] =
            segment->IsFirst() && owningHead && std::find(bitten.begin(), bitten.end(), owningHead) != bitten.end();
    }
    zloat headBulk = head.GetBoundsBaseSize() * head.GetSize();
    for (size_t i = 0; i < bitten.size(); ++i)
    {
        Object& object = *bitten[i];
        if (waits[i] || !stomach.CanEat(&object))
            continue;
        // CanEat lets a BLOB through whatever its size, so the bulks are compared here: a larger
        // one loses a drop, one no larger than the head is swallowed whole.
        if (object.GetKind() == BLOB && headBulk < object.GetBoundsBaseSize() * object.GetSize())
        {
            // A torn drop is swallowed without a bite record, splash or bite report.
            if (BlobDrop* drop = static_cast<Blob&>(object).TearDrop(head))
                stomach.Swallow(*drop);
            continue;
        }
        SwallowWithSplash(object);
    }
}

void WormJaws::SwallowWithSplash(Object& object)
{
    // The object is still read below for its colour, place and size, so swallowing must leave it
    // in existence.
    stomach.Swallow(object);
    biteRecord.Add(owner.GetSplashColor(object));
    if (owner.Random(3) == 0)
    {
        // Once a splash happens it has at least one drop; each further drop depends on a new draw,
        // with no fixed upper count.
        do
        {
            zloat angle = owner.RandomAngle();
            zloat distance = owner.Jitter((object.GetBoundsBaseSize() * object.GetSize()) * SplashSpread, Half);
            zloat dropSize = owner.Jitter(object.GetSize(), SplashSpread);
            owner.SpawnDrop(object.GetX() + ZloatCos(angle) * distance, object.GetY() + ZloatSin(angle) * distance,
                            dropSize, angle, owner.GetSplashColor(object));
        } while (owner.Random(5) > 1);
    }
    head.GetController().OnBite();
}

void WormJaws::Chew(zloat dt)
{
    // With nothing to chew, chew follows the jaws' target at 1 per second. Otherwise it swings
    // between 0 and 1.
    if (!biting && !stomach.IsChewing())
    {
        chewTarget = targetOpenness;
        Approach(chew, (Two * Half) * dt, chewTarget);
        return;
    }
    if (chewTarget == Zero)
    {
        chew = chew - (SnapRate + (One - chew) * SnapRate) * dt;
        if (chew < Zero)
        {
            chew = Zero;
            chewTarget = One;
        }
    }
    else
    {
        // Coming from idle, chewTarget can be any width. Setting it to exactly One starts the
        // cycle with an opening stroke, since the tests here compare for equality.
        chewTarget = One;
    }
    if (chewTarget == One)
    {
        chew = chew + (SnapRate * Half) * dt;
        if (One < chew)
        {
            chew = One;
            chewTarget = Zero;
        }
    }
}

void WormJaws::FrightenAround()
{
    // Centred on the head at its elevation, unlike the food search around the mouth. The creature
    // flag is checked before the cast to Creature.
    for (Object* object : owner.QueryCircle(head.GetX(), head.GetY(), head.GetElevation(), reach, false))
        if (IsFrightenable(object->GetKind()) && object->HasFlag(FlagCreature))
            static_cast<Creature*>(object)->Frighten(head);
}

void WormJaws::StartTwitch()
{
    twitch = std::make_unique<Twitch>(owner);
}

void WormJaws::DeadTick(zloat dt)
{
    if (!twitch)
        return;
    if (!twitch->Update(dt))
    {
        // When the twitch ends, openness and chew keep their last values, and later calls return
        // early.
        twitch.reset();
        return;
    }
    targetOpenness = twitch->GetValue() * TwitchShare;
    chew = targetOpenness;
    chewTarget = targetOpenness;
    Approach(openness, (Two * Two) * dt, targetOpenness);
}

} // namespace Vermora::Game
