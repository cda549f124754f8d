/*
 * Checks generated sound in two forms: samples made in memory by name, and the WAV, MP3 and loop
 * files that must already lie in the build folder. Samples are measured for length, peak, offset
 * and loudness by class. Streams are decoded to interleaved stereo floats and held against the
 * loop points in the XML file beside them. The two tests that decode switch BASS to no device
 * before BASS_Init, and free it before switching back.
 */
#include "tools/soundgen/LoopFile.h"
#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavFile.h"

#include <BassTesting.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

using namespace Vermora::SoundGen;
namespace fs = std::filesystem;

namespace
{
const fs::path Generated = fs::path(VERMORA_BINARY_DIR) / "generated" / "sound";

TEST(SoundGen, MakesTheHundredAndEightDistinctSamples)
{
    const std::vector<std::string>& names = SampleNames();
    EXPECT_EQ(names.size(), 108u);
    std::set<std::vector<int16_t>> distinct;
    for (const std::string& name : names)
    {
        std::vector<int16_t> samples = MakeSample(name);
        // More than 882 samples, or 20 ms; this also stops an empty sample before back() is called
        // on it.
        ASSERT_GT(samples.size(), 44100u / 50) << name;
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(int(s)));
        // -1 dB is a factor of 10^(-1/20), about 0.8913, and 32768 times that is about 29205.
        EXPECT_LE(peak, 29205) << name << ": peaks at -1 dBFS at most";
        EXPECT_LE(std::abs(int(samples.back())), 1) << name << ": fades out";
        distinct.insert(std::move(samples));
    }
    // A set drops equal contents, so two names with the same sound would make it smaller than the
    // list of names.
    EXPECT_EQ(distinct.size(), names.size());
    EXPECT_THROW(MakeSample("nothing"), std::invalid_argument);
}

TEST(SoundGen, WavFilesAreMonoSixteenBitAt44100)
{
    std::vector<uint8_t> wav = ReadFile(Generated / "Sounds" / "worm_bite1.wav");
    // The highest byte read below is 43, the last of the header.
    ASSERT_GE(wav.size(), 44u);
    auto u16 = [&](size_t at) { return unsigned(wav[at] | (wav[at + 1] << 8)); };
    auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The format tag, where 1 means PCM; then follow the channels at 22, the rate at 24, the bits
    // a sample at 34 and the size of the data at 40.
    EXPECT_EQ(u16(20), 1u);
    EXPECT_EQ(u16(22), 1u);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16u);
    // The data fills the rest of the file with no chunk after it, the layout WavSamples counts on.
    EXPECT_EQ(u32(40), wav.size() - 44);
}

std::vector<int16_t> WavSamples(const fs::path& path)
{
    std::vector<uint8_t> wav = ReadFile(path);
    // The file must hold the whole 44-byte header: the sizes are unsigned, and a shorter file
    // would wrap round.
    std::vector<int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    return samples;
}

// The shipped samples: no offset, each class within 6 dB of loudness, the interface below every music
// track, and the egg's push lasting while the egg passes the longest worm (60 segments at 8 a second).
TEST(SoundGen, ShippedSamplesAreCentredAndLevelledByClassBelowTheMusic)
{
    std::map<SoundClass, std::pair<double, double>> range; // quietest, loudest
    for (const std::string& name : SampleNames())
    {
        std::vector<int16_t> samples = WavSamples(Generated / "Sounds" / (name + ".wav"));
        EXPECT_LT(std::fabs(MeanLevel(samples)), 0.01) << name;
        double loudness = LoudnessDb(samples, 1);
        // try_emplace leaves an existing entry alone, so the first sample of a class sets both
        // ends of its range and later ones widen it.
        auto [at, fresh] = range.try_emplace(ClassOf(name), loudness, loudness);
        at->second = {std::min(at->second.first, loudness), std::max(at->second.second, loudness)};
    }
    ASSERT_EQ(range.size(), 4u);
    for (const auto& [soundClass, quietestAndLoudest] : range)
        EXPECT_LE(quietestAndLoudest.second - quietestAndLoudest.first, 6.0) << "class " << int(soundClass);
    EXPECT_EQ(ClassOf("pop"), SoundClass::Interface);
    EXPECT_EQ(ClassOf("worm_bite1"), SoundClass::Worm);
    EXPECT_EQ(ClassOf("aphid_eat2"), SoundClass::Creature);
    EXPECT_EQ(ClassOf("feeder_on"), SoundClass::Device);

    BassTesting_SetNoDevice(true);
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    for (const TrackStyle& style : TrackStyles())
    {
        // 2 because the decoded music holds two values a frame, against 1 for the mono samples.
        double music = LoudnessDb(DecodeAsPlayed(ReadFile(Generated / "Music" / (style.name + ".mp3"))), 2);
        EXPECT_LT(range[SoundClass::Interface].second, music) << style.name;
    }
    BASS_Free();
    BassTesting_SetNoDevice(false);

    // 60 segments at 8 a second take 7.5 s, or 330750 samples.
    EXPECT_GE(WavSamples(Generated / "Sounds" / "worm_egg_push.wav").size(), size_t(60 / 8.0 * 44100));
}

// Every stream decodes gaplessly through our audio layer: exactly the loop's end and the half
// second of tail composed after it. Its loop jumps from a body end to a body start that sound
// the same. A music track's loop body lasts at least 30 s.
TEST(SoundGen, StreamsDecodeToTheirComposedLengthWithLoopsInside)
{
    constexpr int64_t TailFrames = 22050;
    BassTesting_SetNoDevice(true);
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    std::vector<fs::path> streams = {Generated / "Sounds" / "static"};
    for (const TrackStyle& style : TrackStyles())
        streams.push_back(Generated / "Music" / style.name);
    for (const fs::path& path : streams)
    {
        std::vector<float> decoded = DecodeAsPlayed(ReadFile(path.string() + ".mp3"));
        tinyxml2::XMLDocument loops;
        ASSERT_EQ(loops.LoadFile((path.string() + ".xml").c_str()), tinyxml2::XML_SUCCESS) << path;
        const tinyxml2::XMLElement* loop = loops.RootElement()->FirstChildElement("loop");
        ASSERT_TRUE(loop) << path;
        // Four units of the attribute make one frame, as bytes do in 16-bit stereo. Everything
        // below counts in frames.
        int64_t begin = loop->Int64Attribute("begin") / 4;
        int64_t end = loop->Int64Attribute("end") / 4;
        EXPECT_EQ(loop->Int64Attribute("begin") % 4, 0) << path;
        if (path.parent_path().filename() == "Music")
        {
            EXPECT_GE(end - begin, 30 * 44100) << path << ": the body repeats only after 30 s";
        }
        // Has to be fatal: it guarantees that the 1024 frames after the end, read below, exist
        // within the tail.
        ASSERT_EQ(int64_t(decoded.size() / 2), end + TailFrames) << path;
        // Across the jump the audio runs on as it would have without it.
        double difference = 0;
        // Compares the first channel alone, over about 23 ms; the mean difference has to stay
        // under 0.02.
        for (int64_t i = 0; i < 1024; ++i)
            difference += std::fabs(double(decoded[size_t(2 * (end + i))]) - double(decoded[size_t(2 * (begin + i))]));
        EXPECT_LT(difference / 1024, 0.02) << path;
    }
    EXPECT_EQ(ReadFile(Generated / "Music" / "credits.mp3"), ReadFile(Generated / "Music" / "eda.mp3"));
    BASS_Free();
    BassTesting_SetNoDevice(false);
}
} // namespace
