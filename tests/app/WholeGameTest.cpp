#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

// The whole game as a player meets it: the built program in a game folder of its own, driven through
// its window with real key presses and clicks, watched through screenshots and its log. Screenshots and
// each run's log go to whole-game/ in the build folder.
namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

const std::string ShotFolder = VERMORA_BINARY_DIR "/whole-game";

class WholeGame : public testing::Test
{
protected:
    std::unique_ptr<GameSession> Start(const std::string& shotPrefix)
    {
        return std::make_unique<GameSession>(folder, ShotFolder, shotPrefix);
    }

    // The program ended through its own exit, cleanly, and its log names no error.
    static void ExpectCleanEnd(GameSession& game, const std::optional<ProgramEnd>& end)
    {
        ASSERT_TRUE(end) << "the program still runs";
        EXPECT_TRUE(end->exited && end->code == 0) << (end->exited ? "exit " : "signal ") << end->code;
        std::string log = game.LogOfThisRun();
        EXPECT_NE(log.find("Saving of user settings"), std::string::npos) << log;
        EXPECT_NE(log.find("Global objects removing"), std::string::npos) << log;
        std::vector<std::string> errors = ErrorLines(log);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void SteerAndSee(GameSession& game, const std::string& name)
    {
        ASSERT_TRUE(WaitForPicture(game, name));
        Screenshot before = game.Window().Shoot();
        Steer(game);
        Screenshot after = game.ShootAs(name + "-steered");
        EXPECT_GT(after.ShareDifferentFrom(before, after.Whole(), 8), 0.005) << name << ": the picture stood still";
    }

    GameFolder folder{VERMORA_BINARY_DIR};
};

// First run: the launch page (another language, then Go!), the loading screen and the welcome with the
// demo level behind it; its dialogue moves on with a click and a key. A run that ends before a name is
// given keeps the default settings file, without a name.
TEST_F(WholeGame, FirstRunChoosesALanguageAndMeetsTheWelcome)
{
    std::unique_ptr<GameSession> game = Start("first-run");
    ASSERT_TRUE(game->HasWindow());
    EXPECT_EQ(game->Window().GetTitle().rfind("Vermora ", 0), 0u) << game->Window().GetTitle();
    ASSERT_TRUE(game->WaitForLog("Sounds for screen resources loading", StateWait));
    ASSERT_TRUE(WaitForPicture(*game, "launch"));
    Screenshot launch = game->Window().Shoot();

    // The language item comes first; the languages list Russian before English.
    game->Window().TapKey("Left");
    EXPECT_TRUE(game->WaitForLog("Fonts/rus/", StateWait));
    game->ShootAs("language");
    ChooseItem(*game, 4);
    ASSERT_TRUE(game->WaitForLog("Level set loading", StateWait));
    EXPECT_TRUE(WaitForPicture(*game, "loading"));

    ASSERT_TRUE(game->WaitForLog("First run, entering player name typing mode...", StateWait));
    Screenshot welcome;
    EXPECT_TRUE(game->WaitForScreen([&](const Screenshot& shot)
                                    { return IsDrawn(shot) && shot.ShareDifferentFrom(launch, shot.Whole(), 16) > 0.5; },
                                    StateWait, welcome));
    game->ShootAs("welcome");
    game->Window().Click(512, 325);
    Settle(1000ms);
    game->Window().TapKey("space");
    Settle(1000ms);
    game->Window().Type("tester");
    game->Window().TapKey("Return");
    Settle(500ms);
    game->ShootAs("welcome-name");

    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
    std::string settings = folder.Read("Settings.xml");
    EXPECT_NE(settings.find("<user login=\"\">"), std::string::npos) << settings;
}

// A returning player goes from the main menu to level 1, steers, wins it, retries it from the pause menu,
// goes back to the main menu, watches the credits and quits through the exit page. The settings file then
// keeps the name, and a second start reads it and goes straight to the main menu.
TEST_F(WholeGame, ReturningPlayerPlaysLevelOneRetriesSeesTheCreditsAndQuits)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    {
        std::unique_ptr<GameSession> game = Start("play");
        ASSERT_TRUE(ReachMainMenu(*game));
        EXPECT_EQ(game->LogOfThisRun().find("First run"), std::string::npos);
        ASSERT_TRUE(StartLevelOne(*game));
        SteerAndSee(*game, "level1");
        game->Window().TapKey("F11");
        Settle(500ms);
        game->ShootAs("level1-won");

        // The pause menu's second item starts the level again.
        game->Window().TapKey("Escape");
        Settle(500ms);
        game->ShootAs("pause-menu");
        ChooseItem(*game, 1);
        for (int wait = 0; wait < 900 && CountInLog(*game, "Loading box 'Levels/level1.xml'") < 2; ++wait)
            Settle(100ms);
        EXPECT_EQ(CountInLog(*game, "Loading box 'Levels/level1.xml'"), 2u);
        SteerAndSee(*game, "level1-retried");

        // The pause menu's last item: back to the main menu, which loads the demo level again.
        game->Window().TapKey("Escape");
        Settle(500ms);
        ChooseItem(*game, 3);
        for (int wait = 0; wait < 900 && CountInLog(*game, "Loading box 'Levels/demo.xml'") < 2; ++wait)
            Settle(100ms);
        ASSERT_EQ(CountInLog(*game, "Loading box 'Levels/demo.xml'"), 2u);
        EXPECT_TRUE(WaitForPicture(*game, "main-menu-again"));

        // Authors: the credits play over the demo level; Escape ends them.
        ChooseItem(*game, 4);
        EXPECT_TRUE(game->WaitForLog("'Music/eda.mp3'", StateWait));
        EXPECT_TRUE(WaitForPicture(*game, "credits"));
        size_t menuMusic = CountInLog(*game, "'Music/menu.mp3'");
        game->Window().TapKey("Escape");
        for (int wait = 0; wait < 900 && CountInLog(*game, "'Music/menu.mp3'") == menuMusic; ++wait)
            Settle(100ms);
        EXPECT_GT(CountInLog(*game, "'Music/menu.mp3'"), menuMusic) << "the credits did not end";
        Settle(1000ms);

        // Main menu: Escape opens the exit page, whose first item quits.
        game->Window().TapKey("Escape");
        Settle(500ms);
        game->ShootAs("exit-page");
        game->Window().TapKey("Return");
        ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Process().WaitForEnd(StateWait)));
    }
    std::string settings = folder.Read("Settings.xml");
    EXPECT_NE(settings.find("<user login=\"Tester\">"), std::string::npos) << settings;

    std::unique_ptr<GameSession> second = Start("second-start");
    ASSERT_TRUE(ReachMainMenu(*second));
    EXPECT_EQ(second->LogOfThisRun().find("First run"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*second, second->Quit(StateWait)));
    EXPECT_NE(folder.Read("Settings.xml").find("<user login=\"Tester\">"), std::string::npos);
}

// The editor: level 1 opened from the main menu's editor page, a creature placed, saved into the game
// folder, left through the editor menu, and the saved level then played.
TEST_F(WholeGame, EditorSavesALevelThatIsThenPlayed)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("editor");
    ASSERT_TRUE(ReachMainMenu(*game));
    ChooseItem(*game, 3);
    Settle(300ms);
    ChooseItem(*game, 0);
    ASSERT_TRUE(game->WaitForLog("Loading box 'Levels/level1.xml'", StateWait));
    ASSERT_TRUE(game->WaitForLog("'Music/eggmans.mp3'", StateWait));
    ASSERT_TRUE(WaitForPicture(*game, "editor"));

    game->Window().TapKey("F2");
    game->Window().Click(400, 300);
    game->ShootAs("editor-placed");
    game->Window().TapKey("F6");
    std::filesystem::path saved = folder.GetRoot() / "Levels" / "level1.xml";
    for (int wait = 0; wait < 900 && !std::filesystem::exists(saved); ++wait)
        Settle(100ms);
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_NE(folder.Read("Levels/level1.xml").find("<map"), std::string::npos);

    // The editor menu's third item leaves without saving again: back to the main menu.
    game->Window().TapKey("Escape");
    Settle(500ms);
    game->ShootAs("editor-menu");
    ChooseItem(*game, 2);
    for (int wait = 0; wait < 900 && CountInLog(*game, "Loading box 'Levels/demo.xml'") < 2; ++wait)
        Settle(100ms);
    ASSERT_EQ(CountInLog(*game, "Loading box 'Levels/demo.xml'"), 2u);
    ASSERT_TRUE(StartLevelOne(*game));
    SteerAndSee(*game, "saved-level1");

    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}
} // namespace
