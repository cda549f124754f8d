/*
 * A humidifier cycles between rest and activity, releasing puffs that the engine keeps in its
 * unfiled list. The test steps through 40 seconds tick by tick, checking limits that hold
 * throughout and counting cycles, then pins the final state.
 */
#include "game/objects/devices/Humidifier.h"

#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Humidifier, BreathesTenSlidingPuffsBetweenSwellAndSubside)
{
    DeviceScene scene;
    std::mt19937 expected = scene.engine.GetRandom();
    ObjectParams params(HUMIDIFIER, Z(600), Z(600), Z(1), ZloatPi, Z(0));
    auto* humidifier = new Humidifier(params, &scene.engine);
    scene.engine.AdoptObject(humidifier);
    expected.discard(2);
    EXPECT_EQ(expected, scene.engine.GetRandom()) << "release period, then its phase";
    // The level asks for size 1, but the humidifier ends up at 0.65.
    EXPECT_EQ(humidifier->GetSize(), Bits(0x3F266667));
    int breaths = 0;
    bool wasActive = false;
    size_t mostPuffs = 0;
    for (int tick = 0; tick < 40 * 60; ++tick)
    {
        scene.Run(1);
        // Only the change from inactive to active counts as a breath, so a long active phase is
        // counted once.
        if (humidifier->IsActive() && !wasActive)
            ++breaths;
        wasActive = humidifier->IsActive();
        EXPECT_LE(humidifier->GetCount(), 10);
        // Intensity is the square of the level: a level of 0.5 gives 0.25.
        EXPECT_EQ(humidifier->GetIntensity(), humidifier->GetLevel() * humidifier->GetLevel());
        mostPuffs = std::max(mostPuffs, scene.UnfiledCount());
    }
    EXPECT_GE(breaths, 3);
    EXPECT_GE(mostPuffs, 10u);
    EXPECT_STATE_HASH(scene.engine, 0x7DF9B4E7);
}

} // namespace Vermora::Game::Testing
