/*
 * Checks a pulse that raises a value by one step in three phases: it dips below the base,
 * overshoots the new value and then settles on it. One test takes small steps and looks at the
 * extremes, the other ends a whole phase with each update.
 */
#include "game/objects/base/GrowthPulse.h"

#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Step = zloat::FromBits(0x3C9374BC);      // 0.018
constexpr zloat Overshoot = zloat::FromBits(0x3F99999A); // 1.2
constexpr zloat Base = zloat::FromBits(0x3E4CCCCD);      // 0.2

GrowthPulse AphidPulse()
{
    return GrowthPulse(Overshoot, {Z(8), Z(4), Z(6)}, Z(1));
}

float F(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

} // namespace

TEST(GrowthPulse, SquashesOvershootsAndSettlesExactlyOneStepUp)
{
    GrowthPulse pulse = AphidPulse();
    pulse.Start(Base, Step);
    EXPECT_TRUE(pulse.IsActive());
    zloat low = Base;
    zloat high = Base;
    int updates = 0;
    while (pulse.IsActive() && updates < 100)
    {
        pulse.Update(Z(1) / Z(60));
        ++updates;
        if (pulse.GetValue() < low)
            low = pulse.GetValue();
        if (high < pulse.GetValue())
            high = pulse.GetValue();
    }
    EXPECT_NEAR(updates, 33, 2) << "1/8 + 1/4 + 1/6 s";
    // The swing is 0.018 x 1.2 = 0.0216, so the low is 0.2 - 0.0216 and the high 0.218 + 0.0216.
    EXPECT_NEAR(F(low), 0.1784f, 1e-6f);
    EXPECT_NEAR(F(high), 0.2396f, 1e-6f);
    EXPECT_EQ(pulse.GetValue(), Base + Step);
}

TEST(GrowthPulse, ALargeStepEndsEachPhaseOnItsOwnUpdate)
{
    GrowthPulse pulse = AphidPulse();
    pulse.Start(Base, Step);
    zloat c = Step * Overshoot;
    const zloat ends[] = {Base - c, (Base + Step) + c, Base + Step};
    for (zloat end : ends)
    {
        // One second outlasts each phase, yet the time left over is not carried into the next one.
        pulse.Update(Z(1));
        EXPECT_EQ(pulse.GetValue(), end);
    }
    EXPECT_FALSE(pulse.IsActive());
    pulse.Update(Z(1));
    EXPECT_EQ(pulse.GetValue(), Base + Step) << "idle pulses keep their value";
}

} // namespace Vermora::Game::Testing
