/*
 * Keeps a worm's segments strung along the path its head has taken. Each tick works in a fixed
 * order: sizes come first because gaps are scaled by them, then gaps and lifts, then placement,
 * which walks the trail from the head and cuts off what is no longer needed. The chain exists
 * twice, as links between segments and as the segments list, and both must keep the same order
 * because gaps are matched to segments by position. CheckTail trims the chain after damage, before
 * the other steps rely on it.
 */
#include "game/objects/worm/WormBody.h"

#include "common/Exception.h"
#include "game/IObjectService.h"
#include "game/objects/base/IEventWatcher.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormWriggle.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat FirstShrink = 0.96_z;
constexpr zloat TrailStep = ZloatFromInt(5);
constexpr int32_t UntaperedTail = 20; // segments
constexpr zloat BulgeReach = ZloatFromInt(9);
constexpr zloat BulgeRamp = 4.5_z;
constexpr zloat BulgeHeight = 1.4_z;
constexpr zloat RunUpBunch = 0.6_z;
constexpr zloat RunUpLift = ZloatFromInt(12);
constexpr zloat WriggleLength = ZloatFromInt(20); // segments
constexpr zloat WrigglePeriod = ZloatFromInt(8);
constexpr zloat WriggleReach = ZloatFromInt(4);
constexpr zloat WriggleLift = ZloatFromInt(8);
constexpr zloat GrowInRate = Two;
constexpr zloat HatchlingReach = ZloatFromInt(5);
constexpr zloat NewWormReach = ZloatFromInt(1000);
constexpr zloat TrailLimit = ZloatFromInt(100);
constexpr zloat HeadSizeUnit = WormConst::HeadMinSize;
constexpr zloat Unset = Zero - One;

zloat Min(zloat a, zloat b)
{
    return b < a ? b : a;
}

zloat Max(zloat a, zloat b)
{
    return a < b ? b : a;
}

WormSegment* SegmentOf(const WormBody::Link& link)
{
    // The cast holds because the links kept here are taken from WormSegment objects; a link whose
    // object is gone gives null.
    return link && link->object ? static_cast<WormSegment*>(link->object) : nullptr;
}

bool SamePoint(const WorldPoint& a, const WorldPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

WormBody::WormBody(WormHead& head, WormEggLayer& eggLayer, WormWriggle& wriggle, IEventWatcher& watcher,
                   IObjectService& owner)
    : head(head), eggLayer(eggLayer), wriggle(wriggle), watcher(watcher), owner(owner)
{
    WormSegment* front = MakeSegment(head.GetSize() * FirstShrink, 1);
    WormSegment* back = MakeSegment((head.GetSize() * FirstShrink) * FirstShrink, 2);
    back->SetLinks(front, nullptr);
    front->SetLinks(nullptr, back);
    owner.AdoptObject(front);
    owner.AdoptObject(back);
    segments = {front->GetWatcher(), back->GetWatcher()};
    // Must be set before AddSegment, which finds the tail by starting from the first segment.
    firstSegment = front->GetWatcher();

    head.SetSegmentCount(2);
    // The third segment goes between the two above. The reset below then gives it its full gap at
    // once instead of letting it grow in.
    AddSegment(true);
    cut = false;
    growingSegment.reset();

    zloat h = head.GetDirection();
    trail.push_back({head.GetX(), head.GetY()});
    // Placement needs two trail points to have a direction; this one lies one unit from the head,
    // and the line through both is extended as far as the new body needs.
    trail.push_back({head.GetX() + ZloatCos(h), head.GetY() + ZloatSin(h)});
}

// The segment is not yet adopted; the caller must hand it to the owner.
WormSegment* WormBody::MakeSegment(zloat size, int32_t index)
{
    ObjectParams params(WORMSEGMENT, Zero, Zero, One, Zero, Zero);
    auto* segment = new WormSegment(params, &owner, head, head.ShareGrowth(), head.GetColour(), index);
    segment->SetSize(size);
    return segment;
}

WormSegment* WormBody::GetFirstSegment() const
{
    WormSegment* segment = SegmentOf(firstSegment);
    return segment && !segment->IsEaten() ? segment : nullptr;
}

WormSegment* WormBody::GetTailSegment() const
{
    WormSegment* tail = GetFirstSegment();
    if (!tail)
        return nullptr;
    while (WormSegment* next = tail->GetNext())
        tail = next;
    return tail;
}

bool WormBody::IsSegmentGrowing() const
{
    WormSegment* segment = SegmentOf(growingSegment);
    return segment && !segment->IsEaten();
}

// Listed from head to tail. Vanished segments are skipped, but eaten ones that still exist are
// included.
std::vector<WormSegment*> WormBody::GetSegments() const
{
    std::vector<WormSegment*> list;
    for (const Link& link : segments)
        if (WormSegment* segment = SegmentOf(link))
            list.push_back(segment);
    return list;
}

void WormBody::AddTrailPoint()
{
    PushTrailPoint(trail, true, head.GetX(), head.GetY(), TrailStep);
}

void WormBody::AddSegment(bool resizeHead)
{
    ObjectParams params(WORMSEGMENT, Zero, Zero, One, Zero, Zero);
    auto* added = new WormSegment(params, &owner, head, head.ShareGrowth(), head.GetColour(), 0);
    owner.AdoptObject(added);

    WormSegment* tail = GetTailSegment();
    WormSegment* before = tail ? tail->GetPrevious() : nullptr;
    // The newcomer goes just ahead of the tail, so the tail tip stays last. It starts with the
    // size, place and direction of the segment before it and takes the tail's index: with indices
    // 1 and 2, it becomes 2 and the tail 3.
    added->SetLinks(before, tail);
    if (before)
    {
        added->SetSize(before->GetSize());
        added->MoveTo(before->GetX(), before->GetY());
        added->SetDirection(before->GetDirection());
        before->SetLinks(nullptr, added);
    }
    if (tail)
    {
        added->SetIndex(tail->GetIndex());
        tail->SetLinks(added, nullptr);
        tail->SetIndex(tail->GetIndex() + 1);
    }

    // Inserting before the last entry keeps the list in the order of the links.
    segments.insert(segments.empty() ? segments.end() : segments.end() - 1, added->GetWatcher());
    // One segment grows in at a time; if an earlier one was still growing, it jumps to its full
    // gap.
    growingSegment = added->GetWatcher();
    growIn = Zero;

    head.SetSegmentCount(head.GetSegmentCount() + 1);
    if (resizeHead)
        head.SetSize(head.GetWantedSize());
    ++segmentCount;
    UpdateSpeed();
}

void WormBody::AddSegments(int32_t n)
{
    if (!head.IsNeckIntact())
        return;
    growingSegment.reset();
    for (int32_t i = 0; i < n; ++i)
        AddSegment(true);
    // Segments added in bulk take their full gaps at once.
    growingSegment.reset();
}

void WormBody::CutAll()
{
    for (const Link& link : segments)
        if (WormSegment* segment = SegmentOf(link))
            segment->Detach();
    growingSegment.reset();
}

bool WormBody::CheckChain()
{
    // Dead links are ruled out for the whole list before anything is changed, so the code below
    // can use the segments without null checks.
    for (const Link& link : segments)
    {
        if (!link)
            throw Common::Exception("Dead segment (no watcher) in the segments chain");
        if (!link->object)
            throw Common::Exception("Dead segment (watch null) in the segments chain");
    }
    // Counts the unbroken run from the head. If the fifth of ten segments is eaten, kept is 4 and
    // the fifth to tenth are detached and dropped, even those still alive.
    size_t kept = 0;
    while (kept < segments.size())
    {
        WormSegment* segment = SegmentOf(segments[kept]);
        if (segment->IsEaten() || !segment->IsAlive())
            break;
        ++kept;
    }
    if (kept == segments.size())
        return true;
    for (size_t i = kept; i < segments.size(); ++i)
        SegmentOf(segments[i])->Detach();
    segmentCount = int32_t(kept);
    segments.resize(kept);
    WormSegment* growing = SegmentOf(growingSegment);
    // Runs after the detaching, since a missing head is what shows that the growing segment was
    // lost with the cut part.
    if (growing && !growing->IsEaten() && !growing->GetHead())
        growingSegment.reset();
    // With no segment left there is no stump to bleed.
    if (kept > 0)
        SegmentOf(segments.back())->StartBleeding();
    return false;
}

void WormBody::CheckTail()
{
    // The chain is trimmed even when the neck is broken; only the report and the cut flag depend
    // on the neck.
    bool whole = CheckChain();
    if (!head.IsNeckIntact())
        return;
    if (!whole)
    {
        cut = true;
        watcher.OnEvent("tale_cutted");
        UpdateSpeed();
    }
    // The cut state lasts over many ticks, until the last segment has become a tail tip.
    if (cut)
    {
        WormSegment* tail = GetTailSegment();
        if (tail && tail->IsTailTip())
            cut = false;
    }
}

void WormBody::UpdateSpeed()
{
    zloat count = ZloatFromInt(segmentCount);
    // Longer worms are faster: from a base of 100 up to 300 at MaxSegments, with most of the gain
    // at the short end.
    topSpeed = ZloatFromInt(100) + ZloatFromInt(200) * EaseOutQuad(count / ZloatFromInt(WormConst::MaxSegments));
    runUpCount = Min(ZloatFromInt(WormConst::RunUpSegments), count);
}

void WormBody::Tick(zloat dt)
{
    // At a rate of 2 per second a new segment reaches its full gap in about half a second.
    // Dropping the link then matters: growIn is back at 0 and would otherwise close the gap again.
    if (IsSegmentGrowing())
    {
        growIn = growIn + GrowInRate * dt;
        if (One < growIn)
        {
            growIn = Zero;
            growingSegment.reset();
        }
    }
    UpdateSegmentSizes(false);
    ComputeGaps();
    PlaceSegments();
}

void WormBody::Layout()
{
    // Comes first because the later steps need a chain without broken segments. Sizes are applied
    // directly, as the gaps depend on them right away.
    CheckChain();
    UpdateSegmentSizes(true);
    UpdateSpeed();
    ComputeGaps();
    PlaceSegments();
}

void WormBody::UpdateSegmentSizes(bool apply)
{
    // After a cut the head's count follows the chain down, but not below 20: a count of 50 becomes
    // 30 with 30 segments left and 20 with 12 left. A count of 20 or less is not touched.
    if (head.GetSegmentCount() > UntaperedTail)
        head.SetSegmentCount(segmentCount > UntaperedTail ? segmentCount : UntaperedTail);
    zloat headSize = head.GetSize();
    zloat s = headSize;
    // Only the last 20 segments taper. With 30, indices 1 to 10 have the head's size and 11 to 30
    // shrink by 0.96 each, so the tail ends at about 0.44 of the head.
    int32_t threshold = segmentCount >= UntaperedTail + 1 ? segmentCount - UntaperedTail : 0;
    bool egg = eggLayer.IsTravelling();
    zloat e = eggLayer.GetEggPosition();
    for (WormSegment* segment : GetSegments())
    {
        if (threshold < segment->GetIndex())
            s = s * FirstShrink;
        if (egg)
        {
            // Segments farther from the egg keep their sizes while it travels.
            zloat f = ZloatAbs(ZloatFromInt(segment->GetIndex()) - e);
            if (f <= BulgeReach)
            {
                // The bulge rises over the first 4.5 segments of the egg's way, so it does not
                // appear at full height behind the head.
                zloat h = e <= BulgeRamp ? e / BulgeRamp : One;
                // Height falls off evenly to both sides. With the egg at 10, segment 10 gets 1.4
                // times the head's size and segment 13, at 1 - 3/9, about 0.93. Max keeps the
                // bulge from making a segment thinner than its taper.
                zloat t = (((One - f / BulgeReach) * h) * headSize) * BulgeHeight;
                segment->SetSize(Max(s, t));
            }
        }
        else if (apply)
        {
            segment->SetSize(s);
        }
        else
        {
            segment->SetTargetSize(s);
        }
    }
}

void WormBody::ComputeGaps()
{
    const WormJump& jump = head.GetJump();
    int32_t colour = head.GetColour();
    zloat amplitude = wriggle.GetAmplitude();
    zloat phase = wriggle.GetPhase();
    WormSegment* growing = SegmentOf(growingSegment);
    gaps.clear();
    bool isFirst = true;
    for (WormSegment* segment : GetSegments())
    {
        zloat i = ZloatFromInt(segment->GetIndex());
        zloat lift = Zero;
        // m scales the gap to the segment in front; the run-up and the wriggle both reduce it, and
        // their effects multiply.
        zloat m = One;
        if (jump.IsWaveRunning())
        {
            zloat apart = ZloatAbs(i - jump.GetWavePosition());
            if (apart <= WormConst::JumpWaveHalfWidth)
            {
                zloat g = One - apart / WormConst::JumpWaveHalfWidth;
                // A rounded hump, 2g - g x g: full height at the wave's centre, 0.75 of it halfway
                // out and 0 at the edge.
                lift = jump.GetWaveHeight() * ((Zero - g) * g + Two * g);
            }
        }
        if (i <= runUpCount)
        {
            // The effect weakens toward the end of the run-up stretch. With 10 segments and full
            // charge, index 2 has h 0.8, so its gap shrinks to 0.52 and its lift is 7.68. The
            // first segment uses 0.5, which keeps more of its gap to the head.
            zloat h = isFirst ? Half : (runUpCount - i) / runUpCount;
            m = One - (jump.GetEasedCharge() * h) * RunUpBunch;
            // The larger of wave and run-up lift counts, so the two do not pile up; the wriggle
            // below is added on top.
            lift = Max(lift, (jump.GetShownCharge() * (h * h)) * RunUpLift);
        }
        if (Zero < amplitude && i <= WriggleLength)
        {
            zloat r = isFirst ? Half : (WriggleLength - i) / WriggleLength;
            // Humps stand 8 segments apart and are shifted by the phase. The integer division
            // finds the start of this segment's group of eight.
            zloat t = ZloatFromInt(segment->GetIndex() / 8) * WrigglePeriod;
            zloat b = ZloatAbs(i - (t + phase));
            // The second hump to compare is the neighbour on the segment's own side. For index 13
            // and phase 2 the humps are at 10 and 18, the distances 3 and 5, and l is 1 - 3/4 =
            // 0.25.
            zloat e = WrigglePeriod * (i < t + phase ? Zero - One : One);
            zloat j = ZloatAbs(i - ((t + e) + phase));
            zloat l = One - Min(j, b) / WriggleReach;
            lift = lift + ((WriggleLift * (l * l)) * amplitude) * r;
            m = m * (One - ((l * amplitude) * r) * Half);
        }
        segment->SetElevation(lift);
        zloat gap;
        if (isFirst)
        {
            gap = ((WormConst::FirstGapFactor[colour] * WormConst::SegmentGap[colour]) * segment->GetSize()) * m;
        }
        else
        {
            gap = (WormConst::SegmentGap[colour] * segment->GetSize()) * m;
            // A new segment starts on top of the one before it and pushes the tail back as its gap
            // opens.
            if (segment == growing)
                gap = gap * growIn;
        }
        gaps.push_back(gap);
        isFirst = false;
    }
}

void WormBody::PlaceSegments()
{
    if (trail.size() < 2)
        return;
    size_t q = 0;
    size_t r = 1;
    // A doubled first point gives no direction, so the walk goes from it straight to the third.
    if (SamePoint(trail[q], trail[r]))
    {
        if (trail.size() < 3)
            return;
        r = 2;
    }
    WorldPoint target = trail[r];
    bool beyondEnd = false;

    WormSegment* placed = GetFirstSegment();
    if (!placed || gaps.empty())
        return;
    WormSegment* next = placed->GetNext();
    size_t position = 0;
    // A negative x marks the cursor as unused; the walk then starts from trail[q], otherwise from
    // the segment placed last.
    WorldPoint cursor{Unset, Unset};
    zloat walked = Zero;
    zloat need = gaps[0];
    zloat reach = head.IsHatchling() ? HatchlingReach : NewWormReach;

    for (;;)
    {
        WorldPoint from = cursor.x < Zero ? trail[q] : cursor;
        zloat o = Distance(from.x, from.y, target.x, target.y);
        // Until this holds, walked has not passed need, so o is above 0 here and the division is
        // sound. With need 12, walked 5 and o 10, u is 0.7.
        if (need < walked + o)
        {
            zloat u = (need - walked) / o;
            cursor = {from.x + (target.x - from.x) * u, from.y + (target.y - from.y) * u};
            placed->MoveTo(cursor.x, cursor.y);
            // The tail has nothing behind it to take a direction from. It looks back from a point
            // as far along the previous trail piece as the tail is along its own, so it turns
            // gradually at corners. On the first piece it keeps its direction.
            if (!next && q != 0)
            {
                const WorldPoint& w = trail[q - 1];
                const WorldPoint& qp = trail[q];
                zloat toTarget = Distance(qp.x, qp.y, target.x, target.y);
                zloat k = toTarget == Zero ? One : Distance(qp.x, qp.y, cursor.x, cursor.y) / toTarget;
                zloat ax = w.x + (qp.x - w.x) * k;
                zloat ay = w.y + (qp.y - w.y) * k;
                placed->SetDirection(Angle(ax, ay, cursor.x, cursor.y));
            }
            walked = Zero;
            if (!next)
                break;
            ++position;
            need = position < gaps.size() ? gaps[position] : Zero;
            placed = next;
            next = next->GetNext();
            // The cursor stays set, so the next segment can land on the same piece of trail.
            continue;
        }
        // Past the trail's end the same step repeats; one that moves nothing (a zero, NaN or
        // vanishing distance) or a gap that is no number would repeat it forever.
        if (beyondEnd && !(walked < walked + o && walked + o <= need))
            break;
        walked = walked + o;
        if (!beyondEnd)
        {
            if (r + 1 == trail.size())
            {
                const WorldPoint& before = trail[r - 1];
                const WorldPoint& last = trail[r];
                zloat length = Distance(before.x, before.y, last.x, last.y);
                zloat dx = One;
                zloat dy = One;
                // Two equal last points leave no direction to extend, so the diagonal is used.
                if (length != Zero)
                {
                    dx = (last.x - before.x) / length;
                    dy = (last.y - before.y) / length;
                }
                // The trail is extended in a straight line. For a hatchling this stretch is 5
                // units and is walked again from its start when a gap is longer: a gap of 12
                // measured from the trail's end lands 2 units past it, which keeps the body
                // huddled there. Other worms get 1000 units to lie straight.
                target = {last.x + dx * reach, last.y + dy * reach};
                q = r;
                beyondEnd = true;
            }
            else
            {
                q = r;
                r = r + 1;
                target = trail[r];
            }
        }
        cursor = {Unset, Unset};
    }

    TrimTrail(q);

    // Runs after placement because both neighbours must be in their new places. Subtracting pi
    // turns the angle toward the segment behind into one pointing forward.
    for (WormSegment* segment : GetSegments())
        if (WormSegment* behind = segment->GetNext())
            segment->SetDirection(ZloatAtan2(behind->GetY() - segment->GetY(), behind->GetX() - segment->GetX()) -
                                  ZloatPi);
}

void WormBody::TrimTrail(size_t from)
{
    // The spare length past the tail grows with the worm: a head of twice the minimum size keeps
    // at least 200 units.
    zloat limit = TrailLimit * (head.GetSize() / HeadSizeUnit);
    zloat sum = Zero;
    // Counts the points to keep. Starting from point 4, two steps make it 7, so points 0 to 6
    // stay.
    size_t taken = from + 1;
    bool ranOff = false;
    while (sum < limit)
    {
        if (taken >= trail.size())
        {
            ranOff = true;
            break;
        }
        const WorldPoint& a = trail[taken - 1];
        const WorldPoint& b = trail[taken];
        sum = sum + Distance(a.x, a.y, b.x, b.y);
        ++taken;
    }
    trailSurplus = sum;
    if (ranOff)
    {
        trailLongEnough = false;
        return;
    }
    trailLongEnough = true;
    // A charging jump bunches the body and so needs less trail for the moment; the older points
    // are kept because the gaps open again afterwards.
    if (head.GetJump().GetEasedCharge() == Zero)
        trail.erase(trail.begin() + std::ptrdiff_t(taken), trail.end());
}

} // namespace Vermora::Game
