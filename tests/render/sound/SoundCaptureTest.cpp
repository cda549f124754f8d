#include "tests/render/sound/EngineFixture.h"


#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

using namespace SoundTestSupport;

namespace
{
// A tone of the frequency at half scale for the length, in whole cycles.
std::vector<uint8_t> ToneWav(float hz, float seconds)
{
    std::vector<int16_t> samples(size_t(seconds * 44100));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(16384 * std::sin(2 * 3.14159265358979 * hz * double(i) / 44100)));
    return Vermora::SoundGen::EncodeWav(samples, 1);
}

struct Heard
{
    size_t onset = 0; // first frame above the threshold
    size_t frames = 0; // frames from the onset to the last frame above it
    float peak = 0;
    float hz = 0; // from the rising zero crossings between onset and end
};

Heard Measure(const std::vector<float>& capture, int side)
{
    Heard heard;
    size_t count = capture.size() / 2;
    size_t first = count;
    size_t last = 0;
    for (size_t i = 0; i < count; ++i)
    {
        float s = std::fabs(capture[2 * i + size_t(side)]);
        heard.peak = std::max(heard.peak, s);
        if (s > 0.05f)
        {
            first = std::min(first, i);
            last = i;
        }
    }
    if (first == count)
        return heard;
    heard.onset = first;
    heard.frames = last - first + 1;
    int crossings = 0;
    for (size_t i = first + 1; i <= last; ++i)
        if (capture[2 * (i - 1) + size_t(side)] < 0 && capture[2 * i + size_t(side)] >= 0)
            ++crossings;
    heard.hz = float(crossings) * 44100.0f / float(heard.frames);
    return heard;
}

class SoundCapture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        BassTesting_SetNoDevice(false);
        capturePath = folder / "capture.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", capturePath.c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineFixture::TearDown();
    }
    fs::path capturePath;
};

// The disk driver writes the device's float stereo mix to the file at the device's pace.
TEST_F(SoundCapture, TheEnginesSoundIsCapturedAtItsLevelSideAndTime)
{
    Write("Sounds/low.wav", ToneWav(1000, 0.2f));
    Write("Sounds/high.wav", ToneWav(2500, 0.2f));
    Vermora::SoundEngine& sound = StartEngine();
    ASSERT_FALSE(sound.IsDisabled()) << "the disk audio driver did not open";
    int low = sound.LoadSample(1, "Sounds/low.wav");
    int high = sound.LoadSample(1, "Sounds/high.wav");
    BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 10000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sound.PlaySample(low, 1.0f, -1.0f);
    auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    sound.PlaySample(high, 0.5f, 1.0f);
    double gap = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    engine.reset();

    std::ifstream in(capturePath, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> capture(bytes.size() / sizeof(float));
    std::memcpy(capture.data(), bytes.data(), capture.size() * sizeof(float));
    Heard left = Measure(capture, 0);
    Heard right = Measure(capture, 1);

    EXPECT_NEAR(left.peak, 0.5f, 0.005f);
    EXPECT_NEAR(right.peak, 0.25f, 0.005f);
    EXPECT_NEAR(left.hz, 1000.0f, 20.0f);
    EXPECT_NEAR(right.hz, 2500.0f, 50.0f);
    EXPECT_NEAR(double(left.frames), 0.2 * 44100, 50);
    EXPECT_NEAR(double(right.frames), 0.2 * 44100, 50);
    EXPECT_GT(left.onset, 0u) << "silence before the first sound";
    // The second sound comes the waited time after the first, give or take device buffers
    // and the scheduling of a busy machine.
    double measuredGap = double(right.onset - left.onset) / 44100.0;
    EXPECT_NEAR(measuredGap, gap, 0.15);
}
} // namespace
