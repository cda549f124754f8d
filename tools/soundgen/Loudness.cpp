#include "tools/soundgen/Loudness.h"

#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace Vermora::SoundGen
{
namespace
{
constexpr size_t WindowFrames = SampleRate / 100;
constexpr double GateShare = 0.001; // -30 dB
} // namespace

double LoudnessDb(const std::vector<float>& samples, int channels)
{
    size_t frames = samples.size() / size_t(channels);
    std::vector<double> powers;
    for (size_t first = 0; first < frames; first += WindowFrames)
    {
        size_t last = std::min(frames, first + WindowFrames);
        double sum = 0;
        for (size_t i = first * size_t(channels); i < last * size_t(channels); ++i)
            sum += double(samples[i]) * double(samples[i]);
        powers.push_back(sum / double((last - first) * size_t(channels)));
    }
    double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
    double sum = 0;
    size_t counted = 0;
    for (double power : powers)
        if (power > 0 && power >= loudest * GateShare)
        {
            sum += power;
            ++counted;
        }
    return counted == 0 ? -120.0 : 10.0 * std::log10(sum / double(counted));
}

double LoudnessDb(const std::vector<int16_t>& samples, int channels)
{
    std::vector<float> scaled(samples.size());
    std::transform(samples.begin(), samples.end(), scaled.begin(), [](int16_t s) { return float(s) / 32768.0f; });
    return LoudnessDb(scaled, channels);
}

double MeanLevel(const std::vector<int16_t>& samples)
{
    double sum = 0;
    for (int16_t s : samples)
        sum += s;
    return samples.empty() ? 0 : sum / double(samples.size()) / 32768.0;
}
} // namespace Vermora::SoundGen
