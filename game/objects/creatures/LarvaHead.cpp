/*
 * Moves a larva by a wave that travels along its body. A front head builds the segments and a rear
 * head, and both heads share one path, a list of points from the front end to the rear end. At
 * most one head leads; on its tick it steers, advances the wave and either reaches forward or
 * draws the body in. TakeLead hands the lead over when a head is blocked, frightened or done
 * reversing. The heads count parts from opposite ends, so part i of one is part 6 - i of the
 * other.
 */
#include "game/objects/creatures/LarvaHead.h"

#include "game/GameEngine.h"
#include "game/IObjectService.h"
#include "game/ObjectFactory.h"
#include "game/objects/creatures/LarvaSegment.h"
#include "game/objects/base/Steering.h"
#include "zloat/ZloatHelpers.h"

#include <algorithm>

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Three = ZloatFromInt(3);
constexpr zloat Six = ZloatFromInt(6);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat Tenth = 0.1_z;
constexpr zloat BoundsSize = ZloatFromInt(190);
constexpr zloat DisplaySize = ZloatFromInt(210);
constexpr zloat MinSize = 0.05_z;
constexpr zloat MaxSize = 0.3_z;
constexpr zloat SlowSpeed = ZloatFromInt(10);
constexpr zloat FastSpeed = ZloatFromInt(20);
constexpr zloat SlowDepth = ZloatFromInt(40);
constexpr zloat FastDepth = ZloatFromInt(70);
constexpr zloat FirstPhase = ZloatFromInt(-3);
constexpr zloat LastPhase = ZloatFromInt(9);
constexpr zloat LiftHeight = ZloatFromInt(9);
constexpr zloat SinkRate = ZloatFromInt(15);
constexpr zloat TurnRate = 0.05_z;
constexpr zloat LeadReach = ZloatFromInt(100);
constexpr zloat MinimumStep = ZloatFromInt(2);
constexpr zloat BlockPause = 0.2_z;
constexpr zloat WanderTime = ZloatFromInt(5);
constexpr zloat FirstWanderJitter = 0.9_z;
constexpr zloat ReverseTime = ZloatFromInt(3);
constexpr zloat FastTime = ZloatFromInt(2);
constexpr zloat LookBySize = ZloatFromInt(7);
constexpr zloat SmallestLook = 0.5_z;
constexpr zloat LargestLook = 0.9_z;
constexpr zloat EatenPuddle = 1.4_z;
constexpr int32_t FrontLookIndex = 5;
constexpr int32_t FirstFeederKind = REDBUGFEEDER;
constexpr int32_t LastFeederKind = TRIGGERFEEDER;

const std::array<zloat, 6> SizeShare = {ZloatFromInt(1),
                                        zloat::FromBits(0x3F99999A),
                                        zloat::FromBits(0x3FB33333),
                                        zloat::FromBits(0x3F99999A),
                                        ZloatFromInt(1),
                                        ZloatFromInt(1)};
constexpr std::array<int32_t, 6> LookIndex = {3, 1, 0, 2, 4, 6};
// Distances between neighbouring centres per unit of size, the same read from either end, so both
// heads can use them. LayOut reads entry j - 1 for each part after the first, so PartCount must
// not exceed 7.
const std::array<zloat, 6> Spacing = {ZloatFromInt(80),  ZloatFromInt(110), ZloatFromInt(120),
                                      ZloatFromInt(120), ZloatFromInt(110), ZloatFromInt(80)};

bool IsLarvaPart(const Object& object)
{
    return object.GetKind() == LARVAHEAD || object.GetKind() == LARVASEGMENT;
}

bool IsFeeder(const Object& object)
{
    return object.GetKind() >= FirstFeederKind && object.GetKind() <= LastFeederKind;
}

void RegisterEatenPuddle(ObjectFactory& factory, ObjectKind kind)
{
    factory.RegisterEventRule(
        kind,
        [](GameEngine& engine, Object& source, const std::string& event, Object*)
        {
            auto& part = static_cast<LarvaPart&>(source);
            if (event == "eaten")
            {
                engine.SpawnPuddle(source.GetX(), source.GetY(), source.GetSize() * EatenPuddle,
                                   engine.GetSplashColor(source), false, part.GetPrevious(), part.GetNext());
            }
            else if (event == "death" && source.GetKind() == LARVAHEAD && source.IsAlive())
            {
                // The puddle starts at the head's front edge, half its scaled bounds ahead of the
                // centre: 19 for a bounds base of 190 and a size of 0.2.
                zloat bounds = source.GetBoundsBaseSize();
                zloat heading = source.GetDirection();
                zloat frontX = source.GetX() + ZloatCos(heading) * bounds * Half * source.GetSize();
                zloat frontY = source.GetY() + ZloatSin(heading) * bounds * Half * source.GetSize();
                engine.SpawnPuddle(frontX, frontY, source.GetSize(), engine.GetSplashColor(source), false, &source,
                                   nullptr);
            }
        });
}

} // namespace

LarvaHead::LarvaHead(const ObjectParams& params, IObjectService* owner, LarvaHead* front)
    : LarvaPart(params, owner, BoundsSize, DisplaySize, MinSize, MaxSize, front), rear(front != nullptr),
      path(std::make_shared<std::vector<LarvaPoint>>()), speed(SlowSpeed), depth(SlowDepth), phase(FirstPhase),
      leading(front == nullptr), targetHeading(direction)
{
    kind = LARVAHEAD;
    // A rear head draws nothing: its wander timer stays stopped and its wander heading comes
    // with the lead.
    if (!rear)
        MakeBody();
}

void LarvaHead::Register(ObjectFactory& factory)
{
    factory.RegisterObject(LARVAHEAD,
                           [](const ObjectParams& params, IObjectService& owner, Object*) -> Object*
                           { return new LarvaHead(params, &owner, nullptr); });
    factory.RegisterBodyPart(LARVAHEAD,
                             [](const ObjectParams& params, IObjectService& owner, Object* linked) -> Object*
                             { return new LarvaHead(params, &owner, dynamic_cast<LarvaHead*>(linked)); });
    factory.RegisterBodyPart(LARVASEGMENT,
                             [](const ObjectParams& params, IObjectService& owner, Object* linked) -> Object*
                             { return new LarvaSegment(params, &owner, dynamic_cast<LarvaHead*>(linked)); });
    RegisterEatenPuddle(factory, LARVAHEAD);
    RegisterEatenPuddle(factory, LARVASEGMENT);
}

void LarvaHead::MakeBody()
{
    std::array<LarvaPart*, PartCount> body{};
    body[0] = this;
    for (int i = 1; i < PartCount - 1; ++i)
        body[size_t(i)] = static_cast<LarvaPart*>(owner->CreateBodyPart(LARVASEGMENT, *this));
    // Passing this head as the link makes the new one a rear head, whose constructor does not call
    // MakeBody, so the building stops here.
    auto* rearHead = static_cast<LarvaHead*>(owner->CreateBodyPart(LARVAHEAD, *this));
    body[PartCount - 1] = rearHead;
    for (int i = 0; i < PartCount; ++i)
    {
        LarvaPart* before = i > 0 ? body[size_t(i - 1)] : nullptr;
        LarvaPart* after = i < PartCount - 1 ? body[size_t(i + 1)] : nullptr;
        body[size_t(i)]->Link(before, after, i);
        parts[size_t(i)] = body[size_t(i)]->GetWatcher();
    }
    otherHead = rearHead->GetWatcher();
    lookIndex = FrontLookIndex;
    // The size limits are scaled like the sizes, so the middle segment may reach 0.42 while the
    // head stops at 0.3.
    for (size_t i = 1; i < PartCount - 1; ++i)
        body[i]->SetSizeRange(MinSize * SizeShare[i - 1], MaxSize * SizeShare[i - 1]);
    *path = {{rearHead->GetX(), rearHead->GetY()}, {x, y}};
    wanderTimer.Start(owner->Jitter(WanderTime, FirstWanderJitter));
    wanderHeading = owner->RandomAngle();
    rearHead->path = path;
    // Reversed, so that the rear head finds itself at index 0 and LayOut works unchanged from
    // either end.
    for (size_t i = 0; i < PartCount; ++i)
        rearHead->parts[i] = parts[PartCount - 1 - i];
    ComputeWave();
}

bool LarvaHead::Tick(zloat dt)
{
    CheckDeath();
    if (!active)
    {
        // A lifted head sinks at 15 per second, so the full lift of 9 is gone after 0.6 s.
        elevation = elevation - SinkRate * dt;
        if (elevation < Zero)
            elevation = Zero;
        return Creature::Tick(dt);
    }
    if (!leading)
        return Creature::Tick(dt);

    Steer();
    if (blocked)
    {
        if (blockTimer.IsRunning())
        {
            // The pause runs on while the head stays blocked, so a head cannot freeze in it.
            blockTimer.Update(dt);
        }
        else if (LarvaHead* other = GetOtherHead())
        {
            // This also clears leading on this head. Its blockTimer then counts down only while it
            // leads again, which keeps two blocked heads from swapping the lead on every tick.
            other->TakeLead(phase, wanderHeading);
            blockTimer.Start(BlockPause);
        }
        return Creature::Tick(dt);
    }
    // The rear head leads only for the time set in TakeLead; then the front head gets the lead
    // back, with the wave and the wander heading carried over.
    if (rear && reverseTimer.Update(dt))
    {
        if (LarvaHead* front = GetOtherHead())
            front->TakeLead(phase, wanderHeading);
        return Creature::Tick(dt);
    }

    blockTimer.Update(dt);
    if (!rear && wanderTimer.Update(dt))
    {
        wanderTimer.Start(owner->Jitter(WanderTime, Half));
        wanderHeading = owner->RandomAngle();
    }
    phase = phase - speed * dt;
    // At -3 and at 9 each part is at least 3 away from the phase, so the wave is flat everywhere
    // and the wrap causes no jump. A pass takes 1.2 s at the slow speed and 0.6 s at the fast one.
    if (phase < FirstPhase)
    {
        phase = LastPhase;
        SendEvent(rear || fast ? "squeeze_quick" : "squeeze", this);
    }
    ComputeWave();
    elevation = LiftHeight * wave[0];

    // While the phase is between -3 and 3 the head is off the ground: it aims, and the body is
    // laid out from the other end, so the gaps that widen behind the wave push this head forward.
    // In the rest of the cycle the head stays put and LayOut draws the body toward it.
    if (Zero < wave[0])
    {
        zloat delta = RaisingAngleDelta(direction, targetHeading);
        if (Tenth < delta)
        {
            // Dividing by size lets small larvae turn faster: 0.5 per second at size 0.1, about
            // 0.17 at 0.3.
            zloat step = TurnRate * dt / size;
            direction = delta < ZloatPi ? direction - step : direction + step;
        }
        // LayOut turns the parts to face the front end, so the rear head travels against its own
        // direction.
        zloat ahead = rear ? direction - ZloatPi : direction;
        // A temporary path end 100 ahead gives the other head's layout room to set this head down
        // farther on; PushPathEnd below replaces it with the place reached.
        SetOwnEnd({x + ZloatCos(ahead) * LeadReach, y + ZloatSin(ahead) * LeadReach});
        if (LarvaHead* other = GetOtherHead())
        {
            // Not leading meanwhile, so being placed does not lay the body out again.
            leading = false;
            other->Relayout(*this);
            leading = true;
        }
        PushPathEnd({x, y});
    }
    else
    {
        LayOut();
    }

    if (fastTimer.Update(dt))
    {
        fast = false;
        speed = SlowSpeed;
        depth = SlowDepth;
    }
    return Creature::Tick(dt);
}

void LarvaHead::SetSize(zloat s)
{
    LarvaPart::SetSize(s);
    // Only a leading front head passes its size on: 0.2 gives the parts behind it 0.2, 0.24, 0.28,
    // 0.24, 0.2 and 0.2.
    if (!leading || rear)
        return;
    LarvaPart* part = GetNext();
    for (size_t j = 0; j < SizeShare.size() && part; ++j)
    {
        part->SetSize(size * SizeShare[j]);
        part->SetLookIndex(LookIndex[j]);
        part = part->GetNext();
    }
}

void LarvaHead::Eaten(Object* eater, zloat eaterHeading, zloat swallowRate, zloat mouthForward, zloat mouthSideways)
{
    StartSwallow(eater, eaterHeading, swallowRate, mouthForward, mouthSideways);
    SendEvent("eaten", eater);
    if (active && !rear)
        SendEvent("death", eater);
    active = false;
}

void LarvaHead::Frighten(Object& threat)
{
    if (!active || rear)
        return;
    fast = true;
    speed = FastSpeed;
    depth = FastDepth;
    fastTimer.Start(owner->Jitter(FastTime, Half));
    LarvaHead* rearHead = GetOtherHead();
    // While blockTimer runs, a fright still speeds the larva up but does not reverse it.
    if (!rearHead || blockTimer.IsRunning())
        return;
    zloat toFront = Distance(threat.GetX(), threat.GetY(), x, y);
    zloat toRear = Distance(threat.GetX(), threat.GetY(), rearHead->GetX(), rearHead->GetY());
    if (toFront < toRear)
    {
        rearHead->TakeLead(phase, wanderHeading);
        blockTimer.Start(BlockPause);
    }
}

void LarvaHead::SetPosition(zloat newX, zloat newY)
{
    LarvaPart::SetPosition(newX, newY);
    if (leading && !rear)
        LayOut();
}

void LarvaHead::SetPath(std::vector<LarvaPoint> points)
{
    *path = std::move(points);
}

LarvaPart* LarvaHead::GetPart(int i) const
{
    return i >= 0 && i < PartCount ? PresentLarvaPart(parts[size_t(i)]) : nullptr;
}

void LarvaHead::TakeLead(zloat otherPhase, zloat otherWander)
{
    if (leading)
        return;
    leading = true;
    // The same crest has a mirrored phase when counted from the other end: 1 there becomes 5 here,
    // and the range from -3 to 9 maps onto itself.
    phase = Six - otherPhase;
    wanderHeading = otherWander;
    LarvaHead* other = GetOtherHead();
    if (other)
        other->leading = false;
    if (rear)
    {
        reverseTimer.Start(owner->Jitter(ReverseTime, FirstWanderJitter));
        // The rear head keeps the fast gait for its whole lead: Frighten, which starts fastTimer,
        // returns early on a rear head, so Tick never slows it down.
        speed = FastSpeed;
        depth = FastDepth;
        SendEvent("squeeze_quick", this);
    }
    else
    {
        SendEvent(fast ? "squeeze_quick" : "squeeze", this);
    }
}

LarvaHead* LarvaHead::GetOtherHead() const
{
    return static_cast<LarvaHead*>(PresentLarvaPart(rear ? frontHead : otherHead));
}

void LarvaHead::CheckDeath()
{
    if (!active)
        return;
    for (int i = 0; i < PartCount; ++i)
    {
        // One part that is no longer present ends the whole larva, and clearing active makes this
        // head report it just once.
        if (!GetPart(i))
        {
            SendEvent("death", this);
            active = false;
            return;
        }
    }
}

void LarvaHead::Steer()
{
    blocked = false;
    const Object* larva = GetFrontHeadObject();
    for (Object* object : owner->QueryCircle(x, y, elevation, GetRadius(), true))
    {
        if (object == this)
            continue;
        if (IsLarvaPart(*object) && static_cast<LarvaPart*>(object)->GetFrontHeadObject() == larva)
            continue;
        if (IsFeeder(*object))
            break;
        blocked = true;
        return;
    }

    // The look grows with size between its limits: size 0.05 gets 0.5, size 0.1 gets 0.7 and size
    // 0.3 gets 0.9.
    look = size * LookBySize;
    if (look < SmallestLook)
        look = SmallestLook;
    if (LargestLook < look)
        look = LargestLook;
    Object* nearest = nullptr;
    zloat nearestGap;
    for (Object* object : owner->QueryCircle(x, y, elevation, look * Half / size, true))
    {
        if (IsFeeder(*object))
            continue;
        if (IsLarvaPart(*object) && static_cast<LarvaPart*>(object)->GetFrontHeadObject() == larva)
            continue;
        // Measured to the object's edge, so a large object can count as nearer than a small one
        // whose centre is closer.
        zloat gap = Distance(x, y, object->GetX(), object->GetY()) - object->GetRadius();
        if (!nearest || gap < nearestGap)
        {
            nearest = object;
            nearestGap = gap;
        }
    }

    zloat edge;
    bool nearEdge = EdgeHeading(edge, *this, owner->GetWidth(), owner->GetHeight(), look);
    zloat away;
    if (nearest)
        away = ZloatAtan2(nearest->GetY() - y, nearest->GetX() - x) - ZloatPi;
    if (nearEdge && nearest)
        targetHeading = MidAngle(edge, away);
    else if (nearEdge)
        targetHeading = edge;
    else if (nearest)
        targetHeading = away;
    else
        targetHeading = wanderHeading;
}

void LarvaHead::ComputeWave()
{
    for (int i = 0; i < PartCount; ++i)
    {
        // The wave is a triangle reaching 3 to either side of the phase: at phase 1, parts 0 to 4
        // get 2/3, 1, 2/3, 1/3 and 0.
        zloat d = ZloatAbs(ZloatFromInt(i) - phase);
        wave[size_t(i)] = d < Three ? One - d / Three : Zero;
    }
}

void LarvaHead::LayOut()
{
    if (!active || path->size() < 2)
        return;
    // The walk uses a copy, turned so that this head's end comes first; the stored path is
    // replaced only when all parts found a place.
    std::vector<LarvaPoint> points = *path;
    if (rear)
        std::reverse(points.begin(), points.end());

    size_t edge = 0;
    LarvaPoint current{};
    bool hasCurrent = false;
    zloat carried;
    bool placedAll = true;
    for (size_t j = 1; j < PartCount && placedAll; ++j)
    {
        LarvaPart* part = GetPart(int(j));
        if (!part)
        {
            placedAll = false;
            break;
        }
        // The wave pulls neighbours together: at size 0.2 and depth 40, a spacing of 120 with
        // waves 1 and 2/3 shrinks from 24 to about 17.3. The waves of two neighbours add up to at
        // most 5/3, so even at depth 70 the smallest spacing of 80 stays positive.
        zloat spacing = Spacing[j - 1] * size - size * depth * (wave[j - 1] + wave[j]) * Half;
        part->SetHeight(LiftHeight * wave[j]);
        while (true)
        {
            const LarvaPoint& p = points[edge];
            const LarvaPoint& q = points[edge + 1];
            LarvaPoint from = hasCurrent ? current : p;
            zloat t = Distance(from.x, from.y, q.x, q.y);
            // The rest of this edge is too short, so its length is carried over to the next one.
            // When the path runs out, the parts not yet placed keep their positions.
            if (carried + t <= spacing)
            {
                carried = carried + t;
                hasCurrent = false;
                if (++edge + 1 >= points.size())
                {
                    placedAll = false;
                    break;
                }
                continue;
            }
            // Here t is above zero, because carried never exceeds spacing while carried + t does.
            // With 10 carried, a spacing of 17 and a t of 28 the share is 0.25.
            zloat share = (spacing - carried) / t;
            current = {from.x + (q.x - from.x) * share, from.y + (q.y - from.y) * share};
            hasCurrent = true;
            carried = Zero;
            zloat heading = Angle(p.x, p.y, q.x, q.y);
            part->SetPosition(current.x, current.y);
            part->SetDirection(rear ? heading + ZloatPi : heading);
            break;
        }
    }

    if (placedAll)
    {
        // Cuts the trail off at the last part, so the path does not keep growing behind the larva.
        points.resize(edge + 1);
        points.push_back(current);
        if (rear)
            std::reverse(points.begin(), points.end());
        *path = std::move(points);
    }

    LarvaPart* middle = GetPart(3);
    LarvaPart* before = GetPart(2);
    LarvaPart* after = GetPart(4);
    if (middle && before && after)
    {
        // Softens a bend by moving the middle part halfway toward the midpoint of its neighbours:
        // 8 away from it becomes 4.
        zloat midX = ((before->GetX() + after->GetX()) * Half + middle->GetX()) * Half;
        zloat midY = ((before->GetY() + after->GetY()) * Half + middle->GetY()) * Half;
        middle->SetPosition(midX, midY);
    }
}

void LarvaHead::Relayout(const LarvaHead& leader)
{
    elevation = LiftHeight * wave[0];
    phase = Six - leader.phase;
    depth = leader.depth;
    ComputeWave();
    LayOut();
}

void LarvaHead::SetOwnEnd(LarvaPoint point)
{
    if (path->empty())
        return;
    if (rear)
        path->back() = point;
    else
        path->front() = point;
}

void LarvaHead::PushPathEnd(LarvaPoint point)
{
    SetOwnEnd(point);
    if (path->size() < 2)
        return;
    const LarvaPoint& second = rear ? (*path)[path->size() - 2] : (*path)[1];
    // Once the end is more than 2 from the point next to it, it is doubled: the old one stays as a
    // corner of the trail and later ticks move the new one. Shorter steps only shift the end.
    if (MinimumStep < Distance(point.x, point.y, second.x, second.y))
    {
        if (rear)
            path->push_back(point);
        else
            path->insert(path->begin(), point);
    }
}

} // namespace Vermora::Game
