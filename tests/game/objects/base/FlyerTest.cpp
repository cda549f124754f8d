/*
 * Flies one creature from take-off to landing and checks its height, wing frames, log line and
 * final state. The flight runs twice in fresh fixtures, and equal hashes show that the result
 * depends on the starting state alone.
 */
#include "game/objects/base/Flyer.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vermora::Game::Testing
{

TEST(Flyer, ClimbsOnceSinksAndLandsWithWingFramesRunningZeroToThree)
{
    uint32_t hashes[2];
    for (uint32_t& hash : hashes)
    {
        EngineFixture fixture(4800, 1920);
        fixture.script->mapWithoutPlayer = true;
        auto* flyer = new SampleFlyer(ObjectParams(FLY, Z(200), Z(960), Z(1) / Z(2), Z(0), Z(0)), &fixture.engine);
        flyer->SetName("fly");
        fixture.engine.AdoptObject(flyer);
        flyer->PickFlightTurn();
        flyer->TakeOff();

        std::vector<int32_t> frames;
        zloat top;
        int ticks = 0;
        // The tick limit ends the loop if the flyer does not come down.
        while (flyer->IsFlying() && ticks < 1000)
        {
            // At 10 units per second a tick of 0.1 s moves the flyer by one unit, so the climb to
            // 80 takes 80 ticks and the descent about as many.
            fixture.engine.Tick(Z(1) / Z(10));
            ++ticks;
            if (frames.size() < 6)
                frames.push_back(flyer->GetWingFrame());
            if (top < flyer->GetElevation())
                top = flyer->GetElevation();
        }
        EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 0, 1, 2}));
        // The tick that reaches 80 already sinks by one step.
        EXPECT_EQ(top, Z(79));
        EXPECT_FALSE(flyer->IsFlying());
        EXPECT_EQ(flyer->GetElevation(), Z(0));
        EXPECT_NEAR(ticks, 160, 2) << "80 units up and down at 10 per second";
        EXPECT_EQ(fixture.log.end()[-3], "viewer land fly fly");
        EXPECT_STATE_HASH(fixture.engine, 0x7A34CBDE);
        hash = BoxStateHash(fixture.engine);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

} // namespace Vermora::Game::Testing
