/*
 * Checks how many random numbers a Fidget takes from the engine, and that its value wanders
 * visibly without leaving the range from 0 to 1.
 */
#include "game/objects/base/Fidget.h"

#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Fidget, DrawsFourNumbersAndDriftsWithinZeroToOne)
{
    EngineFixture fixture;
    std::mt19937 expected = fixture.engine.GetRandom();
    Fidget fidget(fixture.engine);
    expected.discard(4);
    EXPECT_EQ(expected, fixture.engine.GetRandom());

    zloat low = Z(1);
    zloat high = Z(0);
    // These are 20 seconds in steps of 1/60 s, with the range checked after each step.
    for (int i = 0; i < 1200; ++i)
    {
        fidget.Update(Z(1) / Z(60));
        ASSERT_LE(Z(0), fidget.GetValue());
        ASSERT_LE(fidget.GetValue(), Z(1));
        if (fidget.GetValue() < low)
            low = fidget.GetValue();
        if (high < fidget.GetValue())
            high = fidget.GetValue();
    }
    EXPECT_LT(Z(1) / Z(10), high - low) << "it moves toward its random targets";
}

} // namespace Vermora::Game::Testing
