/*
 * Runs a computer worm from one Think per tick: it ages the timers, moves the route on, keeps or
 * picks a target, measures it in Chase and then steers. Chase sets the turn mode and charges jumps
 * at once, but the chosen side reaches the head only in Steer, when the reaction timer runs out or
 * the head stands still. Roaming uses the same path as hunting, because GoRoam makes the worm's
 * own Bait the target. GiveUp keeps that bait in place for a while by holding back the next
 * search.
 */
#include "game/objects/worm/WormControllerAI.h"

#include "game/IObjectService.h"
#include "game/objects/base/Bait.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugPart.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormStomach.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat SearchRange = ZloatFromInt(300);
constexpr zloat IdleTime = ZloatFromInt(10);
constexpr zloat RetargetPause = Half;
constexpr zloat IdleRoam = ZloatFromInt(3);
constexpr zloat RouteReach = zloat::FromBits(0x40600000); // 3.5 head sizes
constexpr zloat Farthest = zloat::FromBits(0x7F7FFFFF);
constexpr zloat AttackBase = ZloatFromInt(40);
constexpr zloat AttackGrowth = ZloatFromInt(400);
constexpr zloat JumpRelease = zloat::FromBits(0x3EB33334);  // 0.35
constexpr zloat JumpNearest = zloat::FromBits(0x3F99999A);  // 1.2 attack distances
constexpr zloat JumpFarthest = zloat::FromBits(0x400CCCCD); // 2.2 attack distances
constexpr zloat Third = 0.3_z;
constexpr zloat ThreeHalves = zloat::FromBits(0x3FC00000);
constexpr zloat ModeTime = ThreeHalves;                     // seconds
constexpr zloat JumpReaction = zloat::FromBits(0x3D4CCCCD); // 0.05 s
constexpr zloat SharpReaction = Third;
constexpr zloat CalmReaction = zloat::FromBits(0x3E19999A); // 0.15 s
constexpr zloat BaitReached = ZloatFromInt(30);
constexpr zloat Coasting = Zero - ZloatFromInt(80);

} // namespace

WormControllerAI::WormControllerAI(IObjectService& owner, WormHead& head)
    : owner(owner), head(head), searchRange(SearchRange), routeX(head.GetX()), routeY(head.GetY()),
      bait(std::make_unique<Bait>())
{
    idleTimer.Start(IdleTime);
}

// Defined here because the header only forward-declares Bait, and unique_ptr needs the complete
// type to delete it.
WormControllerAI::~WormControllerAI() = default;

void WormControllerAI::Think(zloat dt)
{
    if (giveUpTimer.IsRunning())
        giveUpTimer.Update(dt);
    if (retargetTimer.IsRunning())
        retargetTimer.Update(dt);
    FollowRoute();

    Object* chased = GetTarget();
    // An existing target is kept while either timer runs, so the half-second pause limits how
    // often the area is queried and a give-up is not undone at once. A lost target is replaced
    // without waiting.
    if (!chased || (!giveUpTimer.IsRunning() && !retargetTimer.IsRunning()))
    {
        if (Object* found = FindTarget())
        {
            target = found->GetWatcher();
            chased = found;
        }
        else
        {
            // This changes the target member, not chased. If there was no target before, the worm
            // coasts for this tick and heads for the bait from the next Think.
            GoRoam();
        }
        retargetTimer.Start(RetargetPause);
    }

    zloat distance;
    if (chased)
    {
        distance = Chase(chased, dt);
    }
    else
    {
        side = 0;
        attackDistance = Zero;
    }

    bool react = reactionTimer.Update(dt);
    if (react || head.GetSpeed() == Zero)
        Steer();
    // The release timer runs down only while the jump charges.
    WormJump& jump = head.GetJump();
    if (jump.IsCharging() && jumpReleaseTimer.Update(dt) && !jump.IsInTheAir() && !jump.IsCancelled())
        jump.Release();
    // The distance holds a measured value only after Chase; the bait test ensures that, since
    // chased is then not null.
    if (chased == bait.get() && distance < BaitReached)
        GoRoam();
    if (idleTimer.Update(dt))
        GiveUp(IdleRoam);
    if (head.GetEggLayer().GetShownReadiness() == One)
        head.PushEgg();
}

void WormControllerAI::FollowRoute()
{
    std::vector<WorldPoint>& route = head.GetRoute();
    if (route.empty() || !(Distance(head.GetX(), head.GetY(), routeX, routeY) <
                           (head.GetBoundsBaseSize() * head.GetSize()) * RouteReach))
        return;
    ++routeIndex;
    // A route whose ends coincide is a loop: with points A, B, C, A, passing index 3 wraps to
    // index 0, the same place, and the next call within reach moves on to B. An open route is
    // cleared at its end, after which GoRoam picks random points.
    if (routeIndex >= int32_t(route.size()))
    {
        routeIndex = 0;
        const WorldPoint& first = route.front();
        const WorldPoint& last = route.back();
        if (first.x != last.x || first.y != last.y)
        {
            route.clear();
            return;
        }
    }
    routeX = route[size_t(routeIndex)].x;
    routeY = route[size_t(routeIndex)].y;
}

zloat WormControllerAI::Chase(Object*& chased, zloat dt)
{
    // The timer runs only outside free turn mode and starts afresh when the side or the mode
    // changes. Running out means the worm has turned one way for 1.5 s, or 0.45 s in dumb worms
    // mode, without lining up. Think sees the switch to the bait because chased is a reference.
    if (!head.IsFreeTurnMode() && modeTimer.Update(dt))
    {
        GiveUp(Half);
        chased = bait.get();
    }
    zloat bearing = Angle(chased->GetX(), chased->GetY(), head.GetX(), head.GetY());
    zloat distance = Distance(chased->GetX(), chased->GetY(), head.GetX(), head.GetY());
    zloat past = AngleDelta(head.GetDirection(), bearing);
    // Set before ShouldJump and DecideSharpTurn, which read the member. A normalised size of 0.5
    // gives 40 + 400 x 0.5 = 240 units.
    attackDistance = AttackBase + AttackGrowth * head.GetNormalisedSize();

    WormJump& jump = head.GetJump();
    if (!jump.IsCharging() && ShouldJump(past, distance))
    {
        // A farther target gets a longer charge: 1.2 to 2.2 attack distances give 0.42 to 0.77 s.
        jumpReleaseTimer.Start((JumpRelease * distance) / attackDistance);
        jump.StartCharging();
    }

    int32_t newSide = past < ZloatPi ? 1 : 2;
    // Read before DecideSharpTurn overwrites it, or a mode change would go unnoticed below.
    bool freeTurnBefore = head.IsFreeTurnMode();
    DecideSharpTurn(past, distance);
    if (newSide != side || head.IsFreeTurnMode() != freeTurnBefore)
    {
        reactionTimer.Start(ReactionTime());
        modeTimer.Start(ModePeriod());
    }
    side = newSide;
    return distance;
}

Object* WormControllerAI::FindTarget()
{
    const std::vector<WorldPoint>& route = head.GetRoute();
    zloat routeGap = route.empty() ? Farthest : Distance(routeX, routeY, head.GetX(), head.GetY());
    // With a route, the search reaches no farther than the next waypoint; without one, Farthest
    // leaves searchRange as the limit.
    zloat radius = routeGap < searchRange ? routeGap : searchRange;
    Object* best = nullptr;
    zloat bestDistance;
    for (Object* object : owner.QueryCircle(head.GetX(), head.GetY(), head.GetElevation(), radius, false))
    {
        if (!MayHunt(*object))
            continue;
        zloat distance = Distance(head.GetX(), head.GetY(), object->GetX(), object->GetY());
        if (!route.empty())
        {
            zloat fromRoute = Distance(routeX, routeY, object->GetX(), object->GetY());
            // Food farther from the waypoint than the head is would lead the worm back, so it is
            // skipped. The rest are ranked by the whole detour: 150 to the food plus 100 on to the
            // waypoint counts as 250.
            if (routeGap < fromRoute)
                continue;
            distance = distance + fromRoute;
        }
        if (object->IsExposed() && (!best || distance <= bestDistance))
        {
            best = object;
            bestDistance = distance;
        }
    }
    return best;
}

bool WormControllerAI::MayHunt(const Object& object) const
{
    if (!head.GetStomach().CanEat(&object))
        return false;
    if (object.HasFlag(FlagWormPart))
    {
        // The flags decide the cast, so they must match the object's real class. A segment may
        // have no head, and such remains pass the neck and colour tests below.
        const WormHead* worm = object.HasFlag(FlagWormHead) ? static_cast<const WormHead*>(&object)
                                                            : static_cast<const WormSegment&>(object).GetHead();
        if (worm == &head)
            return false;
        // Mode 0 spares all worms. Mode 1 spares worms with an intact neck and, by falling
        // through, those of its own colour; modes 3 and 4 spare only its own colour. Other values
        // allow any worm but itself.
        switch (head.GetTargetingMode())
        {
        case 0:
            return false;
        case 1:
            if (worm && worm->IsNeckIntact())
                return false;
            [[fallthrough]];
        case 3:
        case 4:
            if (worm && worm->GetColour() == head.GetColour())
                return false;
            break;
        default:
            break;
        }
    }
    if (object.HasFlag(FlagWalker) && static_cast<const Walker&>(object).IsInsideTrigger())
        return false;
    if (object.HasFlag(FlagBugHead) || object.HasFlag(FlagBugBody))
    {
        const Bug* bug = static_cast<const BugPart&>(object).GetBug();
        if (bug && bug->IsInsideTrigger())
            return false;
    }
    return true;
}

bool WormControllerAI::ShouldJump(zloat angle, zloat distance) const
{
    if (head.GetJump().IsInTheAir())
        return false;
    if (!(attackDistance * JumpNearest < distance && distance < attackDistance * JumpFarthest))
        return false;
    // The angle is read as 0 to 2 pi, so straight ahead lies at both ends of the range. The cone
    // is 54 degrees to either side.
    zloat cone = ZloatPi * Third;
    return angle < cone || (ZloatPi * ZloatFromInt(2) - cone) < angle;
}

void WormControllerAI::DecideSharpTurn(zloat angle, zloat distance)
{
    bool sharp = owner.IsDumbWormsMode() || attackDistance < distance;
    // A target in the rear half of the circle, from 90 to 270 degrees, turns free turn mode off
    // even in dumb worms mode.
    if (sharp && ZloatPi * Half < angle && angle < ZloatPi * ThreeHalves)
        sharp = false;
    head.SetFreeTurnMode(sharp);
}

zloat WormControllerAI::ReactionTime() const
{
    const WormJump& jump = head.GetJump();
    if (jump.IsCharging() || jump.IsInTheAir())
        return JumpReaction;
    return head.IsFreeTurnMode() ? SharpReaction : CalmReaction;
}

zloat WormControllerAI::ModePeriod() const
{
    return owner.IsDumbWormsMode() ? ModeTime * Third : ModeTime;
}

void WormControllerAI::Steer()
{
    // Both keys are let go first, so that the input set below is a new press even when the side
    // has not changed.
    head.ReleaseTurnKeys();
    if (side == 1)
    {
        head.SetTurnInput(0, true);
    }
    else if (side == 2)
    {
        head.SetTurnInput(1, true);
    }
    else
    {
        head.SetTurnDirection(WormHead::TurnNone);
        head.SetAcceleration(Coasting);
    }
}

void WormControllerAI::GoRoam()
{
    // With a route the bait goes to the current waypoint, so roaming follows the route; otherwise
    // RandomPoint replaces both coordinates.
    zloat x = routeX;
    zloat y = routeY;
    if (head.GetRoute().empty())
        owner.RandomPoint(x, y);
    bait->MoveTo(x, y);
    target = bait->GetWatcher();
}

void WormControllerAI::GiveUp(zloat time)
{
    giveUpTimer.Start(time);
    GoRoam();
}

void WormControllerAI::OnDigested(zloat) {}

void WormControllerAI::OnBite()
{
    idleTimer.Start(IdleTime);
}

} // namespace Vermora::Game
