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

TEST(TickTimerTest, SystemCounterMovesForward)
{
    Common::TickTimer timer;
    EXPECT_EQ(timer.Tick(), 0.0f);
    EXPECT_GE(timer.Tick(), 0.0f);
}
} // namespace
