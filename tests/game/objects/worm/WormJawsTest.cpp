/*
 * Places prey near a worm's mouth and follows one bite from the opening jaws through the stomach
 * to growth. The tests cover prey swallowed whole, the choice between a head and its segment, and
 * prey too big to swallow. Ticks move the jaws, while the event log, the stomach's entries and the
 * bite record show what was taken and how the bite counted.
 */
#include "game/objects/worm/WormJaws.h"

#include "game/objects/creatures/Aphid.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/worm/WormBiteRecord.h"
#include "game/objects/worm/WormGrowth.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormStomach.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;

// The engine takes over the new aphid, so the test must not delete it. The name matters, because
// the log lines are matched by it.
Aphid& AddAphid(WormWorld& world, zloat x, zloat y)
{
    auto* aphid =
        new Aphid(ObjectParams(GREENAPHID, x, y, zloat::FromBits(0x3DCCCCCD), Zero, Zero), &world.engine, false);
    aphid->SetName("aphid");
    world.engine.AdoptObject(aphid);
    return *aphid;
}

} // namespace

TEST(WormJaws, PlayersWormPushedForwardBitesAnAphidAndGrowsOnIt)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", ZloatFromInt(1000), ZloatFromInt(1000), Zero, true);
        Aphid& aphid = AddAphid(world, ZloatFromInt(1100), ZloatFromInt(1000));
        const WormJaws& jaws = head.GetJaws();
        // Nearly a segment's worth in store: the aphid completes it.
        head.GetGrowth().AddMass(head.GetMass() - aphid.GetMass() * zloat::FromBits(0x3F000000));
        // The store now lacks half the aphid's mass for a segment, so digesting it must add
        // exactly one.
        head.SetPendingInput(1, true);
        bool frightened = false;
        zloat widest = jaws.GetOpenness();
        int ticks = 0;
        while (world.Count("viewer bite worm worm") == 0 && ticks < 300)
        {
            world.Run(1);
            // Fright and the widest opening are gathered over all ticks, because either may have
            // passed by the time the bite comes.
            frightened = frightened || aphid.IsFrightened();
            widest = widest < jaws.GetOpenness() ? jaws.GetOpenness() : widest;
            ++ticks;
        }
        ASSERT_EQ(world.Count("viewer bite worm worm"), 1);
        EXPECT_TRUE(frightened) << "the moving worm frightens the aphid near its jaws";
        EXPECT_LT(zloat::FromBits(0x3F000000), widest) << "the jaws opened toward the aphid";
        EXPECT_TRUE(jaws.IsBiting());
        int shut = 0;
        // The bite and the swallowing are separate steps: the prey enters the stomach some ticks
        // later, as the jaws close.
        while (head.GetStomach().GetEntryCount() == 0 && shut < 10)
        {
            world.Run(1);
            ++shut;
        }
        ASSERT_EQ(head.GetStomach().GetEntryCount(), 1u) << "swallowed while the jaws are nearly shut";
        EXPECT_LT(jaws.GetOpenness(), zloat::FromBits(0x3E4CCCCD));
        EXPECT_TRUE(aphid.IsInMouth());
        EXPECT_EQ(world.Count("viewer eaten aphid worm"), 1);
        EXPECT_EQ(head.GetBiteRecord().GetRecent()[0].strength.Bits(), ZloatFromInt(1).Bits());
        // Counted before digestion, so the later comparison shows growth from this aphid alone.
        int segments = head.GetSegmentCount();
        int digest = 0;
        while (head.GetStomach().GetEntryCount() == 1 && digest < 300)
        {
            world.Run(1);
            ++digest;
        }
        EXPECT_EQ(head.GetStomach().GetEntryCount(), 0u) << "the aphid was swallowed whole";
        EXPECT_FALSE(jaws.IsBiting());
        // Gives the digested mass time to become a segment.
        world.Run(60);
        EXPECT_EQ(head.GetSegmentCount(), segments + 1);
        EXPECT_EQ(world.Count("viewer bite worm worm"), 1);
        EXPECT_STATE_HASH(world.engine, 0xFDDA2C8A);
    }
}

TEST(WormJaws, OneBiteTakesAWormsHeadBeforeItsFirstSegment)
{
    WormWorld world;
    WormHead& biter = world.AddWorm("biter", ZloatFromInt(1000), ZloatFromInt(1000), Zero, false);
    biter.SetSize(zloat::FromBits(0x3ECCCCCD)); // 0.4: the mouth is 40 ahead
    WormHead& victim = world.AddWorm("victim", ZloatFromInt(1030), ZloatFromInt(1000), Zero, false, REDWORMHEAD);
    WormSegment& first = *victim.GetFirstSegment();
    // Guards the setup: the mouth is at 1000 + 40 = 1040, and the first segment must be within 30
    // of it. Otherwise the head would win merely because nothing else was in reach.
    ASSERT_LT(Distance(first.GetX(), first.GetY(), ZloatFromInt(1040), ZloatFromInt(1000)), ZloatFromInt(30));
    world.Run(1);
    EXPECT_EQ(world.Count("viewer bite biter biter"), 1);
    EXPECT_TRUE(victim.IsInMouth());
    EXPECT_FALSE(victim.IsNeckIntact());
    EXPECT_FALSE(first.IsInMouth()) << "the head was taken instead";
    // Taking the head breaks the neck in the same tick, so the segment is already loose.
    EXPECT_EQ(first.GetHead(), nullptr);
    EXPECT_TRUE(biter.GetStomach().CanEat(&first)) << "a later bite may take it";
}

// The blob stays in the world and a new drop goes into the stomach in its place. The bite event is
// still sent, but the record keeps a strength of 0, where the aphid swallowed whole gives 1.
TEST(WormJaws, ABlobBiggerThanTheBiterGivesUpADrop)
{
    WormWorld world;
    WormHead& biter = world.AddWorm("biter", ZloatFromInt(1000), ZloatFromInt(1000), Zero, false);
    auto* blob = new Blob(ObjectParams(BLOB, ZloatFromInt(1200), ZloatFromInt(1000), ZloatFromInt(1), Zero, Zero),
                          &world.engine, false, false);
    world.engine.AdoptObject(blob);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer bite biter biter"), 1);
    EXPECT_FALSE(blob->IsInMouth());
    ASSERT_EQ(biter.GetStomach().GetEntryCount(), 1u);
    std::vector<Object*> drops = world.ObjectsOf(BLOBDROP);
    ASSERT_EQ(drops.size(), 1u);
    // The drop is an object of its own that is already in the mouth, so it is the stomach's single
    // entry.
    EXPECT_TRUE(static_cast<Food*>(drops[0])->IsInMouth());
    EXPECT_EQ(biter.GetBiteRecord().GetRecent()[0].strength.Bits(), Zero.Bits()) << "a torn drop is no bite";
}

} // namespace Vermora::Game::Testing
