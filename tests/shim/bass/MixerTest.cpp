/*
 * Drives the BASS functions without a sound device and checks the mixed output frame by frame.
 * Tests load generated WAV data as a sample or a stream, start a channel and pull frames with Mix
 * or FrameTrace; playback moves on by the frames pulled, so positions, sync callbacks and ends
 * fall on exact frames. Ramp data shows which source frame was read, constant data shows the gain.
 * The last test starts the library itself, because it needs the start to fail.
 */
#include "tests/shim/bass/LayerFixture.h"

#include <atomic>
#include <limits>

using namespace BassTestSupport;

namespace
{
class Mixer : public NoDeviceLayer
{
protected:
    // With the default max of 1 a sample has a single channel, so asking for a channel again takes
    // over the one in use. Tests that need several sounds at once load several samples.
    HSAMPLE LoadSample(const std::vector<uint8_t>& wav, DWORD max = 1)
    {
        HSAMPLE sample = BASS_SampleLoad(TRUE, wav.data(), 0, DWORD(wav.size()), max, BASS_SAMPLE_OVER_VOL);
        EXPECT_NE(sample, 0u) << BASS_ErrorGetCode();
        return sample;
    }
    HSTREAM CreateStream(const std::vector<uint8_t>& bytes)
    {
        HSTREAM stream = BASS_StreamCreateFile(TRUE, bytes.data(), 0, bytes.size(), 0);
        EXPECT_NE(stream, 0u) << BASS_ErrorGetCode();
        return stream;
    }
    static float Peak(const std::vector<float>& out, int side)
    {
        float peak = 0;
        // The mix is interleaved stereo: side 0 reads the left values at 0, 2, 4 and side 1 the
        // right ones at 1, 3, 5.
        for (size_t i = size_t(side); i < out.size(); i += 2)
            peak = std::max(peak, std::fabs(out[i]));
        return peak;
    }
};

TEST_F(Mixer, SampleLevelPerChannelFollowsVolumePanAndGlobalVolume)
{
    // Pan lowers only the side it moves away from. For volume 0.8 and pan 0.5 the right side is
    // 0.5 * 0.8 = 0.4 and the left 0.4 * (1 - 0.5) = 0.2. The global volume runs to 10000, so 5000
    // halves both sides: with pan -0.25 the left is 0.25 and the right 0.25 * 0.75 = 0.1875.
    struct Case
    {
        float volume, pan;
        DWORD global;
        float left, right;
    } cases[] = {
        {1.0f, 0.0f, 10000, 0.5f, 0.5f},
        {0.5f, 0.0f, 10000, 0.25f, 0.25f},
        {1.0f, -1.0f, 10000, 0.5f, 0.0f},
        {1.0f, 1.0f, 10000, 0.0f, 0.5f},
        {0.8f, 0.5f, 10000, 0.2f, 0.4f},
        {1.0f, -0.25f, 5000, 0.25f, 0.1875f},
        {1.0f, 0.0f, 0, 0.0f, 0.0f},
    };
    std::vector<uint8_t> wav = ConstantWav(64, 16384); // half scale
    HSAMPLE sample = LoadSample(wav);
    for (const Case& c : cases)
    {
        BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, c.global);
        HCHANNEL channel = BASS_SampleGetChannel(sample, FALSE);
        ASSERT_NE(channel, 0u);
        // Volume and pan are both set in every round, so no case depends on what the one before
        // left on the channel.
        ASSERT_TRUE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, c.volume));
        ASSERT_TRUE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_PAN, c.pan));
        ASSERT_TRUE(BASS_ChannelPlay(channel, TRUE));
        std::vector<float> out = Mix(100);
        EXPECT_FLOAT_EQ(Peak(out, 0), c.left) << c.volume << " " << c.pan << " " << c.global;
        EXPECT_FLOAT_EQ(Peak(out, 1), c.right) << c.volume << " " << c.pan << " " << c.global;
        // The sample's 64 frames, then silence: the channel has ended.
        EXPECT_EQ(out[2 * 64], 0.0f);
        EXPECT_EQ(BASS_ChannelIsActive(sample), BASS_ACTIVE_STOPPED);
    }
}

TEST_F(Mixer, GlobalVolumesScaleOnlyTheirOwnKind)
{
    std::vector<uint8_t> wav = ConstantWav(256, 16384);
    HSAMPLE sample = LoadSample(wav);
    HSTREAM stream = CreateStream(RampWav(256, 1));
    BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 2500);
    BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 0);
    BASS_ChannelPlay(BASS_SampleGetChannel(sample, FALSE), TRUE);
    BASS_ChannelPlay(stream, TRUE);
    std::vector<float> out = Mix(200);
    // The sample alone is heard: 0.5 * 2500 / 10000 = 0.125. The stream is at volume 0 but still
    // moves on through its frames.
    EXPECT_FLOAT_EQ(Peak(out, 0), 0.125f);
    BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 0);
    BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 10000);
    out = Mix(50);
    // The 200 muted frames were consumed, so the ramp is heard from frame 200 on. Both sources
    // have 256 frames, enough for the 250 mixed in all.
    EXPECT_EQ(FrameOf(out[0]), 200); // the stream alone
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), 10000u);
}

TEST_F(Mixer, OneChannelPerSampleIsTakenOverAndRestarted)
{
    std::vector<uint8_t> wav = RampWav(1000);
    HSAMPLE sample = LoadSample(wav);
    HCHANNEL first = BASS_SampleGetChannel(sample, FALSE);
    BASS_ChannelPlay(first, TRUE);
    // Moves the channel away from the start, so that the trace from 0 below can only come from the
    // restart.
    Mix(300);
    HCHANNEL second = BASS_SampleGetChannel(sample, FALSE);
    EXPECT_EQ(second, first);
    EXPECT_EQ(BASS_SampleGetChannel(sample, TRUE), 0u) << "no new channel beyond the maximum";
    BASS_ChannelPlay(second, TRUE);
    EXPECT_EQ(FrameTrace(3), Range(0, 3));
    // The sample handle pauses and rewinds its channels.
    EXPECT_EQ(BASS_ChannelIsActive(sample), BASS_ACTIVE_PLAYING);
    EXPECT_TRUE(BASS_ChannelPause(sample));
    EXPECT_TRUE(BASS_ChannelSetPosition(sample, 0, BASS_POS_BYTE));
    EXPECT_EQ(BASS_ChannelIsActive(sample), BASS_ACTIVE_PAUSED);
    // A channel playing on from the start would give 0, 1; two zeros show that it is paused.
    EXPECT_EQ(FrameTrace(2), std::vector<int>({0, 0}));
    EXPECT_TRUE(BASS_SampleFree(sample));
    // Freeing the sample ends its channels too, so the old channel handle is refused.
    EXPECT_FALSE(BASS_ChannelPlay(first, TRUE));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST_F(Mixer, FrequencyOnTheSampleHandleReachesPlayingAndLaterChannels)
{
    std::vector<uint8_t> wav = RampWav(1000);
    HSAMPLE sample = LoadSample(wav);
    HCHANNEL channel = BASS_SampleGetChannel(sample, FALSE);
    BASS_ChannelPlay(channel, TRUE);
    ASSERT_TRUE(BASS_ChannelSetAttribute(sample, BASS_ATTRIB_FREQ, 88200));
    // 88200 is twice the output rate of 44100, so each output frame steps two source frames.
    EXPECT_EQ(FrameTrace(4), std::vector<int>({0, 2, 4, 6}));
    BASS_ChannelStop(channel);
    // A channel handed out later plays at the sample's rate too; half the rate interpolates.
    ASSERT_TRUE(BASS_ChannelSetAttribute(sample, BASS_ATTRIB_FREQ, 22050));
    channel = BASS_SampleGetChannel(sample, FALSE);
    BASS_ChannelPlay(channel, TRUE);
    // At 22050 each output frame steps half a source frame, and the odd ones fall midway between
    // two neighbours: 0, 0.5, 1, 1.5. The values are compared unrounded because FrameOf would lose
    // the halves.
    std::vector<float> out = Mix(4);
    EXPECT_FLOAT_EQ(out[0] * 32768.0f, 0.0f);
    EXPECT_FLOAT_EQ(out[2] * 32768.0f, 0.5f);
    EXPECT_FLOAT_EQ(out[4] * 32768.0f, 1.0f);
    EXPECT_FLOAT_EQ(out[6] * 32768.0f, 1.5f);
}

// Shared between a test and its sync callback through the user pointer, so it must outlive the
// playback. begin is a byte position, not a frame.
struct LoopRecord
{
    DWORD begin;
    int jumpsLeft;
    std::atomic<int> fired{0};
};

// Counts every call but jumps only while jumps are left. With jumpsLeft at 2 it fires three times:
// two jumps, then a third call that lets the channel play on.
void JumpBack(HSYNC, DWORD channel, DWORD, void* user)
{
    auto* loop = static_cast<LoopRecord*>(user);
    ++loop->fired;
    if (loop->jumpsLeft-- > 0)
        BASS_ChannelSetPosition(channel, loop->begin, BASS_POS_BYTE);
}

TEST_F(Mixer, PositionSyncJumpsAtTheLoopEndFrameForFrame)
{
    std::vector<uint8_t> wav = RampWav(1000);
    HSTREAM stream = CreateStream(wav);
    // Positions are in bytes and a stereo 16-bit frame has 4, so 100 * 4 is frame 100 and the sync
    // below sits at frame 250.
    LoopRecord loop{.begin = 100 * 4, .jumpsLeft = 2};
    // BASS_SYNC_MIXTIME runs the callback during mixing, so the new position takes effect at that
    // very frame. A callback run later would let frames past 249 through before the jump.
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNC_POS | BASS_SYNC_MIXTIME, 250 * 4, JumpBack, &loop), 0u);
    BASS_ChannelPlay(stream, TRUE);
    // Frames 0..249, twice 100..249 after the jumps, then on past the end of the loop.
    std::vector<int> expected = Joined({Range(0, 250), Range(100, 250), Range(100, 250), Range(250, 300)});
    EXPECT_EQ(FrameTrace(uint32_t(expected.size())), expected);
    EXPECT_EQ(loop.fired, 3);
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), 300u * 4);
}

TEST_F(Mixer, EndSyncThatRepositionsPlaysOnWithoutAGap)
{
    std::vector<uint8_t> wav = RampWav(50);
    HSTREAM stream = CreateStream(wav);
    LoopRecord loop{.begin = 0, .jumpsLeft = 1};
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNC_END | BASS_SYNC_MIXTIME, 0, JumpBack, &loop), 0u);
    BASS_ChannelPlay(stream, TRUE);
    // The first end jumps back to 0, the second finds no jump left and the channel stops, which
    // leaves ten silent frames of the 110.
    std::vector<int> expected = Joined({Range(0, 50), Range(0, 50), std::vector<int>(10, 0)});
    EXPECT_EQ(FrameTrace(110), expected);
    EXPECT_EQ(loop.fired, 2);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
}

TEST_F(Mixer, SyncsAreRemovedAndStaleHandlesAreHarmless)
{
    std::vector<uint8_t> wav = RampWav(400);
    HSTREAM stream = CreateStream(wav);
    LoopRecord loop{.begin = 0, .jumpsLeft = 5};
    HSYNC sync = BASS_ChannelSetSync(stream, BASS_SYNC_POS | BASS_SYNC_MIXTIME, 100 * 4, JumpBack, &loop);
    EXPECT_TRUE(BASS_ChannelRemoveSync(stream, sync));
    EXPECT_FALSE(BASS_ChannelRemoveSync(stream, sync));
    EXPECT_FALSE(BASS_ChannelRemoveSync(stream, 0));
    BASS_ChannelPlay(stream, TRUE);
    // Playback passes frame 100, where the removed sync would have jumped back to 0.
    EXPECT_EQ(FrameTrace(200), Range(0, 200));
    EXPECT_EQ(loop.fired, 0);
    // A 400 frame stream has positions 0 to 399; the length itself is refused.
    EXPECT_FALSE(BASS_ChannelSetPosition(stream, 400 * 4, BASS_POS_BYTE)) << "the end is no position";
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_POSITION);
    EXPECT_TRUE(BASS_StreamFree(stream));
    EXPECT_FALSE(BASS_StreamFree(stream));
}

// Float data plays finite and within full scale whatever it holds; volumes must be numbers.
TEST_F(Mixer, FloatSamplesAreSanitisedWhenLoaded)
{
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values = {std::nanf(""), Inf, -Inf, 1e38f, -1e38f, 2.0f, 0.25f, -0.5f};
    // NaN and both infinities become 0. Finite values are first limited to -1..1 and then halved
    // by the volume: 2.0 gives 1 and then 0.5, while 0.25 gives 0.125.
    const std::vector<float> heard = {0, 0, 0, 0.5f, -0.5f, 0.5f, 0.125f, -0.25f}; // at volume 0.5
    std::vector<uint8_t> wav = FloatWav(values);
    HSAMPLE sample = LoadSample(wav);
    HCHANNEL channel = BASS_SampleGetChannel(sample, FALSE);
    ASSERT_TRUE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, 0.5f));
    for (float bad : {std::nanf(""), Inf})
        for (DWORD attribute : {BASS_ATTRIB_VOL, BASS_ATTRIB_PAN, BASS_ATTRIB_FREQ})
        {
            // A refused value must leave the attribute as it was: the mix below still expects
            // volume 0.5, centre pan and one source frame per output frame.
            EXPECT_FALSE(BASS_ChannelSetAttribute(channel, attribute, bad)) << attribute;
            EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
        }
    ASSERT_TRUE(BASS_ChannelPlay(channel, TRUE));
    std::vector<float> out = Mix(uint32_t(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
    {
        EXPECT_NEAR(out[2 * i], heard[i], 1e-4f) << "frame " << i;
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
    }
}

// The loudest sounds together: full-scale squares on several channels and a stream at a volume far
// beyond 1. The sum is turned down to the ceiling, never clipped flat or left above full scale, and once
// the loud part is over the gain recovers, so a quiet sound afterwards plays at its own level.
TEST_F(Mixer, LoudSoundsTogetherStayWithinFullScale)
{
    // Half a second at 44100 that changes sign every 50 frames, so nearly every value is at full
    // scale.
    std::vector<int16_t> square;
    for (int i = 0; i < 22050; ++i)
        square.push_back(int16_t((i / 50) % 2 ? -32768 : 32767));
    std::vector<uint8_t> loud = Vermora::SoundGen::EncodeWav(square, 1);
    std::vector<HSAMPLE> samples;
    for (int copy = 0; copy < 4; ++copy)
    {
        samples.push_back(LoadSample(loud));
        BASS_ChannelPlay(BASS_SampleGetChannel(samples.back(), FALSE), TRUE);
    }
    HSTREAM stream = CreateStream(loud);
    // Huge but finite, so it is accepted, unlike the infinity in the test before.
    ASSERT_TRUE(BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, 1e30f));
    BASS_ChannelPlay(stream, TRUE);
    std::vector<float> out = Mix(22050);
    float peak = 0;
    size_t nearPeak = 0;
    for (float s : out)
    {
        // Must come before the maximum: std::max(peak, NaN) returns peak, so a NaN would otherwise
        // go unnoticed.
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
        nearPeak += std::fabs(s) > 0.9f;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(nearPeak, out.size() / 2) << "turned down to the ceiling, not to silence";

    std::vector<uint8_t> quiet = ConstantWav(44100, 16384);
    BASS_ChannelPlay(BASS_SampleGetChannel(LoadSample(quiet), FALSE), TRUE);
    out = Mix(44100);
    // At full gain the constant 16384 gives 0.5, so a first value below 0.45 shows the gain still
    // reduced.
    EXPECT_LT(out[0], 0.45f) << "the gain is still down right after the loud part";
    EXPECT_FLOAT_EQ(out[2 * 22050], 0.5f) << "and back to full half a second later";
}

TEST_F(Mixer, RefusesWhatItCannotDecode)
{
    // One byte value repeated has no audio file header, so both loaders must refuse it.
    std::vector<uint8_t> junk(1000, 0x55);
    EXPECT_EQ(BASS_SampleLoad(TRUE, junk.data(), 0, DWORD(junk.size()), 1, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FORMAT);
    EXPECT_EQ(BASS_StreamCreateFile(TRUE, junk.data(), 0, junk.size(), 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FORMAT);
    // The fixture has already started the library, so a second start is an error.
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
}

// Uses no fixture, since NoDeviceLayer asserts that the start succeeds.
TEST(MixerStart, AFailedDeviceIsReportedAndNothingLoads)
{
    BassTesting_SetInitFailure(true);
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
    // The switch is global and has to be off again before other tests start the library. Loading
    // still fails below, because the failed start left the library uninitialised.
    BassTesting_SetInitFailure(false);
    std::vector<uint8_t> wav = ConstantWav(10, 1);
    EXPECT_EQ(BASS_SampleLoad(TRUE, wav.data(), 0, DWORD(wav.size()), 1, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    EXPECT_EQ(BASS_GetVersion() >> 16, 0x0204u);
}
} // namespace
