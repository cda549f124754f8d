/*
 * Pins down which level file names are accepted and how a script path is made from a level path.
 * Each name goes through both the yes-or-no check and the throwing one, which must agree.
 */
#include "game/level/LevelFileName.h"

#include "common/Exception.h"

#include <gtest/gtest.h>

namespace Vermora::Game {

TEST(LevelFileNameTest, KeepsNamesInsideTheLevelsFolder)
{
    struct Case {
        const char* name;
        bool safe;
    };
    // Refusal goes by path parts as well as characters: an empty, "." or ".." part fails, and so
    // does a backslash, a colon or a line break.
    const Case cases[] = {
        {"Levels/level1.xml", true},
        {"Levels/My level 2.xml", true},
        {"Levels/sub/level.xml", true},
        {"level.xml", true},
        {"", false},
        {"..", false},
        {"Levels/../Settings.xml", false},
        {"Levels/..", false},
        {"../level.xml", false},
        {"Levels/./level.xml", false},
        {"/etc/passwd", false},
        {"Levels\\level.xml", false},
        {"..\\..\\Windows\\level.xml", false},
        {"C:level.xml", false},
        {"C:/Levels/level.xml", false},
        {"Levels/x:y.xml", false},
        {"Levels//level.xml", false},
        {"Levels/", false},
        {"Levels/level\n.xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSafeLevelFileName(c.name), c.safe);
        if (c.safe)
            EXPECT_NO_THROW(CheckLevelFileName(c.name));
        else
            EXPECT_THROW(CheckLevelFileName(c.name), Common::Exception);
    }
}

TEST(LevelFileNameTest, ScriptLiesBesideTheBox)
{
    EXPECT_EQ(ScriptPathOf("Levels/level1.xml"), "Levels/level1.lua");
    EXPECT_EQ(ScriptPathOf("Levels/level1.map"), "Levels/level1.lua");
    // A name shorter than a three-letter ending gives the bare new ending, not an error.
    EXPECT_EQ(ScriptPathOf("ab"), "lua");
}

} // namespace Vermora::Game
