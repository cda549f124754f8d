/*
 * Feeds worms directly, without a bite, and checks what the mass turns into: new segments through
 * the growth, or an egg through the egg layer. Food goes in between ticks, and the ticks then let
 * segments grow in, the shown readiness rise and the egg travel. Exact tick counts rest on 50
 * ticks a second.
 */
#include "game/objects/worm/WormGrowth.h"

#include "game/objects/worm/Egg.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Middle = ZloatFromInt(1200);

} // namespace

// The world is 40000 wide because the worm crawls forward along x the whole time. Going from 3 to
// 60 segments takes 57 growths of at least 25 ticks, 1425 in all, so 4000 ticks leave ample room.
TEST(WormGrowth, FoodGrowsTheWormOneSegmentAtATimeUpToSixty)
{
    WormWorld world(40000, 2400);
    WormHead& head = world.AddWorm("worm", ZloatFromInt(300), Middle, Zero, true);
    WormBody& body = head.GetBody();
    head.SetPendingInput(1, true);
    int lastCount = body.GetSegmentCount();
    // Far enough back that the first growth, even at tick 0, gives a pause of 100 and cannot be
    // mistaken for the shortest.
    int lastGrowth = -100;
    int shortestPause = 1000;
    for (int tick = 0; tick < 4000 && body.GetSegmentCount() < 60; ++tick)
    {
        head.GetGrowth().AddMass(ZloatFromInt(10));
        world.Run(1);
        if (body.GetSegmentCount() != lastCount)
        {
            EXPECT_EQ(body.GetSegmentCount(), lastCount + 1);
            shortestPause = std::min(shortestPause, tick - lastGrowth);
            lastCount = body.GetSegmentCount();
            lastGrowth = tick;
        }
    }
    EXPECT_EQ(body.GetSegmentCount(), 60);
    EXPECT_EQ(head.GetSegmentCount(), 60);
    EXPECT_GE(shortestPause, 25) << "a new segment grows in for half a second first";
    for (int tick = 0; tick < 100; ++tick)
    {
        head.GetGrowth().AddMass(ZloatFromInt(1000));
        // However much is added, the store may not exceed the head's own mass, even once no
        // further segment can grow.
        EXPECT_LE(head.GetGrowth().GetStore(), head.GetMass());
        world.Run(1);
    }
    EXPECT_EQ(body.GetSegmentCount(), 60);
    EXPECT_EQ(head.GetWantedSize().Bits(),
              (WormConst::HeadMinSize + ZloatFromInt(60) * WormConst::SizeStepPerSegment).Bits());
    EXPECT_STATE_HASH(world.engine, 0x6B7176CA);
}

TEST(WormGrowth, DigestedFoodReadiesAnEggThatTravelsAndDropsAtTheTail)
{
    WormWorld world;
    // A player's worm: the computer pushes an egg as soon as it is ready.
    WormHead& head = world.AddWorm("worm", ZloatFromInt(2000), ZloatFromInt(2000), Zero, true);
    WormEggLayer& layer = head.GetEggLayer();
    for (int food = 0; food < 23; ++food)
        layer.AddDigested(ZloatFromInt(1));
    EXPECT_EQ(world.Count("viewer egg_ready worm worm"), 0);
    layer.AddDigested(ZloatFromInt(1));
    EXPECT_EQ(world.Count("viewer egg_ready worm worm"), 1);
    head.PushEgg();
    EXPECT_FALSE(layer.IsTravelling()) << "not before the shown readiness is full";
    // The real readiness is full after 24 foods, but the shown one follows over time and PushEgg
    // waits for it.
    world.Run(260);
    ASSERT_TRUE(layer.IsReady());
    head.PushEgg();
    EXPECT_EQ(world.Count("viewer push_egg worm worm"), 1);
    WormSegment* tail = head.GetBody().GetTailSegment();
    zloat tailX = tail->GetX();
    int ticks = 0;
    while (!layer.IsDropped() && ticks < 100)
    {
        // Read before each tick, so that after the loop it holds the tail's position from just
        // before the drop, which is where the egg must lie.
        tailX = tail->GetX();
        world.Run(1);
        ++ticks;
    }
    // 3 / 8 = 0.375 seconds is 18.75 ticks, so the drop falls in the nineteenth.
    EXPECT_EQ(ticks, 19) << "three segments at eight a second";
    std::vector<Object*> eggs = world.ObjectsOf(WHITEEGG);
    ASSERT_EQ(eggs.size(), 1u);
    auto* egg = static_cast<Egg*>(eggs[0]);
    EXPECT_EQ(egg->GetParent(), &head);
    EXPECT_EQ(egg->GetX().Bits(), tailX.Bits());
    EXPECT_EQ(layer.GetShownReadiness().Bits(), Zero.Bits());
    // Travelling outlasts the drop, so more ticks are needed before the flag clears.
    world.Run(80);
    EXPECT_FALSE(layer.IsTravelling());
}

TEST(WormGrowth, EggLayingSwitchedOffKeepsTheGaugeEmpty)
{
    WormWorld world;
    world.script->eggLaying = false;
    WormHead& head = world.AddWorm("worm", ZloatFromInt(2000), ZloatFromInt(2000), Zero, false);
    // Thirty foods are more than the 24 that ready an egg. No tick runs, so the zero cannot come
    // from the computer having pushed one.
    for (int food = 0; food < 30; ++food)
        head.GetEggLayer().AddDigested(ZloatFromInt(1));
    EXPECT_EQ(head.GetEggLayer().GetReadiness().Bits(), Zero.Bits());
}

} // namespace Vermora::Game::Testing
