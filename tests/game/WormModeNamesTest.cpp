/*
 * Checks that the worm mode words and their numbers map onto each other both ways, and that a word
 * or number outside its table raises Common::Exception.
 */
#include "game/WormModeNames.h"

#include "common/Exception.h"

#include <gtest/gtest.h>

namespace Vermora::Game {
namespace {

TEST(WormModeNames, WordsAndNumbersMatchBothWays)
{
    const char* eating[] = {"no-worms", "any-worms", "other-colors"};
    const char* targeting[] = {"no-worms", "no-live-worms", "any-worms", "other-colors", "player-and-other-colors"};
    for (int32_t mode = 0; mode < 3; ++mode) {
        EXPECT_STREQ(EatingModeName(mode), eating[mode]);
        EXPECT_EQ(ParseEatingMode(eating[mode]), mode);
    }
    for (int32_t mode = 0; mode < 5; ++mode) {
        EXPECT_STREQ(TargetingModeName(mode), targeting[mode]);
        EXPECT_EQ(ParseTargetingMode(targeting[mode]), mode);
    }
}

TEST(WormModeNames, RefusesUnknownWordsAndNumbers)
{
    // This word exists for targeting alone, so the eating parser must refuse it even though the
    // targeting parser gives it 1.
    EXPECT_THROW(ParseEatingMode("no-live-worms"), Common::Exception);
    EXPECT_THROW(ParseTargetingMode(""), Common::Exception);
    EXPECT_THROW(EatingModeName(3), Common::Exception);
    EXPECT_THROW(TargetingModeName(-1), Common::Exception);
}

} // namespace
} // namespace Vermora::Game
