/*
 * Steps a wobble value by hand and checks its range and the point where its phase wraps. The
 * second check starts from the phase that the 40 small steps leave behind, so changing their
 * number or length invalidates it.
 */
#include "game/objects/props/BerryWobble.h"

#include "tests/game/support/EngineFixture.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(BerryWobble, ThrobsBelowOneAndWrapsItsPhaseToExactlyZero)
{
    BerryWobble wobble;
    zloat low = Z(1);
    for (int i = 0; i < 40; ++i)
    {
        wobble.Update(Z(1) / Z(100));
        if (wobble.GetValue() < low)
            low = wobble.GetValue();
    }
    EXPECT_LT(low, Z(1));
    EXPECT_LE(Z(1) - zloat::FromBits(0x3C75C28F), low) << "at most the depth of 0.015 below 1";

    // From 0.69289 a step of 0.4 passes 1: the phase becomes 0, where s - 0.5 is -0.5.
    wobble.Update(Z(4) / Z(10));
    // The expected value is built from the same operations on phase 0, since the comparison is
    // exact.
    EXPECT_EQ(wobble.GetValue(), Z(1) - EaseOutQuad(Z(0) - Z(1) / Z(2)) * zloat::FromBits(0x3C75C28F));
}

} // namespace Vermora::Game::Testing
