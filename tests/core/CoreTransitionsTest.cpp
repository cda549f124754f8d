/*
 * Checks how the Core moves between levels, briefing, credits and main menu. The tests call a
 * transition, then look at the mode, the music and the log of the faked dialogues, where the order
 * of entries matters. Steps that wait for a dialogue or the fader need a Core::Update, and the
 * tests set the fakes' state by hand before it.
 */
#include "core/Core.h"

#include "common/Exception.h"
#include "tests/core/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vermora::Virevoru::Testing
{
namespace
{
using Log = std::vector<std::string>;

class CoreTransitions : public CoreFixture
{
protected:
    void SetUp() override
    {
        levels.Load(files, "Levels/levels.xml");
        for (const char* name : {"Welcome", "Settings", "GameMenu", "EditorMenu", "MainMenu", "ExitMenu"})
            menu.Load(std::string("Menus/") + name + ".xml");
    }

    // Finds an entry anywhere in the log, so a test that cares about new entries clears the log
    // first.
    bool Ran(const std::string& entry) const
    {
        return std::find(dialogues.log.begin(), dialogues.log.end(), entry) != dialogues.log.end();
    }
};
} // namespace

TEST_F(CoreTransitions, LevelWithoutBriefingStartsPlayAtOnce)
{
    // Makes HasDialogue answer false for the briefing, so the intro mode is skipped.
    dialogues.unknown = {"level1_briefing"};
    core.StartLevel("level1");
    EXPECT_EQ(core.GetMode(), ModeGame);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FALSE(fader.glass.target);
    EXPECT_FALSE(fader.cover.target);
    EXPECT_EQ(music.played, Log{"level_calm"});
    EXPECT_EQ(dialogues.log, (Log{"Clear", "Load Levels/level1_dialogues", "Resume", "Run level1_start bg follow"}));
}

TEST_F(CoreTransitions, BriefingFirstThenTheStartingDialogue)
{
    core.StartLevel("level1");
    EXPECT_EQ(core.GetMode(), ModeLevelIntro);
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_TRUE(Ran("Run level1_briefing bg follow"));
    EXPECT_EQ(music.played, Log{"eggmans"});

    dialogues.log.clear();
    // The fake's active flag is false unless a test sets it, so the first update already finds the
    // briefing finished.
    core.Update(0.02f);
    EXPECT_EQ(core.GetMode(), ModeGame) << "the briefing is over";
    EXPECT_TRUE(Ran("Run level1_start bg follow"));
    EXPECT_EQ(music.played.back(), "level_calm");
}

// A menu level with a starting dialogue must not cut the credits short.
TEST_F(CoreTransitions, CreditsAreNotReplacedByTheMenuLevelsDialogue)
{
    // Gives the menu level a map with a starting dialogue, so that there is one which could
    // replace the credits.
    levels.Find("demo")->mapPath = "Levels/level1.xml";
    core.OpenCredits();
    EXPECT_EQ(core.GetMode(), ModeCredits);
    EXPECT_EQ(music.played.back(), "eda");
    EXPECT_TRUE(Ran("Run credits fg follow"));
    EXPECT_FALSE(Ran("Run level1_start bg follow"));

    dialogues.active = true;
    core.Update(0.02f);
    EXPECT_FALSE(fader.cover.target) << "the credits run to their end";
    dialogues.active = false;
    // With the dialogue over and the cover at level 0, the next update only starts the cover; the
    // mode does not change in the same step.
    fader.cover.level = 0;
    core.Update(0.02f);
    EXPECT_TRUE(fader.cover.target);
    EXPECT_EQ(core.GetMode(), ModeCredits) << "the main menu follows the cover";
}

TEST_F(CoreTransitions, WonLevelGoesOnAndResetsItsStatistics)
{
    core.StartLevel("level1");
    // A value other than 0, so that the reset shows. The statistics key is written "level-1", the
    // level key "level1".
    settings.mapStatistics["level-1"].gamePlay = 5;
    renderer.won = true;
    core.FinishLevel();
    EXPECT_EQ(levels.GetCurrentLevel()->key, "level2");
    EXPECT_EQ(settings.mapStatistics["level-1"].gamePlay, 0);
}

TEST_F(CoreTransitions, MainMenuReloadsTheMenuLevelWithItsOwnSets)
{
    core.StartLevel("level2");
    dialogues.log.clear();
    core.OpenMainMenu();
    EXPECT_EQ(levels.GetCurrentLevel()->key, "demo");
    EXPECT_EQ(dialogues.log, (Log{"Clear", "Load Levels/demo_dialogues", "Resume"}));
    EXPECT_THROW(texts.Get("Length"), Common::Exception) << "level 2's texts are gone";
    EXPECT_EQ(music.played.end()[-2], "menu") << "the menu level's music";
    EXPECT_EQ(core.GetMode(), ModeMainMenu);
}

} // namespace Vermora::Virevoru::Testing
