/*
 * Analyses the game's recorded audio output: where a music track started in it, what is left once
 * the music is subtracted, and which known sounds play and when. Captures are interleaved stereo
 * floats and positions count frames, so frame n sits at indices 2n and 2n + 1, while the sounds
 * searched for are mono. Matching is by correlation, with gains fitted by least squares, so the
 * differing scales of float captures and 16-bit references cancel out. FitTrack supplies the start
 * that Residual needs to line the track up with the capture, and the level functions share one
 * decibel scale.
 */
#include "tests/app/support/AudioCapture.h"

#include "tools/soundgen/LoopFile.h"
#include "tools/soundgen/WavFile.h"

#include <BassTesting.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Vermora::Testing
{
namespace
{
// Frames over which the residual fits the music's gain anew.
constexpr int64_t GainBlockFrames = 2048;
// Sounds are told apart by their rise out of silence in windows of 5 ms.
constexpr int64_t OnsetWindow = CaptureRate / 200;
// A sound's gain on each side is fitted over its first 10 ms, before a later sound joins it.
constexpr int64_t GainFrames = 2 * OnsetWindow;

// Takes a mean square, not an amplitude, hence the factor 10: 0.01 gives -20 dB. Zero power has no
// logarithm, so it reads as -120.
double Db(double power)
{
    return power > 0 ? 10.0 * std::log10(power) : -120.0;
}

// The track's two sides summed, at the frame.
double TrackMono(const Track& track, int64_t played)
{
    int64_t frame = track.FrameAt(played);
    if (frame < 0)
        return 0;
    return double(track.frames[size_t(2 * frame)]) + double(track.frames[size_t(2 * frame + 1)]);
}

// Takes a sound found at the frame out of the interleaved stereo samples and their mono sums, with the
// gain of each side fitted over its first frames, window by window while it is there: a sound may be
// stopped before its end.
void TakeOut(std::vector<float>& samples, std::vector<double>& mono, const std::vector<int16_t>& sound, int64_t at)
{
    // A sound running past the end of the capture is handled only as far as samples exist.
    int64_t length = std::min<int64_t>(int64_t(sound.size()), int64_t(mono.size()) - at);
    double gains[2] = {};
    for (int side = 0; side < 2; ++side)
    {
        double cross = 0;
        double energy = 0;
        for (int64_t i = 0; i < std::min(GainFrames, length); ++i)
        {
            double s = double(sound[size_t(i)]);
            cross += double(samples[size_t(2 * (at + i) + side)]) * s;
            energy += s * s;
        }
        // The least-squares gain, the one that leaves the least energy after subtraction. A side
        // where the sound's opening is all zero gets gain 0 and is left as it was.
        gains[side] = energy > 0 ? cross / energy : 0;
    }
    for (int64_t window = 0; window < length; window += OnsetWindow)
    {
        int64_t end = std::min(window + OnsetWindow, length);
        double before = 0;
        double after = 0;
        for (int64_t i = window; i < end; ++i)
            for (int side = 0; side < 2; ++side)
            {
                double heard = double(samples[size_t(2 * (at + i) + side)]);
                double left = heard - gains[side] * double(sound[size_t(i)]);
                before += heard * heard;
                after += left * left;
            }
        // Subtracting a sound that is no longer playing adds energy instead of removing it, so the
        // first such window marks where it was cut off. Equal energies go on, so a silent stretch
        // inside the sound doesn't end the removal.
        if (after > before)
            return;
        for (int64_t i = window; i < end; ++i)
        {
            for (int side = 0; side < 2; ++side)
                samples[size_t(2 * (at + i) + side)] -= float(gains[side] * double(sound[size_t(i)]));
            // The mono sum is rebuilt from the changed sides, because the caller matches later
            // sounds against it.
            mono[size_t(at + i)] = double(samples[size_t(2 * (at + i))]) + double(samples[size_t(2 * (at + i) + 1)]);
        }
    }
}
} // namespace

Environment AudioCapture::GetEnvironment() const
{
    // SDL's disk driver writes the mixed output to the named file instead of playing it on a
    // device.
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file.string()}};
}

int64_t AudioCapture::FramesSoFar() const
{
    // A file that doesn't exist yet counts as no frames rather than an error. A frame is two
    // floats, so 80 bytes are 10 frames.
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : int64_t(size / (2 * sizeof(float)));
}

std::vector<float> AudioCapture::Read() const
{
    std::vector<uint8_t> bytes = SoundGen::ReadFile(file);
    // The file may end in the middle of a frame. The division drops a partial float and the resize
    // below drops a lone left sample: 30 bytes give 7 floats, then 6 samples, or 3 frames.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    samples.resize(samples.size() - samples.size() % 2);
    return samples;
}

// Maps frames played since the start to a frame of the track, or -1 before the start and after the
// end of a track without a loop. With a loop from 100 to 300, frame 750 is 450 past the loop's
// end, and 450 % 200 = 50 leads to frame 150.
int64_t Track::FrameAt(int64_t played) const
{
    int64_t length = int64_t(frames.size() / 2);
    if (played < 0)
        return -1;
    if (loopEnd > loopBegin && played >= loopEnd)
        played = loopBegin + (played - loopEnd) % (loopEnd - loopBegin);
    return played < length ? played : -1;
}

Track LoadTrack(const std::filesystem::path& soundFolder, const std::string& name)
{
    Track track;
    // Set before BASS_Init, and undone only after BASS_Free, so the decoding in between runs
    // without an audio device.
    BassTesting_SetNoDevice(true);
    if (!BASS_Init(-1, 44100, 0, nullptr, nullptr))
        throw std::runtime_error("can't start the audio layer");
    track.frames = SoundGen::DecodeAsPlayed(SoundGen::ReadFile(soundFolder / "Music" / (name + ".mp3")));
    BASS_Free();
    BassTesting_SetNoDevice(false);
    tinyxml2::XMLDocument loops;
    if (loops.LoadFile((soundFolder / "Music" / (name + ".xml")).c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("no loop file for " + name);
    if (const tinyxml2::XMLElement* loop = loops.RootElement()->FirstChildElement("loop"))
    {
        // The loop file counts bytes of 16-bit stereo, 4 to a frame, so 400 becomes frame 100.
        track.loopBegin = loop->Int64Attribute("begin") / 4;
        track.loopEnd = loop->Int64Attribute("end") / 4;
    }
    return track;
}

// Tries every start from earliest to latest and keeps the one whose music, at its best gain,
// explains most of the window's energy. If no start can be tried, the default TrackFit comes back.
TrackFit FitTrack(const std::vector<float>& capture, const Track& track, int64_t earliest, int64_t latest,
                  int64_t windowFrom, int64_t windowFrames)
{
    int64_t captured = int64_t(capture.size() / 2);
    windowFrames = std::min(windowFrames, captured - windowFrom);
    std::vector<double> heard;
    for (int64_t i = 0; i < windowFrames; ++i)
        heard.push_back(double(capture[size_t(2 * (windowFrom + i))]) +
                        double(capture[size_t(2 * (windowFrom + i) + 1)]));
    double heardEnergy = 0;
    for (double h : heard)
        heardEnergy += h * h;
    // The track's mono frames from the latest start's first to the earliest start's last.
    earliest = std::max<int64_t>(earliest, 0);
    // The track has to be playing by the window's first frame, which also keeps firstPlayed from
    // going negative.
    latest = std::min(latest, windowFrom);
    int64_t firstPlayed = windowFrom - latest;
    std::vector<double> music;
    for (int64_t played = firstPlayed; played < windowFrom + windowFrames - earliest; ++played)
        music.push_back(TrackMono(track, played));
    TrackFit best;
    double bestScore = -1;
    for (int64_t start = earliest; start <= latest; ++start)
    {
        // The offset comes to latest - start. With a window at 1000 and starts from 200 to 600,
        // music begins at track frame 400, so start 600 reads from offset 0 and start 200 from
        // offset 400.
        const double* t = music.data() + (windowFrom - start - firstPlayed);
        double cross = 0;
        double energy = 0;
        for (int64_t i = 0; i < windowFrames; ++i)
        {
            cross += heard[size_t(i)] * t[i];
            energy += t[i] * t[i];
        }
        if (energy <= 0)
            continue;
        // This is the energy the scaled music accounts for. Dividing by the music's energy keeps a
        // loud passage from winning by loudness alone.
        double score = cross * cross / energy;
        if (score > bestScore)
        {
            bestScore = score;
            best.start = start;
            best.gain = cross / energy;
            best.unexplained = heardEnergy > 0 ? 1 - score / heardEnergy : 1;
        }
    }
    return best;
}

// Subtracts the fitted track from the capture, block by block. Frame 0 of the result is frame from
// of the capture, so positions found in it need from added back.
std::vector<float> Residual(const std::vector<float>& capture, const Track& track, const TrackFit& fit, int64_t from,
                            int64_t frames)
{
    frames = std::min(frames, int64_t(capture.size() / 2) - from);
    std::vector<float> rest;
    for (int64_t block = from; block < from + frames; block += GainBlockFrames)
    {
        int64_t end = std::min(block + GainBlockFrames, from + frames);
        // The gain of the block's own music: the fader may be turning it up or down.
        std::vector<double> music;
        double cross = 0;
        double energy = 0;
        for (int64_t i = block; i < end; ++i)
        {
            int64_t frame = track.FrameAt(i - fit.start);
            for (int side = 0; side < 2; ++side)
            {
                double t = frame < 0 ? 0 : double(track.frames[size_t(2 * frame + side)]);
                music.push_back(t);
                cross += t * double(capture[size_t(2 * i + side)]);
                energy += t * t;
            }
        }
        // One gain serves both sides of the block. Where the track isn't playing its samples are
        // zero, the gain is 0 and the capture passes through unchanged.
        double gain = energy > 0 ? cross / energy : 0;
        for (int64_t i = 2 * block; i < 2 * end; ++i)
            rest.push_back(float(double(capture[size_t(i)]) - gain * music[size_t(i - 2 * block)]));
    }
    return rest;
}

std::vector<int64_t> FindSound(const std::vector<float>& samples, const std::vector<int16_t>& sound, double least)
{
    int64_t length = int64_t(sound.size());
    int64_t frames = int64_t(samples.size() / 2);
    std::vector<double> heard(static_cast<size_t>(frames));
    for (int64_t i = 0; i < frames; ++i)
        heard[size_t(i)] = double(samples[size_t(2 * i)]) + double(samples[size_t(2 * i + 1)]);
    double soundEnergy = 0;
    for (int16_t s : sound)
        soundEnergy += double(s) * double(s);
    std::vector<int64_t> found;
    double windowEnergy = 0;
    for (int64_t i = 0; i < std::min(length, frames); ++i)
        windowEnergy += heard[size_t(i)] * heard[size_t(i)];
    for (int64_t at = 0; at + length <= frames; ++at)
    {
        // The window's energy is kept as a running sum: add the frame that enters, drop the one
        // that leaves. This must come before the skip below, or the sum would fall out of step
        // with at.
        if (at > 0)
            windowEnergy += heard[size_t(at + length - 1)] * heard[size_t(at + length - 1)] -
                            heard[size_t(at - 1)] * heard[size_t(at - 1)];
        // Near silence is skipped because the match divides by this energy. After a find, nothing
        // overlapping it counts: a 500-frame sound found at 1000 allows the next at 1500.
        if (windowEnergy <= 1e-12 || (!found.empty() && at < found.back() + length))
            continue;
        double cross = 0;
        for (int64_t i = 0; i < length; ++i)
            cross += heard[size_t(at + i)] * double(sound[size_t(i)]);
        // The normalised correlation is 1 for an exact copy at any positive volume. The first
        // frame to reach least is taken, even if a later one would match better.
        if (cross / std::sqrt(windowEnergy * soundEnergy) >= least)
            found.push_back(at);
    }
    return found;
}

std::vector<std::string> NameSounds(const std::vector<float>& samples,
                                    const std::map<std::string, std::vector<int16_t>>& sounds, double least)
{
    // Only the first 50 ms of a sound are compared, so one that is stopped early can still be
    // recognised.
    constexpr int64_t Head = CaptureRate / 20;
    constexpr int64_t Search = 2 * OnsetWindow;
    std::vector<float> rest = samples;
    int64_t frames = int64_t(rest.size() / 2);
    std::vector<double> heard(static_cast<size_t>(frames));
    for (int64_t i = 0; i < frames; ++i)
        heard[size_t(i)] = double(rest[size_t(2 * i)]) + double(rest[size_t(2 * i + 1)]);
    std::vector<std::string> named;
    bool quiet = true;
    for (int64_t from = 0; from + OnsetWindow <= frames; from += OnsetWindow)
    {
        double level = LevelDb(rest, from, from + OnsetWindow);
        // Two thresholds keep one sound from counting twice: after a rise above -50 dB, the level
        // must drop below -70 before another rise is an onset. Levels in between change nothing.
        if (level < -70)
            quiet = true;
        if (!quiet || level < -50)
            continue;
        quiet = false;
        std::string best;
        int64_t bestAt = 0;
        double bestMatch = least;
        for (const auto& [name, sound] : sounds)
        {
            int64_t length = std::min<int64_t>(Head, int64_t(sound.size()));
            double soundEnergy = 0;
            for (int64_t i = 0; i < length; ++i)
                soundEnergy += double(sound[size_t(i)]) * double(sound[size_t(i)]);
            // The true start can lie before the window that crossed the threshold, as a sound may
            // begin softly, so the search reaches 10 ms back and 5 ms forward.
            for (int64_t at = std::max<int64_t>(0, from - Search); at <= from + OnsetWindow && at + length <= frames;
                 ++at)
            {
                double cross = 0;
                double energy = 0;
                for (int64_t i = 0; i < length; ++i)
                {
                    cross += heard[size_t(at + i)] * double(sound[size_t(i)]);
                    energy += heard[size_t(at + i)] * heard[size_t(at + i)];
                }
                double match = energy > 0 && soundEnergy > 0 ? cross / std::sqrt(energy * soundEnergy) : 0;
                if (match > bestMatch)
                {
                    bestMatch = match;
                    best = name;
                    bestAt = at;
                }
            }
        }
        // An onset no sound matches well enough is passed over, and quiet stays false until the
        // level falls again.
        if (best.empty())
            continue;
        named.push_back(best);
        // Taken out of what is heard, so a sound that starts while it still plays rises out of silence.
        TakeOut(rest, heard, sounds.at(best), bestAt);
    }
    return named;
}

// Counts in frames, and both sides must be silent. One audible frame restarts the run, so silences
// of 300 and 500 frames around it give 500.
int64_t LongestSilence(const std::vector<float>& capture, int64_t from, int64_t to)
{
    int64_t longest = 0;
    int64_t run = 0;
    for (int64_t i = from; i < to && 2 * i + 1 < int64_t(capture.size()); ++i)
    {
        bool silent = std::fabs(capture[size_t(2 * i)]) < 1e-5f && std::fabs(capture[size_t(2 * i + 1)]) < 1e-5f;
        run = silent ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The mean covers both sides and only samples that exist, so a range reaching past the end isn't
// diluted. An empty range gives -120.
double LevelDb(const std::vector<float>& samples, int64_t fromFrame, int64_t toFrame)
{
    double sum = 0;
    int64_t count = 0;
    for (int64_t i = 2 * fromFrame; i < 2 * toFrame && i < int64_t(samples.size()); ++i, ++count)
        sum += double(samples[size_t(i)]) * double(samples[size_t(i)]);
    return Db(count ? sum / double(count) : 0);
}

double LoudestMomentDb(const std::vector<float>& samples)
{
    constexpr int64_t Window = CaptureRate / 100;
    int64_t frames = int64_t(samples.size() / 2);
    double loudest = -120;
    // The 10 ms windows overlap by half, so a burst of up to 5 ms falls whole into at least one of
    // them, unless it touches the leftover frames at the end. Input shorter than one window gives
    // -120.
    for (int64_t from = 0; from + Window <= frames; from += Window / 2)
        loudest = std::max(loudest, LevelDb(samples, from, from + Window));
    return loudest;
}
} // namespace Vermora::Testing
