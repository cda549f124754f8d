/*
 * Checks the number and length of a Twitch's bursts against its first random draw, which is read
 * from a copy of the generator before the twitch is built.
 */
#include "game/objects/base/Twitch.h"

#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Twitch, MakesOneBurstFewerThanItsFirstDrawAndEnds)
{
    EngineFixture fixture;
    for (int run = 0; run < 12; ++run)
    {
        std::mt19937 peek = fixture.engine.GetRandom();
        // The draw gives 2, 3 or 4, which means 1, 2 or 3 bursts.
        int32_t counted = int32_t((peek() & 0x7FFFFFFF) % 3) + 2;
        Twitch twitch(fixture.engine);

        int jerks = 0;
        int updates = 0;
        zloat last = twitch.GetValue();
        while (twitch.Update(Z(1) / Z(100)) && updates < 1000)
        {
            ++updates;
            if (twitch.GetValue() != last)
                ++jerks;
            last = twitch.GetValue();
        }
        EXPECT_LT(updates, 1000);
        EXPECT_GE(jerks, 1);
        // For a count of 4 that is at most 12 jerks in at least 180 updates.
        EXPECT_LE(jerks, 4 * (counted - 1));
        EXPECT_GE(updates, 60 * (counted - 1)) << "each burst lasts at least 0.6 s";
        EXPECT_FALSE(twitch.Update(Z(1) / Z(100))) << "stays over";
    }
}

} // namespace Vermora::Game::Testing
