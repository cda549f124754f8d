/*
 * Checks how a level's size becomes a cell count and which sizes are refused.
 */
#include "game/level/LevelSize.h"

#include "common/Exception.h"

#include <gtest/gtest.h>

namespace Vermora::Game {
namespace {

TEST(LevelSize, CountsCellsRoundingUp)
{
    EXPECT_EQ(LevelCellCount(ParseZloat("9.5") * LevelCellSize), 10);
    EXPECT_EQ(LevelCellCount(ZloatFromInt(2400)), 10);
    // 2401 / 240 is just over 10, and a begun cell counts as a whole one, hence 11.
    EXPECT_EQ(LevelCellCount(ZloatFromInt(2401)), 11);
}

TEST(LevelSize, RefusesLevelsTooSmallOrTooLarge)
{
    struct Case {
        const char* cells;
        bool accepted;
    };
    // The limits apply after rounding up: 2.01 becomes 3 and passes, 256.5 becomes 257 and fails.
    const Case cases[] = {
        {"3", true}, {"2.01", true}, {"256", true}, {"2", false}, {"0", false}, {"-5", false},
        {"256.5", false}, {"99999999999999999999999999999999999999999", false},
    };
    for (const Case& c : cases) {
        const zloat size = ParseZloat(c.cells) * LevelCellSize;
        // Accepted sizes go in as the first argument and refused ones as the second, beside a
        // valid 720.
        if (c.accepted) {
            EXPECT_NO_THROW(CheckLevelSize(size, ZloatFromInt(720))) << c.cells;
        } else {
            EXPECT_THROW(CheckLevelSize(ZloatFromInt(720), size), Common::Exception) << c.cells;
        }
    }
}

} // namespace
} // namespace Vermora::Game
