/*
 * Checks how a walker's own steering gives way to a fright and takes over again afterwards.
 * Roaming draws random numbers, so comparing the engine's generator before and after shows whether
 * the AI has been at work. The long scene runs twice and must end in the same state hash.
 */
#include "game/objects/base/StraightWalkerAI.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Sixtieth = zloat::FromBits(0x3C888889); // 1/60 s

} // namespace

TEST(StraightWalkerAI, FleesFromAThreatThenRoamsAgain)
{
    uint32_t hashes[2];
    for (uint32_t& hash : hashes)
    {
        EngineFixture fixture;
        fixture.script->mapWithoutPlayer = true;
        ProbeObject& threat = fixture.Add("worm", Z(1100), Z(900));
        auto* walker =
            new RoamingWalker(ObjectParams(GREENAPHID, Z(1200), Z(900), Z(1) / Z(2), Z(2), Z(0)), &fixture.engine);
        fixture.engine.AdoptObject(walker);

        // The worm is 100 to the west and the walker heads at 2 radians, so it first has to turn
        // before it can run east.
        walker->Frighten(threat);
        EXPECT_TRUE(walker->IsAutoTurning());
        EXPECT_TRUE(walker->IsWalking());
        for (int i = 0; i < 60; ++i)
            fixture.engine.Tick(Sixtieth);
        EXPECT_FALSE(walker->IsFrightened());
        EXPECT_GT(std::bit_cast<float>(walker->GetX().Bits()), 1220.0f) << "ran east, away from the worm";

        // Ten more seconds give the roaming time to shape the state that is hashed.
        for (int i = 0; i < 600; ++i)
            fixture.engine.Tick(Sixtieth);
        EXPECT_STATE_HASH(fixture.engine, 0x680B79C8);
        hash = BoxStateHash(fixture.engine);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST(StraightWalkerAI, IdleWhileTheWalkerIsFrightened)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    ProbeObject& threat = fixture.Add("worm", Z(100), Z(100));
    auto* walker =
        new RoamingWalker(ObjectParams(GREENAPHID, Z(1200), Z(900), Z(1) / Z(2), Z(0), Z(0)), &fixture.engine);
    fixture.engine.AdoptObject(walker);
    walker->Frighten(threat);
    // Copied after the fright, so that only draws made during the ticks would show up.
    std::mt19937 before = fixture.engine.GetRandom();
    // The flight's walk timer (0.5 s or more) would fire within these 0.4 s if it ran.
    for (int i = 0; i < 24; ++i)
        fixture.engine.Tick(Sixtieth);
    EXPECT_TRUE(walker->IsFrightened());
    EXPECT_EQ(before, fixture.engine.GetRandom());
}

} // namespace Vermora::Game::Testing
