#pragma once

#include <cstdint>
#include <string>

namespace Vermora::Game {

// The words of a worm's "eating" and "targeting" attributes in a level file, by mode
// number. Unknown words and numbers raise Common::Exception in both directions.
int32_t ParseEatingMode(const std::string& word);
const char* EatingModeName(int32_t mode);
int32_t ParseTargetingMode(const std::string& word);
const char* TargetingModeName(int32_t mode);

} // namespace Vermora::Game
