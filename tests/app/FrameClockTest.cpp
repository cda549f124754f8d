/*
 * Drives the frame clock with a scripted tick counter to check frame lengths, and with plain time
 * steps to check when a new frame rate is reported. The script gives one reading to a frame, so an
 * expected length is the difference of two neighbouring readings. The rate test needs no script,
 * as CountFrame is handed its step.
 */
#include "app/FrameClock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace
{
// A counter of 1000 ticks a second that yields the given readings in turn.
struct ScriptedCounter
{
    std::vector<int64_t> readings;
    size_t next = 0;

    Common::TickTimer Timer()
    {
        // The timer keeps a pointer to this object, so the counter must outlive the clock, and
        // there must be a reading for every call.
        return Common::TickTimer([this] { return readings[next++]; }, 1000);
    }
};

TEST(FrameClock, TheFirstFrameIsZeroAndALongPauseGivesExactlyTheLimit)
{
    ScriptedCounter counter{{5000, 5016, 7016, 7066}};
    Vermora::FrameClock clock(counter.Timer());
    EXPECT_EQ(clock.NextFrameTime(), 0.0f);
    EXPECT_NEAR(clock.NextFrameTime(), 0.016f, 1e-6);
    float paused = clock.NextFrameTime();
    EXPECT_EQ(std::bit_cast<uint32_t>(paused), 0x3DCCCCCDu);
    // 7066 - 7016 is 50 ticks: the part of the two-second pause that was cut off is not carried
    // into the next frame.
    EXPECT_NEAR(clock.NextFrameTime(), 0.05f, 1e-6);
}

TEST(FrameClock, TheFrameCountBecomesTheFpsOnceASecondOfClampedTimeIsSummed)
{
    struct Case
    {
        float dt;
        int frames;
        std::vector<int> updateFrames;
        int32_t fps;
    };
    // At 5 real frames a second every step is clamped to 0.1: the count shows 10 every 10 frames.
    const Case cases[] = {
        {0.1f, 30, {10, 20, 30}, 10},
        {1.0f / 60.0f, 130, {60, 120}, 60},
        {0.3f, 10, {4, 7, 10}, 3},
    };
    for (const Case& test : cases)
    {
        Vermora::FrameClock clock;
        int32_t fps = -1;
        std::vector<int> updates;
        for (int frame = 1; frame <= test.frames; ++frame)
        {
            // Time beyond the full second carries over. With steps of 0.3 the sum reaches 1.2 at
            // frame 4, then 0.2 + 0.9 = 1.1 at frame 7; starting again from zero would give frames
            // 4 and 8.
            if (clock.CountFrame(test.dt, fps))
            {
                updates.push_back(frame);
                EXPECT_GE(fps, test.fps);
                EXPECT_LE(fps, test.fps + 1);
            }
        }
        ASSERT_EQ(updates.size(), test.updateFrames.size()) << test.dt;
        for (size_t i = 0; i < updates.size(); ++i)
            EXPECT_NEAR(updates[i], test.updateFrames[i], 1) << test.dt;
    }
}
} // namespace
