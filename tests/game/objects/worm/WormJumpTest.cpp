/*
 * Plays a worm's jump through held inputs in a simulated world and checks how it ends: stopped by
 * an obstacle, measured at full charge, or cancelled after too long a hold. Each test builds a
 * fresh WormWorld, sets pending inputs on the head, advances the world by ticks, then reads the
 * WormJump and counts the recorded viewer messages. Holding input 4 builds the charge and letting
 * go takes off, so an input change has no effect to check until the world has run again.
 */
#include "game/objects/worm/WormJump.h"

#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/ProbeObject.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Middle = ZloatFromInt(2000);

// Bits() is taken as a binary32 pattern and reinterpreted, not converted, so EXPECT_NEAR sees the
// exact value; widening to double adds no rounding.
double F(zloat value)
{
    return double(std::bit_cast<float>(value.Bits()));
}

// Turns left and right for a second so that the worm moves, then holds the jump.
void RunUpAndCharge(WormWorld& world, WormHead& head, int chargeTicks)
{
    for (int change = 0; change < 4; ++change)
    {
        head.SetPendingInput(2, change % 2 == 0);
        head.SetPendingInput(3, change % 2 == 1);
        world.Run(12);
    }
    // The last pass, change 3, ends with input 3 held and input 2 already released, so only input
    // 3 has to be let go before the charge starts.
    head.SetPendingInput(3, false);
    head.SetPendingInput(4, true);
    world.Run(chargeTicks);
}

} // namespace

TEST(WormJump, FlightEndsAtOnceOnAHardObstacle)
{
    // Both runs must give the same hash, so state leaking from one world into the next would show
    // here.
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        WormJump& jump = head.GetJump();
        RunUpAndCharge(world, head, 30);
        EXPECT_EQ(world.Count("viewer jump_preparing worm worm"), 1);
        ASSERT_TRUE(jump.IsChargedEnough());
        head.SetPendingInput(4, false);
        world.Run(1);
        ASSERT_TRUE(jump.IsInTheAir());
        EXPECT_EQ(world.Count("viewer jumping worm worm"), 1);
        world.Run(2);
        ASSERT_TRUE(jump.IsInTheAir());
        // The probe goes 45 units along the current heading, and only once the worm is in the air,
        // so the flight meets it and not the run-up.
        zloat ahead = ZloatFromInt(45);
        ObjectParams params(TREE, head.GetX() + ZloatCos(head.GetDirection()) * ahead,
                            head.GetY() + ZloatSin(head.GetDirection()) * ahead, ZloatFromInt(1), Zero, Zero);
        auto* obstacle = new ProbeObject(params, &world.engine, nullptr, ZloatFromInt(30));
        obstacle->SetReach(ZloatFromInt(200));
        world.engine.AdoptObject(obstacle);
        int flight = 0;
        // The tick cap turns a flight that never ends into a failed expectation instead of a hang.
        while (jump.IsInTheAir() && flight < 20)
        {
            world.Run(1);
            ++flight;
        }
        EXPECT_FALSE(jump.IsInTheAir());
        EXPECT_EQ(world.Count("viewer force_rotate worm worm"), 1);
        EXPECT_EQ(jump.GetDeceleration().Bits(), ZloatFromInt(10000).Bits());
        EXPECT_NE(head.GetForcedDirection(), WormHead::TurnNone);
        int fall = 0;
        while (world.Count("viewer dropping worm worm") == 0 && fall < 100)
        {
            world.Run(1);
            ++fall;
        }
        EXPECT_EQ(world.Count("viewer dropping worm worm"), 1);
        size_t puffs = world.ObjectsOf(DUST).size();
        EXPECT_GE(puffs, 2u) << "the landing raises two or three puffs";
        EXPECT_LE(puffs, 3u);
        EXPECT_STATE_HASH(world.engine, 0x618A1922);
    }
}

TEST(WormJump, LongWormAtFullChargeTakesOffAtItsFastest)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    // The added length and 60 ticks of holding must bring both factors to exactly 1, hence the bit
    // comparison; the values derived from them get a tolerance.
    head.GetBody().AddSegments(27);
    head.SetPendingInput(4, true);
    world.Run(60);
    WormJump& jump = head.GetJump();
    EXPECT_EQ(jump.GetLengthFactor().Bits(), ZloatFromInt(1).Bits());
    EXPECT_EQ(jump.GetEasedCharge().Bits(), ZloatFromInt(1).Bits());
    EXPECT_NEAR(F(jump.GetTakeOffSpeed()), 1050.0, 0.001);
    EXPECT_NEAR(F(jump.GetDeceleration()), 1500.0, 0.001);
    EXPECT_NEAR(F(jump.GetWaveHeight()), 60.0, 0.0001);
}

TEST(WormJump, HeldTooLongTheChargeIsCancelledAndRecovers)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    WormJump& jump = head.GetJump();
    head.SetPendingInput(4, true);
    int ticks = 0;
    while (!jump.IsCancelled() && ticks < 500)
    {
        world.Run(1);
        ++ticks;
    }
    EXPECT_TRUE(jump.IsCancelled());
    EXPECT_EQ(world.Count("viewer jump_canceling worm worm"), 1);
    // About 0.9 s to charge, then 1 s of full shown charge before the overcharge passes 1.
    EXPECT_GT(ticks, 90);
    EXPECT_LT(ticks, 160);
    // Letting go after the cancel must not take off, and the charge time has to run back to
    // exactly zero.
    head.SetPendingInput(4, false);
    world.Run(110);
    EXPECT_EQ(jump.GetChargeTime().Bits(), Zero.Bits());
    EXPECT_FALSE(jump.IsInTheAir());
    EXPECT_EQ(world.Count("viewer jumping worm worm"), 0);
}

} // namespace Vermora::Game::Testing
