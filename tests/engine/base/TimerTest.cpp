/*
 * Drives Timer and FloatTimer through fixed time steps and checks when they fire, what remains and
 * what state they keep. Update subtracts a step and fires only while running; CheckExpired only
 * looks at the remaining time. A one-shot timer stops on firing and a repeating one reloads its
 * period. Many comparisons use the raw bits of zloat, so rounding and the sign of zero count as
 * well.
 */
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamWriter.h"
#include "engine/base/StringConversions.h"
#include "engine/base/Timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
using Corvane::FloatTimer;
using Corvane::Timer;

zloat Z(uint32_t bits)
{
    return zloat::FromBits(bits);
}

// Single-precision bit patterns of 0.1, 0.05 and 1.
const zloat Tenth = Z(0x3DCCCCCD);
const zloat Twentieth = Z(0x3D4CCCCD);
const zloat One = Z(0x3F800000);

TEST(TimerTest, OneShotFiresOnceAndStops)
{
    Timer timer;
    timer.Start(Tenth);
    EXPECT_TRUE(timer.Update(Tenth));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetRemaining().Bits(), 0u);
    EXPECT_FALSE(timer.Update(Tenth));
    // A stopped timer goes on counting, so the second step takes it from 0 to -0.1.
    EXPECT_EQ(timer.GetRemaining().Bits(), (zloat() - Tenth).Bits());
}

TEST(TimerTest, StoppedTimerCountsDownButNeverFires)
{
    Timer timer;
    timer.Start(Tenth);
    timer.Stop();
    EXPECT_FALSE(timer.Update(One));
    EXPECT_TRUE(timer.GetRemaining() < zloat());
}

TEST(TimerTest, RepeatingTimerRestartsAtTheWholePeriodOverFrameSteps)
{
    Timer timer;
    timer.Start(One, true);
    timer.SetRemaining(Twentieth);
    EXPECT_TRUE(timer.Update(Tenth));
    // The step overshoots by 0.05, which is dropped: the next period starts at the full 1.
    EXPECT_EQ(timer.GetRemaining().Bits(), One.Bits());
    EXPECT_TRUE(timer.IsRunning());

    int fired = 0;
    for (int frame = 0; frame < 25; ++frame)
        fired += timer.Update(Tenth);
    // Rounding may make a period last ten or eleven steps of 0.1. Two periods fit in 25 steps
    // either way, and three need about 30.
    EXPECT_EQ(fired, 2);
}

TEST(TimerTest, NegativeZeroFiresAndNaNNever)
{
    Timer zero;
    // Negative zero compares equal to zero, so it counts as expired.
    zero.Start(Z(0x80000000));
    EXPECT_TRUE(zero.Update(zloat()));

    Timer nan;
    nan.Start(Z(0x7FC00000));
    // Comparisons with NaN are false, so the expiry test cannot succeed and the timer stays
    // running.
    EXPECT_FALSE(nan.Update(Tenth));
    EXPECT_TRUE(nan.IsRunning());
}

TEST(TimerTest, CheckExpiredFiresWhenNotPositiveRunningOrNot)
{
    FloatTimer timer;
    // A fresh timer has nothing remaining and does not repeat, so it reports expiry on both calls.
    EXPECT_TRUE(timer.CheckExpired());
    EXPECT_TRUE(timer.CheckExpired());

    timer.Start(0.5f, true);
    // Leaves about -0.1; the repeating timer then reloads 0.5, and the next check finds it
    // positive.
    timer.SetRemaining(timer.GetRemaining() - 0.6f);
    EXPECT_TRUE(timer.CheckExpired());
    EXPECT_EQ(timer.GetRemaining(), 0.5f);
    EXPECT_FALSE(timer.CheckExpired());
    timer.SetRemaining(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(timer.CheckExpired());
}

TEST(TimerTest, CopiesKeepEveryFieldAndThenGoTheirOwnWay)
{
    Timer original;
    original.Start(One, true);
    original.SetRemaining(Tenth);
    Timer copy = original;
    EXPECT_EQ(copy.GetRemaining().Bits(), Tenth.Bits());
    EXPECT_EQ(copy.GetPeriod().Bits(), One.Bits());
    EXPECT_TRUE(copy.IsRunning());
    EXPECT_TRUE(copy.IsRepeating());
    copy.Stop();
    EXPECT_TRUE(original.Update(Tenth)) << "the original still runs after its copy stopped";
    EXPECT_EQ(original.GetRemaining().Bits(), One.Bits()) << "and reloads its period";
    EXPECT_FALSE(copy.Update(Tenth)) << "the stopped copy does not fire";
    EXPECT_FALSE(copy.IsRunning());
}

TEST(TimerTest, WritesItsTenByteRecord)
{
    Timer timer;
    timer.Start(One, true);
    // Makes the remaining time differ from the period, so the record shows which comes first: 0.1,
    // then 1, each with its low byte first, then two flag bytes.
    timer.SetRemaining(Tenth);
    Corvane::ptr<Corvane::MemoryStream> memory = new Corvane::MemoryStream();
    Corvane::StreamWriter writer(memory);
    timer.WriteState(writer);
    std::string bytes = Corvane::FileToString(memory->ToFile());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<uint8_t>{0xCD, 0xCC, 0xCC, 0x3D, 0x00, 0x00, 0x80, 0x3F, 1, 1}));
}
} // namespace
