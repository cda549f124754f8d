/*
 * Checks the chain of segments behind a worm's head: how it is laid along the trail the head has
 * left, how it tapers, grows and gets cut, and how it bleeds. Ticks move the head and extend the
 * trail; the body then places each segment at its gap behind the one before. An eaten segment is
 * noticed on the next tick, when the body drops it along with all segments behind it. A new worm
 * has three segments, which the counts below include.
 */
#include "game/objects/worm/WormBody.h"

#include "common/Exception.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Middle = ZloatFromInt(2000);

double F(zloat value)
{
    return double(std::bit_cast<float>(value.Bits()));
}

// Distance from (x, y) to the trail's polyline, in hardware float.
double DistanceToTrail(const Trail& trail, double x, double y)
{
    // With fewer than two points there is no line to measure, and this large value is returned.
    double best = 1e30;
    for (size_t i = 0; i + 1 < trail.size(); ++i)
    {
        double ax = F(trail[i].x), ay = F(trail[i].y), bx = F(trail[i + 1].x), by = F(trail[i + 1].y);
        double dx = bx - ax, dy = by - ay;
        double length = dx * dx + dy * dy;
        // The point is projected onto the line and held between its two ends. Between (0, 0) and
        // (10, 0), the point (5, 3) gives 50 / 100 = 0.5 and a distance of 3. Two equal points
        // have length 0, so t is set to 0 rather than dividing by it.
        double t = length == 0 ? 0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / length, 0.0, 1.0);
        best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    return best;
}

void Swallow(Food& food)
{
    food.Eaten(nullptr, Zero, zloat::FromBits(0x3E99999A), Zero, Zero);
}

// Alternating turns, 0.26 s each (three new directions within half a second would brake),
// then a long left turn.
void Wriggle(WormWorld& world, WormHead& head, int changes)
{
    for (int change = 0; change < changes; ++change)
    {
        head.SetPendingInput(2, change % 2 == 0);
        head.SetPendingInput(3, change % 2 == 1);
        // 13 ticks are 0.26 s, so the third new direction comes at 0.52 s, just outside the half
        // second that would brake the worm.
        world.Run(13);
    }
    head.SetPendingInput(3, false);
    head.SetPendingInput(2, true);
    world.Run(40);
}

} // namespace

TEST(WormBody, SegmentsFollowTheHeadsTrailThroughATurn)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    head.GetBody().AddSegments(9);
    Wriggle(world, head, 12);
    const WormBody& body = head.GetBody();
    ASSERT_GT(std::fabs(F(head.GetDirection())), 1.0) << "the worm has turned";
    double previousX = F(head.GetX()), previousY = F(head.GetY());
    std::vector<WormSegment*> segments = body.GetSegments();
    ASSERT_EQ(segments.size(), 12u);
    for (size_t i = 0; i < segments.size(); ++i)
    {
        double x = F(segments[i]->GetX()), y = F(segments[i]->GetY());
        EXPECT_LT(DistanceToTrail(body.GetTrail(), x, y), 0.01) << "segment " << i;
        double apart = std::hypot(x - previousX, y - previousY);
        double gap = F(body.GetGaps()[i]);
        // A gap is measured along the trail, while this distance is straight. In a bend the
        // straight line is shorter, never longer, so the upper limit is tight and the lower one
        // allows a tenth.
        EXPECT_LE(apart, gap + 0.01) << "segment " << i;
        EXPECT_GT(apart, gap * 0.9) << "segment " << i;
        previousX = x;
        previousY = y;
    }
}

// Infinite and undefined coordinates give distances that a walk along the trail can never use up,
// and comparisons with NaN are false. The test passes simply by returning from the layout; where
// the segments end up does not matter.
TEST(WormBody, LayoutEndsOnAnyTrail)
{
    constexpr zloat Infinity = zloat::FromBits(0x7F800000);
    constexpr zloat NaN = zloat::FromBits(0xFFC00000);
    const std::vector<Trail> trails = {
        {{Middle, Middle}, {Infinity, Middle}},
        {{Middle, Middle}, {Middle, NaN}},
        {{NaN, NaN}, {Middle, Middle}, {Middle, Middle}},
        {{Middle, Middle}, {Middle + ZloatFromInt(10), Middle}, {Middle - Infinity, Middle}},
    };
    for (size_t i = 0; i < trails.size(); ++i)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
        head.GetBody().AddSegments(5);
        head.GetBody().GetTrail() = trails[i];
        head.GetBody().Layout();
        SUCCEED() << "trail " << i << " laid out";
    }
}

TEST(WormBody, LastTwentySegmentsTaper)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    head.GetBody().AddSegments(22);
    head.GetBody().Layout();
    zloat expected = head.GetSize();
    for (WormSegment* segment : head.GetBody().GetSegments())
    {
        // The 22 added segments and the first three make 25, so counting from 1, an index above 5
        // picks the last twenty. Each of them is 0.96 of the one before, and the product is built
        // up step by step to match the rounding.
        if (segment->GetIndex() > 5)
            expected = expected * zloat::FromBits(0x3F75C28F);
        EXPECT_EQ(segment->GetSize().Bits(), expected.Bits()) << segment->GetIndex();
    }
}

TEST(WormBody, BitingThroughTheChainCutsTheTailWhichBleeds)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    WormBody& body = head.GetBody();
    body.AddSegments(27);
    world.Run(1);
    // This copy of the list still reaches the detached segments after the body has dropped them.
    std::vector<WormSegment*> segments = body.GetSegments();
    ASSERT_EQ(segments.size(), 30u);
    Swallow(*segments[12]);
    world.Run(1);
    EXPECT_EQ(body.GetSegmentCount(), 12);
    // The head keeps a count of its own: 20 here, although only 12 segments remain on the body.
    // The next test shows that a worm of 15 keeps its 15.
    EXPECT_EQ(head.GetSegmentCount(), 20);
    EXPECT_TRUE(body.IsCut());
    EXPECT_EQ(world.Count("viewer tale_cutted worm worm"), 1);
    for (size_t i = 12; i < segments.size(); ++i)
        EXPECT_FALSE(segments[i]->IsAttached()) << i;
    WormSegment& tail = *segments[11];
    EXPECT_EQ(body.GetTailSegment(), &tail);
    int bleeds = 0;
    int ticks = 0;
    while (body.IsCut() && ticks < 500)
    {
        world.Run(1);
        ++ticks;
        // The whole log is counted again on each tick, so the final value is the total and not the
        // bleeding of the last tick.
        bleeds = int(std::count_if(world.log.begin(), world.log.end(),
                                   [](const std::string& line) { return line.rfind("viewer bleed", 0) == 0; }));
    }
    EXPECT_EQ(bleeds, 16);
    EXPECT_TRUE(tail.IsTailTip());
    // Sixteen pauses of 0.13 s, each ending on the next whole tick.
    EXPECT_GE(ticks, 16 * 7);
    // 0.13 s is 6.5 ticks of 0.02 s, so a pause takes 7 and sixteen of them 112; two more are
    // allowed for the start and the end.
    EXPECT_LE(ticks, 16 * 7 + 2);
}

TEST(WormBody, ShortCutKeepsTheHeadsCount)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    head.GetBody().AddSegments(12);
    world.Run(1);
    Swallow(*head.GetBody().GetSegments()[12]);
    world.Run(1);
    EXPECT_EQ(head.GetBody().GetSegmentCount(), 12);
    EXPECT_EQ(head.GetSegmentCount(), 15);
}

TEST(WormBody, DeadLinkRaises)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    world.engine.RemoveObject(head.GetBody().GetSegments()[2]);
    // The tick lets the removal take effect; only then does the chain hold a link to a segment
    // that no longer exists.
    world.Run(1);
    EXPECT_THROW(head.GetBody().CheckChain(), Common::Exception);
}

TEST(WormBody, HatchlingsSegmentsCrowdAtTheEndOfItsTrail)
{
    WormWorld world;
    WormHead& hatchling = world.AddWorm("young", Middle, Middle, Zero, false, BLACKWORMHEAD, true);
    WormHead& grown = world.AddWorm("grown", Middle, ZloatFromInt(1000), Zero, false);
    // A reference into the trail stays valid here because no tick changes the trail before its
    // last use.
    const WorldPoint& end = hatchling.GetBody().GetTrail().back();
    for (WormSegment* segment : hatchling.GetBody().GetSegments())
        EXPECT_LE(F(Distance(segment->GetX(), segment->GetY(), end.x, end.y)), 5.0001);
    const WorldPoint& last = grown.GetBody().GetTrail().back();
    WormSegment* tail = grown.GetBody().GetTailSegment();
    EXPECT_GT(F(Distance(tail->GetX(), tail->GetY(), last.x, last.y)), 20.0) << "other worms lie straight past it";
}

TEST(WormBody, GrowingSegmentTakesHalfASecondToReachItsGap)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, false);
    WormBody& body = head.GetBody();
    body.AddSegment(false);
    body.ComputeGaps();
    // The zero gap has index 2, although the worm now has four segments: the new one opens up
    // ahead of the last and not at the very end.
    EXPECT_EQ(body.GetGaps()[2].Bits(), Zero.Bits());
    EXPECT_TRUE(body.IsSegmentGrowing());
    // 24 ticks are 0.48 s, just under the half second of growth, and three more make 0.54 s.
    world.Run(24);
    EXPECT_TRUE(body.IsSegmentGrowing());
    world.Run(3);
    EXPECT_FALSE(body.IsSegmentGrowing());
}

TEST(WormBody, SceneStateIsPinned)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        head.GetBody().AddSegments(9);
        Wriggle(world, head, 12);
        size_t puddles = world.ObjectsOf(PUDDLE).size();
        // The puddle is counted before the next tick, so it has to be made by the eating itself,
        // while the cut shows only after the ticks that follow.
        Swallow(*head.GetBody().GetSegments()[8]);
        EXPECT_GT(world.ObjectsOf(PUDDLE).size(), puddles) << "an eaten segment leaves a puddle";
        world.Run(60);
        EXPECT_EQ(head.GetBody().GetSegmentCount(), 8) << "the segments behind the eaten one are cut off";
        // The eaten segment's puddle moved the hash from 0xD54EAB5B.
        EXPECT_STATE_HASH(world.engine, 0x8ECA4AA4);
    }
}

} // namespace Vermora::Game::Testing
