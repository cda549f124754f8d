/*
 * Converts worm mode words to numbers and back, a mode's number being its word's place in a table.
 * The public functions only pick the table and the label for the error text, while Find and Name
 * do the work.
 */
#include "game/WormModeNames.h"

#include "common/Exception.h"

#include <array>
#include <span>

namespace Vermora::Game {

namespace {

// Reordering changes the numbers. The two tables do not agree: "any-worms" is 1 here but 2 for
// targeting.
constexpr std::array<const char*, 3> EatingModes = {"no-worms", "any-worms", "other-colors"};
constexpr std::array<const char*, 5> TargetingModes = {
    "no-worms", "no-live-worms", "any-worms", "other-colors", "player-and-other-colors"};

int32_t Find(std::span<const char* const> words, const std::string& word, const char* what)
{
    // The match is exact, including case, so an empty word also ends in the exception.
    for (size_t mode = 0; mode < words.size(); ++mode)
        if (word == words[mode])
            return static_cast<int32_t>(mode);
    throw Common::Exception(std::string("Unknown ") + what + " mode '" + word + "'");
}

const char* Name(std::span<const char* const> words, int32_t mode, const char* what)
{
    if (mode < 0 || static_cast<size_t>(mode) >= words.size())
        throw Common::Exception(std::string("Unknown ") + what + " mode " + std::to_string(mode));
    return words[mode];
}

} // namespace

int32_t ParseEatingMode(const std::string& word)
{
    return Find(EatingModes, word, "eating");
}

const char* EatingModeName(int32_t mode)
{
    return Name(EatingModes, mode, "eating");
}

int32_t ParseTargetingMode(const std::string& word)
{
    return Find(TargetingModes, word, "targeting");
}

const char* TargetingModeName(int32_t mode)
{
    return Name(TargetingModes, mode, "targeting");
}

} // namespace Vermora::Game
