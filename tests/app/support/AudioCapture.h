#pragma once

#include "tests/app/support/ProgramProcess.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vermora::Testing
{
constexpr int64_t CaptureRate = 44100;
// The program's device buffer in frames: no silence while music plays may last longer.
constexpr int64_t DeviceBufferFrames = 1024;

// What the program plays, as SDL's disk audio driver writes it: stereo float frames at 44100 Hz, written
// at the pace a device would take them, so the file's length tells the moment.
class AudioCapture
{
public:
    explicit AudioCapture(std::filesystem::path file) : file(std::move(file)) {}
    // Sends the program's sound to the file.
    Environment GetEnvironment() const;
    // Frames written so far.
    int64_t FramesSoFar() const;
    // Every frame written, interleaved left and right.
    std::vector<float> Read() const;

private:
    std::filesystem::path file;
};

// A music track of the data set decoded as the game plays it, with its loop.
struct Track
{
    std::vector<float> frames; // interleaved stereo
    int64_t loopBegin = 0;
    int64_t loopEnd = 0;

    // The track's frame heard `played` frames after its start, the loop followed.
    int64_t FrameAt(int64_t played) const;
};
Track LoadTrack(const std::filesystem::path& soundFolder, const std::string& name);

// Where a track lies in the capture: its start frame, its gain, and the share of the window's energy it
// leaves unexplained.
struct TrackFit
{
    int64_t start = 0;
    double gain = 0;
    double unexplained = 1;
};
// The start searched from `earliest` to `latest`, fitted over the window of the capture.
TrackFit FitTrack(const std::vector<float>& capture, const Track& track, int64_t earliest, int64_t latest,
                  int64_t windowFrom, int64_t windowFrames);
// The capture less the music found there over the range, interleaved stereo; the music's gain is fitted
// anew every 2048 frames, so a fade takes nothing away from it.
std::vector<float> Residual(const std::vector<float>& capture, const Track& track, const TrackFit& fit, int64_t from,
                            int64_t frames);

// Where in the interleaved stereo samples a mono sound of the data set sounds, whatever its level and
// pan: the frames at which the sound's shape matches what is heard, with a normalised correlation of at
// least `least`, each match at least the sound's length after the one before.
std::vector<int64_t> FindSound(const std::vector<float>& samples, const std::vector<int16_t>& sound, double least);

// The sounds of the set that start where a sound rises out of silence in the interleaved stereo
// samples (a residual with the music taken out): each onset's best match by normalised correlation of
// their first 50 ms, when it reaches `least`. Each sound named is taken out again, so one that starts
// while another plays (a bite and what it eats) is named too.
std::vector<std::string> NameSounds(const std::vector<float>& samples,
                                    const std::map<std::string, std::vector<int16_t>>& sounds, double least);

// The longest run of frames, within the range, that are silent on both sides.
int64_t LongestSilence(const std::vector<float>& capture, int64_t from, int64_t to);
// Root mean square over the range of interleaved samples, in dB of full scale.
double LevelDb(const std::vector<float>& samples, int64_t fromFrame, int64_t toFrame);
// The loudest 10 ms of the interleaved samples, in dB of full scale.
double LoudestMomentDb(const std::vector<float>& samples);
} // namespace Vermora::Testing
