#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::SoundGen
{
// The 108 sample names of the data set, each saved as "Sounds/<name>.wav".
const std::vector<std::string>& SampleNames();
// The sample's mono 16-bit frames at 44100 Hz; raises std::invalid_argument for an unknown name.
std::vector<int16_t> MakeSample(const std::string& name);
} // namespace Vermora::SoundGen
