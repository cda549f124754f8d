#include "core/Core.h"

#include "core/Languages.h"
#include "engine/input/Keys.h"
#include "game/Box.h"
#include "game/ObjectKind.h"
#include "menus/MenuItem.h"
#include "tests/core/support/FlowHarness.h"
#include "tests/game/support/LevelPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace Vermora::Virevoru::Testing
{
namespace
{
// Five minutes of frames.
constexpr int LevelFrames = 300 * 50;

std::string LastMusic(const FlowHarness& flow)
{
    return flow.music.played.empty() ? std::string() : flow.music.played.back();
}

std::string CurrentLevelKey(const FlowHarness& flow)
{
    const LevelInfo* level = flow.levels.GetCurrentLevel();
    return level ? level->key : std::string();
}

namespace Keys = Corvane::Input::Keys;

// Confirms dialogue steps with Enter until the running dialogue goes to the background.
bool AdvanceToBackground(FlowHarness& flow)
{
    for (int frame = 0; frame < 2000 && !flow.dialogues.IsBackground(); ++frame)
    {
        flow.Key(Keys::Enter);
        flow.Frame();
    }
    return flow.dialogues.IsBackground();
}

// Plays the level in ModeGame until the HUD shows it won: the pilot's wishes become presses and
// releases of player 1's first keys of the five controls; modal dialogue steps are confirmed with
// Enter. Every key is let go at the end.
bool PlayToWin(FlowHarness& flow, Game::Testing::Pilot pilot)
{
    const UserAccount::KeyboardPreferences& keys = flow.settings.Keyboard(0);
    std::array<bool, 5> held{};
    for (int frame = 0; frame < LevelFrames && !flow.renderer.won; ++frame)
    {
        if (flow.dialogues.IsModal())
            flow.Key(Keys::Enter);
        std::array<bool, 5> wanted = pilot(flow.engine);
        for (int control = 1; control <= 5; ++control)
        {
            bool& down = held[size_t(control - 1)];
            if (wanted[size_t(control - 1)] == down)
                continue;
            down = !down;
            if (down)
                flow.KeyDown(keys.Control(control)[0]);
            else
                flow.KeyUp(keys.Control(control)[0]);
        }
        flow.Frame();
    }
    for (int control = 1; control <= 5; ++control)
    {
        if (held[size_t(control - 1)])
            flow.KeyUp(keys.Control(control)[0]);
    }
    return flow.renderer.won;
}

// From the main menu into the n-th single level, through its briefing (skipped) into play.
void StartSingleLevel(FlowHarness& flow, int n)
{
    flow.WaitUncovered();
    flow.Choose("PlayMenu");
    flow.Choose("SingleLevel" + std::to_string(n));
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeLevelIntro; }));
    EXPECT_EQ(LastMusic(flow), "eggmans");
    flow.Key(Keys::Escape);
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeGame; }));
}

// After a win Space covers the screen; once covered the next level begins, its briefing skipped.
void GoOnAfterWin(FlowHarness& flow, const std::string& nextKey)
{
    flow.Key(Keys::Space);
    ASSERT_TRUE(flow.RunUntil([&] { return CurrentLevelKey(flow) == nextKey; }));
    ASSERT_EQ(flow.core.GetMode(), ModeLevelIntro) << "every level has a briefing";
    flow.Key(Keys::Escape);
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeGame; }));
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

// A first run from the launch menu through every level and the credits back to the main menu and
// out, with the settings written at the end; the player's keys go through the input layer.
TEST(CoreFlow, FirstRunThroughTheCampaign)
{
    FlowHarness flow;
    std::vector<int> modes;
    flow.core.AddModeSwitchHandler([&](ModeSwitch change) { modes.push_back(change.mode); });
    EXPECT_TRUE(std::filesystem::exists(flow.SettingsPath())) << "a first run writes the defaults";

    flow.Frame();
    ASSERT_EQ(flow.core.GetMode(), ModeLaunch);
    EXPECT_EQ(LastMusic(flow), "berserk_mode");
    flow.WaitUncovered();

    flow.Choose("LanguageItem");
    ASSERT_EQ(flow.menu.GetOpenPage()->id, "LanguageItem");
    flow.Choose("lang_0");
    EXPECT_EQ(flow.settings.common.language, "rus");
    EXPECT_EQ(CurrentLanguage(), 0u);
    EXPECT_TRUE(flow.menu.IsCurrentPage("LaunchMenu"));
    flow.Choose("LanguageItem");
    flow.Choose("lang_1");
    EXPECT_EQ(flow.settings.common.language, "eng");
    EXPECT_GE(flow.renderer.fontReloads, 2);

    flow.Choose("GoItem");
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeLoading; }));
    EXPECT_EQ(LastMusic(flow), "loading");
    EXPECT_EQ(flow.settings.audio.musicVol, 1.0f) << "leaving the launch screen restores the music";

    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeWelcome; }));
    EXPECT_EQ(flow.core.GetLoadingProgress(), 100.0f);
    EXPECT_EQ(std::count(flow.renderer.log.begin(), flow.renderer.log.end(), "renderer task"), 2);
    EXPECT_EQ(LastMusic(flow), "eggmans");
    EXPECT_TRUE(flow.dialogues.IsActive()) << "the welcome dialogue runs";

    ASSERT_TRUE(AdvanceToBackground(flow));
    flow.Frame();
    EXPECT_TRUE(flow.menu.IsCurrentPage("WelcomeMenu"));
    flow.Type(u"Anna");
    flow.Key(Keys::Backspace);
    EXPECT_EQ(flow.menu.GetValues("LoginItem").front(), "Ann");
    flow.WaitUncovered();
    flow.Key(Keys::Enter);
    ASSERT_EQ(flow.core.GetMode(), ModeMainMenu);
    EXPECT_EQ(flow.settings.login, "Ann");
    EXPECT_EQ(LastMusic(flow), "menu");
    EXPECT_EQ(CurrentLevelKey(flow), "demo");

    StartSingleLevel(flow, 1);
    EXPECT_EQ(CurrentLevelKey(flow), "level1");
    EXPECT_EQ(LastMusic(flow), "level_calm");
    ASSERT_TRUE(PlayToWin(flow, Game::Testing::ChaseNearest({Game::GREENAPHID})));
    GoOnAfterWin(flow, "level2");
    ASSERT_TRUE(PlayToWin(flow, Game::Testing::ChaseNearest({})));
    GoOnAfterWin(flow, "level3");
    ASSERT_TRUE(PlayToWin(flow, Game::Testing::ChaseNearest({Game::GREENWORMHEAD})));
    EXPECT_TRUE(flow.settings.mapStatistics.contains("level-1"));
    EXPECT_TRUE(flow.settings.mapStatistics.contains("level-2"));

    flow.Key(Keys::Space);
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeCredits; }));
    EXPECT_EQ(LastMusic(flow), "eda");
    EXPECT_EQ(CurrentLevelKey(flow), "demo");
    for (int frame = 0; frame < 100; ++frame)
        flow.Frame();
    EXPECT_EQ(flow.core.GetMode(), ModeCredits) << "the credits run on";
    EXPECT_TRUE(flow.dialogues.IsActive());

    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeMainMenu; }));
    EXPECT_FALSE(flow.dialogues.HasDialogue("level3_start")) << "the last level's dialogues are gone";
    EXPECT_TRUE(flow.dialogues.HasDialogue("credits"));

    flow.WaitUncovered();
    flow.Key(Keys::Escape);
    EXPECT_TRUE(flow.menu.IsCurrentPage("ExitMenu"));
    flow.Choose("ExitConfirmMenu");
    EXPECT_TRUE(flow.window.closed);

    ASSERT_TRUE(flow.settings.Save(flow.files, flow.SettingsPath()));
    EXPECT_NE(ReadText(flow.SettingsPath()).find("login=\"Ann\""), std::string::npos);

    std::vector<int> expected = {ModeLaunch, ModeLoading, ModeWelcome, ModeMainMenu, ModeLevelIntro, ModeGame};
    ASSERT_GE(modes.size(), expected.size());
    EXPECT_EQ(std::vector<int>(modes.begin(), modes.begin() + std::ptrdiff_t(expected.size())), expected);
    EXPECT_EQ(modes.back(), ModeMainMenu);
}

// A later run goes straight to loading and the main menu; a failed level that may be replayed
// starts again on a fresh box.
TEST(CoreFlow, LostLevelIsRetried)
{
    FlowHarness flow("Bob");
    flow.Frame();
    EXPECT_EQ(flow.core.GetMode(), ModeLoading);
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeMainMenu; }));

    StartSingleLevel(flow, 1);
    int boxes = flow.renderer.boxesShown;
    flow.renderer.tutorial.shown = true;
    flow.engine.Fail();
    ASSERT_TRUE(flow.renderer.failed);
    flow.music.played.clear();
    flow.Key(Keys::Space);
    EXPECT_TRUE(flow.engine.IsPaused());
    ASSERT_TRUE(flow.RunUntil([&] { return flow.fader.IsUncovered(); }));
    EXPECT_EQ(flow.core.GetMode(), ModeGame);
    EXPECT_EQ(CurrentLevelKey(flow), "level1");
    EXPECT_GT(flow.renderer.boxesShown, boxes) << "the level's box is loaded again";
    EXPECT_FALSE(flow.renderer.failed);
    EXPECT_FALSE(flow.renderer.tutorial.shown);
    EXPECT_EQ(flow.music.played, std::vector<std::string>{"level_calm"});
    EXPECT_FALSE(flow.settings.mapStatistics.contains("level-1"));
}

// A level whose next key names no level is played again rather than leaving for nowhere; so is a
// lost one whose loss key is "credits" (no level of that name).
TEST(CoreFlow, UnknownNextLevelRetries)
{
    FlowHarness flow("Bob");
    ASSERT_TRUE(flow.RunUntil([&] { return flow.core.GetMode() == ModeMainMenu; }));
    StartSingleLevel(flow, 1);
    LevelInfo& level1 = *flow.levels.Find("level1");

    level1.nextLevelKey = "nowhere";
    flow.engine.Win();
    flow.Key(Keys::Space);
    ASSERT_TRUE(flow.RunUntil([&] { return flow.fader.IsUncovered(); }));
    EXPECT_EQ(flow.core.GetMode(), ModeGame);
    EXPECT_EQ(CurrentLevelKey(flow), "level1");

    level1.nextLevelKeyOnLoss = "credits";
    flow.renderer.failed = true;
    flow.core.FinishLevel();
    EXPECT_EQ(flow.core.GetMode(), ModeGame);
    EXPECT_EQ(CurrentLevelKey(flow), "level1");
}

} // namespace Vermora::Virevoru::Testing
