/*
 * Checks when a Bleater bleats by working out its next draw on a copy of the engine's random
 * generator before each fright. A fright does nothing until the pause has run out, so the bleater
 * is first updated past it.
 */
#include "game/objects/base/Bleater.h"

#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Bleater, FrightsBleatOneTimeInFourOnlyOutsideAPause)
{
    EngineFixture fixture;
    GameEngine& engine = fixture.engine;
    Bleater bleater(engine, Z(2) / Z(5), Z(4));
    EXPECT_TRUE(bleater.IsWaiting());

    std::mt19937 before = engine.GetRandom();
    bleater.OnFrighten();
    EXPECT_EQ(before, engine.GetRandom()) << "a fright during the pause draws nothing";

    // The first pause is at most 4 x 1.8 s.
    for (int i = 0; i < 80 && bleater.IsWaiting(); ++i)
        bleater.UpdateBleater(Z(1) / Z(10));
    ASSERT_FALSE(bleater.IsWaiting());

    int bleats = 0;
    for (int fright = 0; fright < 200; ++fright)
    {
        std::mt19937 next = engine.GetRandom();
        // The draw is masked to 31 bits first, so 8 gives a bleat and 9 does not.
        bool expected = (next() & 0x7FFFFFFF) % 4 == 0;
        bleater.OnFrighten();
        EXPECT_EQ(bleater.IsBleating(), expected);
        EXPECT_TRUE(bleater.IsWaiting());
        bleats += bleater.IsBleating() ? 1 : 0;
        // Either outcome starts a new pause, which would swallow the next fright.
        while (bleater.IsWaiting() || bleater.IsBleating())
            bleater.UpdateBleater(Z(1) / Z(2));
    }
    EXPECT_GT(bleats, 25);
    EXPECT_LT(bleats, 75);
}

} // namespace Vermora::Game::Testing
