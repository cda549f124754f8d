#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::SoundGen
{
// The 108 sample names of the data set, each saved as "Sounds/<name>.wav".
const std::vector<std::string>& SampleNames();
// Samples are levelled by loudness within their class, not by peak: one class sounds even.
enum class SoundClass
{
    Interface, // menus, dialogues, screens: below the music
    Creature,  // creatures and eggs in the world
    Worm,      // the worms
    Device     // displays, feeders, sprayers
};
SoundClass ClassOf(const std::string& name);
// The loudness (LoudnessDb) a class is made at; a sound whose peak would pass -1 dBFS stays below it.
double LoudnessOf(SoundClass soundClass);

// The sample's mono 16-bit frames at 44100 Hz, without offset, at its class's loudness; raises
// std::invalid_argument for an unknown name.
std::vector<int16_t> MakeSample(const std::string& name);
} // namespace Vermora::SoundGen
