/*
 * Drives aphids, fleas and flies through the engine and checks them by their state, by viewer
 * events in the fixture's log and, in some scenes, by a hash of the engine state. Creatures are
 * made, given a trigger such as a fright or an input, and mostly ticked before the checks. Log
 * lines carry the creature's name, so the name given at creation must match the text being
 * counted.
 */
#include "game/objects/creatures/Aphid.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/creatures/Fly.h"
#include "tests/game/objects/CreatureScene.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Aphid, WalksThenFleesFromAWormAndBleatsOnlyWhenBigEnough)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& aphid = MakeCreature<Aphid>(fixture, GREENAPHID, Z(800), Z(800), Bits(0x3E99999A), "aphid");
    auto& small = MakeCreature<Aphid>(fixture, REDAPHID, Z(1600), Z(800), Bits(0x3DA3D70A), "small");
    TickScene(fixture, 120);
    ProbeObject& worm = fixture.Add("worm", Z(760), Z(800));
    // The worm stands 40 units from the aphid's starting point, but the aphid has had two seconds
    // to walk, so the distance is measured and not assumed.
    zloat before = Distance(aphid.GetX(), aphid.GetY(), worm.GetX(), worm.GetY());
    aphid.Frighten(worm);
    EXPECT_TRUE(aphid.IsFrightened());
    EXPECT_FALSE(small.CanBleat()) << "normalised size 0 is too small";
    EXPECT_TRUE(aphid.CanBleat());
    // Size 0.08 fails CanBleat, yet the input still leads to a bleat, so the size limit belongs to
    // that query and not to the input.
    small.SetPendingInput(4, true);
    TickScene(fixture, 120);
    EXPECT_TRUE(small.IsWaiting());
    EXPECT_GE(CountLines(fixture.log, "viewer bleating small small"), 1) << "input 4 bleats at any size";
    EXPECT_GT(Distance(aphid.GetX(), aphid.GetY(), worm.GetX(), worm.GetY()), before) << "it fled";
    EXPECT_STATE_HASH(fixture.engine, 0x692E51C5);
}

TEST(Aphid, AtFullSizeNeverPulses)
{
    EngineFixture fixture;
    auto& aphid = MakeCreature<Aphid>(fixture, WHITEAPHID, Z(800), Z(800), Z(1), "aphid");
    zloat remaining = aphid.GetGrowthTimer().GetRemaining();
    TickScene(fixture, 60 * 20);
    EXPECT_FALSE(aphid.GetGrowthPulse().IsActive());
    // An unchanged remainder shows that the timer was not counting, which a look at the pulse at
    // the end could miss.
    EXPECT_EQ(aphid.GetGrowthTimer().GetRemaining(), remaining);
}

TEST(Flea, JumpsAboutAndLandsAgain)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    MakeCreature<Flea>(fixture, FLEA, Z(1000), Z(900), Bits(0x3E4CCCCD), "flea");
    TickScene(fixture, 60 * 20);
    EXPECT_GE(CountLines(fixture.log, "viewer jumping flea flea"), 1);
    EXPECT_GE(CountLines(fixture.log, "viewer dropping flea flea"), 1);
    EXPECT_STATE_HASH(fixture.engine, 0x38181A19);
}

TEST(Flea, RefusedPlayerJumpBleatsInstead)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& flea = MakeCreature<Flea>(fixture, FLEA, Z(2380), Z(900), Bits(0x3E4CCCCD), "flea");
    flea.OnPlayerAttached();
    flea.SetInput4(true);
    EXPECT_FALSE(flea.IsJumping()) << "the landing point lies outside the box";
    EXPECT_TRUE(flea.IsBleating());
}

TEST(Fly, TakesOffWhenFrightenedAloneAndFliesBackDown)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& fly = MakeCreature<Fly>(fixture, FLY, Z(1000), Z(900), Bits(0x3E99999A), "fly");
    auto& crowded = MakeCreature<Fly>(fixture, FLY, Z(400), Z(400), Bits(0x3E99999A), "crowded");
    // The leaf lies 5 units from the crowded fly and overlaps it, while the other fly is 600 units
    // further along x.
    fixture.Add("leaf", Z(405), Z(400));
    TickScene(fixture, 2);
    ProbeObject& worm = fixture.Add("worm", Z(1200), Z(1200));
    fly.Frighten(worm);
    crowded.Frighten(worm);
    TickScene(fixture, 1);
    EXPECT_TRUE(fly.IsFlying());
    EXPECT_FALSE(crowded.IsFlying()) << "another exposed object overlaps it";
    TickScene(fixture, 60 * 20);
    // Equal counts mean that no flight is still open after the 20 seconds; the IsFlying check
    // above shows that one had begun.
    EXPECT_EQ(CountLines(fixture.log, "viewer takeoff fly fly"), CountLines(fixture.log, "viewer land fly fly"));
    EXPECT_STATE_HASH(fixture.engine, 0x10CCC178);
}

TEST(Prey, EatingSendsEatenAndSometimesSqueal)
{
    EngineFixture fixture;
    ProbeObject& eater = fixture.Add("eater", Z(100), Z(100));
    int squeals = 0;
    for (int i = 0; i < 40; ++i)
    {
        auto& fly = MakeCreature<Fly>(fixture, FLY, Z(500), Z(500), Bits(0x3E99999A), "fly");
        // The flies share one name, so the log is emptied to keep earlier meals out of the counts.
        fixture.log.clear();
        fly.Eaten(&eater, Z(0), Bits(0x3E99999A), Z(0), Z(0));
        EXPECT_EQ(CountLines(fixture.log, "viewer eaten fly eater"), 1);
        squeals += CountLines(fixture.log, "viewer squeal fly eater");
    }
    EXPECT_GT(squeals, 0);
    // Together the two strict bounds rule out a squeal that never comes and one that comes at
    // every meal.
    EXPECT_LT(squeals, 40);
}

} // namespace Vermora::Game::Testing
