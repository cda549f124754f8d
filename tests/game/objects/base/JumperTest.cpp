/*
 * Checks when a jumper may jump and what happens in the air. A jump runs on progress from 0 to 1
 * that the engine's ticks advance; height and distance are curves over that progress. Input held
 * during the jump must survive it, since walking stops at take-off and resumes on landing.
 */
#include "game/objects/base/Jumper.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

SampleJumper& AddJumper(EngineFixture& fixture, zloat x, zloat y, zloat heading)
{
    // Size 0.1 is normalised size 0: the jump is 100 long.
    auto* jumper = new SampleJumper(ObjectParams(FLEA, x, y, Z(1) / Z(10), heading, Z(0)), &fixture.engine);
    jumper->SetName("flea");
    fixture.engine.AdoptObject(jumper);
    return *jumper;
}

} // namespace

TEST(Jumper, CanJumpOnlyToAFreePointInsideTheBox)
{
    EngineFixture fixture;
    // Heading 0 points along +x, so the three landing points are (600, 500), (2450, 500) and (600,
    // 1000), the last one on the stone.
    SampleJumper& free = AddJumper(fixture, Z(500), Z(500), Z(0));
    SampleJumper& atEdge = AddJumper(fixture, Z(2350), Z(500), Z(0));
    SampleJumper& blocked = AddJumper(fixture, Z(500), Z(1000), Z(0));
    fixture.Add("stone", Z(600), Z(1000));
    fixture.engine.Tick(Z(1) / Z(60));
    EXPECT_TRUE(free.CanJump());
    EXPECT_FALSE(atEdge.CanJump()) << "landing point outside the box";
    EXPECT_FALSE(blocked.CanJump()) << "landing point on an exposed object";
    free.StartJump();
    EXPECT_FALSE(free.CanJump()) << "already jumping";
}

TEST(Jumper, JumpLastsOneOverItsRateAndLandsWithoutMoving)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    SampleJumper& jumper = AddJumper(fixture, Z(500), Z(500), Z(0));
    jumper.SetPendingInput(1, true);
    fixture.engine.Tick(Z(1) / Z(8));
    // Taken after the tick, because the forward input already moves the walker in it.
    zloat start = jumper.GetX();
    jumper.StartJump();
    EXPECT_FALSE(jumper.IsExposed());
    EXPECT_FALSE(jumper.IsWalking());
    jumper.Frighten(fixture.Add("worm", Z(100), Z(100)));
    EXPECT_FALSE(jumper.IsFrightened()) << "frights are ignored in the air";

    zloat eighth = Z(1) / Z(8); // progress 0.25 a tick at rate 2
    for (int i = 0; i < 3; ++i)
    {
        fixture.engine.Tick(eighth);
        EXPECT_TRUE(jumper.IsJumping());
    }
    // Hump(0.75) is 0.75, which gives a height of 37.5.
    EXPECT_EQ(jumper.GetElevation(), Z(75) / Z(2)) << "50 x Hump(0.75)";
    zloat beforeLanding = jumper.GetX();
    EXPECT_NEAR(std::bit_cast<float>(beforeLanding.Bits()) - std::bit_cast<float>(start.Bits()), 93.75f, 0.05f)
        << "100 x EaseOutQuad(0.75)";
    // Progress reaches 1 in this tick. It only lands, so the jumper stays at 93.75 from its start
    // and does not cover the full 100.
    fixture.engine.Tick(eighth);
    EXPECT_FALSE(jumper.IsJumping());
    EXPECT_TRUE(jumper.IsExposed());
    EXPECT_EQ(jumper.GetX(), beforeLanding);
    EXPECT_EQ(jumper.GetElevation(), Z(0));
    EXPECT_TRUE(jumper.IsWalking()) << "the held forward input is applied again on landing";

    // Finds the first matching line. Both lines must exist before their positions are compared, as
    // a missing one would yield the end of the log.
    auto at = [&](const std::string& line) { return std::find(fixture.log.begin(), fixture.log.end(), line); };
    ASSERT_NE(at("viewer jumping flea flea"), fixture.log.end());
    ASSERT_NE(at("viewer dropping flea flea"), fixture.log.end());
    EXPECT_LT(at("viewer jumping flea flea"), at("viewer dropping flea flea"));
}

} // namespace Vermora::Game::Testing
