#include "common/TickTimer.h"

#include <gtest/gtest.h>

namespace
{
TEST(TickTimerTest, TicksAreSecondsSinceThePreviousTick)
{
    int64_t now = 5000;
    Common::TickTimer timer([&] { return now; }, 1000);
    EXPECT_EQ(timer.Tick(), 0.0f);
    now += 250;
    EXPECT_EQ(timer.Tick(), 250.0f * (1.0f / 1000.0f));
    EXPECT_EQ(timer.Tick(), 0.0f);
}

TEST(TickTimerTest, PauseMarkSkipsTheTimeAfterItOnce)
{
    int64_t now = 0;
    Common::TickTimer timer([&] { return now; }, 4);
    timer.Tick();
    now = 2;
    timer.MarkPause();
    now = 100;
    EXPECT_EQ(timer.Tick(), 0.5f);
    now = 104;
    EXPECT_EQ(timer.Tick(), 1.0f);
}

TEST(TickTimerTest, SystemCounterMovesForwardInSeconds)
{
    Common::TickTimer timer;
    EXPECT_EQ(timer.Tick(), 0.0f);
    float elapsed = 0.0f;
    for (int i = 0; i < 100000000 && elapsed == 0.0f; ++i)
        elapsed = timer.Tick();
    EXPECT_GT(elapsed, 0.0f) << "the system counter advances";
    // The first step of the counter is a tiny fraction of a second, not a count of ticks.
    EXPECT_LT(elapsed, 0.1f);
}
} // namespace
