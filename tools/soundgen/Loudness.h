#pragma once

#include <cstdint>
#include <vector>

namespace Vermora::SoundGen
{
// Loudness in dB of full scale: the mean power of the 10 ms windows that lie within 30 dB of the
// loudest one, so silence before, between and after the sound does not count. Interleaved samples
// of `channels` channels; -120 for silence.
double LoudnessDb(const std::vector<float>& samples, int channels);
double LoudnessDb(const std::vector<int16_t>& samples, int channels);
// The mean sample value, in full scale.
double MeanLevel(const std::vector<int16_t>& samples);
} // namespace Vermora::SoundGen
