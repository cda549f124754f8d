#pragma once

#include "tools/soundgen/WavFile.h"

#include <BassTesting.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace BassTestSupport
{
// 16-bit PCM whose left sample is the frame number and right sample its negation, so a mix at
// full gain tells which source frame was read (frames below 32768).
inline std::vector<uint8_t> RampWav(int frames, int channels = 2)
{
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i)
    {
        samples.push_back(int16_t(i));
        if (channels == 2)
            samples.push_back(int16_t(-i));
    }
    return Vermora::SoundGen::EncodeWav(samples, channels);
}

inline std::vector<uint8_t> ConstantWav(int frames, int16_t value)
{
    return Vermora::SoundGen::EncodeWav(std::vector<int16_t>(size_t(frames), value), 1);
}

// Mono 32-bit float WAV (format 3) of the values as they are.
inline std::vector<uint8_t> FloatWav(const std::vector<float>& values)
{
    std::vector<uint8_t> wav = Vermora::SoundGen::EncodeWav(std::vector<int16_t>(values.size() * 2), 1);
    auto put = [&](size_t at, uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            wav[at + size_t(i)] = uint8_t(value >> (8 * i));
    };
    put(20, 3, 2);         // IEEE float
    put(28, 44100 * 4, 4); // bytes per second
    put(32, 4, 2);         // block
    put(34, 32, 2);        // bits
    std::memcpy(wav.data() + 44, values.data(), values.size() * sizeof(float));
    return wav;
}

inline int FrameOf(float sample)
{
    return int(std::lround(sample * 32768.0f));
}

// Stereo float frames mixed offline.
inline std::vector<float> Mix(uint32_t frames)
{
    std::vector<float> out(size_t(frames) * 2);
    BassTesting_Mix(out.data(), frames);
    return out;
}

// The source frames read, from the left channel of a ramp mix.
inline std::vector<int> FrameTrace(uint32_t frames)
{
    std::vector<float> out = Mix(frames);
    std::vector<int> trace;
    for (uint32_t i = 0; i < frames; ++i)
        trace.push_back(FrameOf(out[2 * i]));
    return trace;
}

inline std::vector<int> Range(int from, int to)
{
    std::vector<int> frames;
    for (int i = from; i < to; ++i)
        frames.push_back(i);
    return frames;
}

inline std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The library started without a device, freed afterwards, volumes at full.
class NoDeviceLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BassTesting_SetNoDevice(true);
        ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    }
    void TearDown() override
    {
        BASS_Free();
        BassTesting_SetNoDevice(false);
    }
};
} // namespace BassTestSupport
