#include "tools/soundgen/Mp3Encoding.h"
#include "tools/soundgen/WavFile.h"

#include <BassTesting.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

// A track change while the mixer plays: a three-minute mp3 is created as a stream and freed again,
// while another thread mixes device-sized buffers (1024 frames) the way the audio device calls for
// them. longest_mix_ms is the longest a buffer took, the decode included; the goal is at most 3 ms,
// far below the 23 ms the buffer lasts. decode_ms is the track's creation on the game thread.
namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint32_t BufferFrames = 1024;

// Three minutes of stereo chords, encoded once per run.
const std::vector<uint8_t>& LongTrack()
{
    static const std::vector<uint8_t> track = []
    {
        constexpr size_t Frames = 180 * 44100;
        std::vector<int16_t> stereo(Frames * 2);
        for (size_t i = 0; i < Frames; ++i)
        {
            double t = double(i) / 44100.0;
            double chord =
                std::sin(2 * M_PI * 220 * t) + std::sin(2 * M_PI * 277.2 * t) + std::sin(2 * M_PI * 329.6 * t);
            stereo[2 * i] = int16_t(6000 * chord);
            stereo[2 * i + 1] = int16_t(6000 * std::sin(2 * M_PI * 110 * t + chord));
        }
        fs::path folder = fs::temp_directory_path() / ("vermora-bench-" + std::to_string(getpid()));
        fs::create_directories(folder);
        fs::path mp3 = folder / "long.mp3";
        Vermora::SoundGen::FinishMp3Encoding(Vermora::SoundGen::StartMp3Encoding(stereo, folder / "long.raw", mp3),
                                             mp3);
        std::vector<uint8_t> bytes = Vermora::SoundGen::ReadFile(mp3);
        fs::remove_all(folder);
        return bytes;
    }();
    return track;
}

void TrackChangeWhileMixing(benchmark::State& state)
{
    const std::vector<uint8_t>& track = LongTrack();
    BassTesting_SetNoDevice(true);
    BASS_Init(-1, 44100, 0, nullptr, nullptr);
    // Something plays meanwhile, so every buffer mixes.
    HSTREAM playing = BASS_StreamCreateFile(TRUE, track.data(), 0, track.size(), 0);
    BASS_ChannelPlay(playing, TRUE);
    std::atomic<bool> stop{false};
    std::atomic<double> longest{0};
    std::thread mixer(
        [&]
        {
            std::vector<float> buffer(BufferFrames * 2);
            while (!stop)
            {
                Clock::time_point start = Clock::now();
                BassTesting_Mix(buffer.data(), BufferFrames);
                double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                longest = std::max(longest.load(), took);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    double decodeMs = 0;
    for (auto _ : state)
    {
        Clock::time_point start = Clock::now();
        HSTREAM stream = BASS_StreamCreateFile(TRUE, track.data(), 0, track.size(), 0);
        decodeMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        BASS_ChannelPlay(stream, TRUE);
        BASS_StreamFree(stream);
    }
    stop = true;
    mixer.join();
    BASS_Free();
    BassTesting_SetNoDevice(false);
    state.counters["longest_mix_ms"] = longest.load();
    state.counters["decode_ms"] = decodeMs / double(state.iterations());
}
BENCHMARK(TrackChangeWhileMixing)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
