#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

// At 1024 x 650 (screen class 0): the huge title across the top and the items from the middle down.
constexpr Region Title{300, 100, 420, 75};
constexpr Region FirstItem{512, 225, 88, 25};
constexpr Region ProgressLine{700, 15, 310, 45};
constexpr Region LaunchItems{250, 240, 500, 220};
constexpr Region BriefingBalloon{380, 160, 240, 100};
// The mouse in the third controls badge, below the progress line.
constexpr Region MouseBadge{730, 60, 38, 50};

// White: every channel at 200 or more.
constexpr int White = 199;

bool ShowsMainMenu(const Screenshot& shot)
{
    return shot.GetWidth() == 1024 && shot.ShareWhiterThan(Title, White) > 0.2 &&
           shot.ShareWhiterThan(FirstItem, White) > 0.1;
}

// The game program in a game folder of its own, with a saved player in the given language (none: a first
// run), on an X server of its own; its pictures are written as "MainMenu-<name>.png" into the build folder.
class MainMenu : public testing::Test
{
protected:
    std::unique_ptr<GameSession> Start(const std::string& language)
    {
        if (!language.empty())
            std::ofstream(folder.GetRoot() / "Settings.xml") << "<user login=\"Tester\"><common-preferences><language>"
                                                             << language << "</language></common-preferences></user>";
        return std::make_unique<GameSession>(folder, VERMORA_BINARY_DIR, "MainMenu");
    }

    static Screenshot MainMenuOf(GameSession& game)
    {
        EXPECT_TRUE(game.HasWindow());
        EXPECT_TRUE(game.WaitForLog("Menu level creating", StateWait)) << game.LogOfThisRun();
        Screenshot shot;
        EXPECT_TRUE(game.WaitForScreen(ShowsMainMenu, StateWait, shot)) << game.LogOfThisRun();
        return shot;
    }

    // Each test ends the program with a quit request, after which it must have shut down cleanly (in a
    // sanitizer build: without an error or a leak).
    static void ExpectCleanQuit(GameSession& game)
    {
        std::optional<ProgramEnd> end = game.Quit(StateWait);
        ASSERT_TRUE(end) << "the program still runs";
        EXPECT_TRUE(end->exited && end->code == 0) << (end->exited ? "exit " : "signal ") << end->code;
    }

    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
};

// The program loads and shows the main menu in real fonts: the title and the first item in white. In Russian
// the items read otherwise.
TEST_F(MainMenu, IsDrawnInEitherLanguage)
{
    Screenshot english, russian;
    {
        std::unique_ptr<GameSession> game = Start("eng");
        english = MainMenuOf(*game);
        game->ShootAs("eng");
        ExpectCleanQuit(*game);
    }
    {
        std::unique_ptr<GameSession> game = Start("rus");
        russian = MainMenuOf(*game);
        game->ShootAs("rus");
        ExpectCleanQuit(*game);
    }
    ASSERT_EQ(english.GetWidth(), russian.GetWidth());
    ASSERT_EQ(english.GetHeight(), russian.GetHeight());
    int differing = 0;
    for (int y = FirstItem.y; y < FirstItem.y + FirstItem.height; ++y)
        for (int x = FirstItem.x; x < FirstItem.x + FirstItem.width; ++x)
            differing += ((english.At(x, y) >> 16 & 0xFF) > White) != ((russian.At(x, y) >> 16 & 0xFF) > White);
    EXPECT_GT(differing, 100) << "the first item's text differs between the languages";
}

// A first run: the launch menu over the launch screen, worked with the keyboard down to "Go!"; after loading,
// the welcome dialogue asks for the name, which is typed and confirmed; then the main menu shows.
TEST_F(MainMenu, IsReachedOnAFirstRunThroughTheLaunchMenuAndTheWelcome)
{
    std::unique_ptr<GameSession> game = Start("");
    ASSERT_TRUE(game->HasWindow());
    ASSERT_TRUE(game->WaitForLog("Sounds for screen resources loading", StateWait)) << game->LogOfThisRun();
    Screenshot shot;
    EXPECT_TRUE(game->WaitForScreen(
        [](const Screenshot& seen) { return seen.ShareWhiterThan(LaunchItems, White) > 0.04; }, StateWait, shot))
        << "the launch menu's items";
    game->ShootAs("launch");
    for (int item = 0; item < 4; ++item)
        game->Window().TapKey("Down");
    game->Window().TapKey("Return");
    ASSERT_TRUE(game->WaitForLog("First run, entering player name typing mode...", StateWait)) << game->LogOfThisRun();
    Settle(1s);
    for (int replica = 0; replica < 3; ++replica)
    {
        game->Window().TapKey("space");
        Settle(500ms);
    }
    game->ShootAs("welcome");
    game->Window().Type("test");
    game->Window().TapKey("Return");
    EXPECT_TRUE(game->WaitForScreen(ShowsMainMenu, StateWait, shot)) << game->LogOfThisRun();
    game->ShootAs("first-run");
    ExpectCleanQuit(*game);
}

// Clicking the first item opens the level choice; Enter starts level 1, the briefing's three replicas are
// confirmed with Space, and the game shows the HUD's progress line at the top right.
TEST_F(MainMenu, PlaysLevelOneWithTheHud)
{
    std::unique_ptr<GameSession> game = Start("eng");
    MainMenuOf(*game);
    game->Window().Click(FirstItem.x + 20, FirstItem.y + FirstItem.height / 2);
    game->Window().TapKey("Return");
    ASSERT_TRUE(WaitForCount(*game, "Loading box 'Levels/level1.xml'", 1)) << game->LogOfThisRun();
    Screenshot shot;
    ASSERT_TRUE(game->WaitForScreen(
        [](const Screenshot& seen) { return seen.ShareWhiterThan(BriefingBalloon, White) > 0.3; }, StateWait, shot))
        << "the briefing's first balloon";
    game->ShootAs("level1-briefing");
    for (int replica = 0; replica < 3; ++replica)
    {
        game->Window().TapKey("space");
        Settle(800ms);
    }
    EXPECT_TRUE(game->WaitForScreen(
        [](const Screenshot& seen) { return seen.ShareWhiterThan(ProgressLine, White) > 0.15; }, StateWait, shot));
    game->ShootAs("level1-hud");
    // The starting dialogue's first lesson shows in play once the level's notice has faded: the device
    // badges at the top, the mouse's body white in the third one.
    EXPECT_TRUE(game->WaitForScreen(
        [](const Screenshot& seen) { return seen.ShareWhiterThan(MouseBadge, White) > 0.25; }, StateWait, shot))
        << "the controls lesson in play";
    game->ShootAs("level1-lesson");
    ExpectCleanQuit(*game);
}
} // namespace
