#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
};

// The main menu's last item, "Exit", and the end of its long third item, "Level editor", show white where the
// page rows begin a third down the window.
bool MainMenuShown(const Screenshot& shot)
{
    const Region exitRow{shot.GetWidth() / 2, shot.GetHeight() / 3 + 140, 80, 24};
    const Region editorRowEnd{shot.GetWidth() / 2 + 110, shot.GetHeight() / 3 + 72, 90, 24};
    return shot.ShareWhiterThan(exitRow, 200) > 0.1 && shot.ShareWhiterThan(editorRowEnd, 200) > 0.1;
}

// A page below the main menu names itself on a white plate under the game's title (at the smallest size).
bool PageHeaderShown(const Screenshot& shot)
{
    return shot.ShareWhiterThan({260, 172, 280, 16}, 200) > 0.3;
}

// First run: the launch page (another language, then Go!), the loading screen, the welcome with the demo
// level behind it, where the name is typed; the main menu, then every level in turn, each won with the
// game's win key, to the credits and back to the main menu, and out through the exit page. The settings
// file then holds the name and the language, and a second start reads them.
TEST_F(WholeGame, FirstRunPlaysEveryLevelToTheCreditsAndExits)
{
    {
        std::unique_ptr<GameSession> game = Start("first-run");
        ASSERT_TRUE(game->HasWindow());
        EXPECT_EQ(game->Window().GetTitle().rfind("Vermora ", 0), 0u) << game->Window().GetTitle();
        ASSERT_TRUE(game->WaitForLog("Sounds for screen resources loading", StateWait));
        Screenshot launch;
        ASSERT_TRUE(game->WaitForScreen(LaunchPageShown, StateWait, launch));
        game->ShootAs("launch");

        // The language item comes first; the languages list Russian before English.
        game->Window().TapKey("Left");
        const Region languageValue{500, 160, 260, 45};
        Screenshot language;
        EXPECT_TRUE(game->WaitForScreen([&](const Screenshot& shot)
                                        { return shot.ShareDifferentFrom(launch, languageValue, 32) > 0.02; },
                                        StateWait, language));
        game->ShootAs("language");
        ChooseItem(*game, 4);
        ASSERT_TRUE(game->WaitForLog("Level set loading", StateWait));
        EXPECT_TRUE(WaitForPicture(*game, "loading"));

        ASSERT_TRUE(game->WaitForLog("First run, entering player name typing mode...", StateWait));
        Screenshot welcome;
        EXPECT_TRUE(
            game->WaitForScreen([&](const Screenshot& shot)
                                { return IsDrawn(shot) && shot.ShareDifferentFrom(launch, shot.Whole(), 16) > 0.5; },
                                StateWait, welcome));
        game->ShootAs("welcome");
        // The welcome dialogue moves on with a click and a key, then asks for the name.
        size_t menuMusic = CountInLog(*game, "'Music/menu.mp3'");
        game->Window().Click(512, 325);
        Settle(1500ms);
        game->Window().TapKey("space");
        Settle(1500ms);
        // Keys typed before the page asking for the name is up are not text yet: wait for its hint in the
        // lower left corner.
        Screenshot asks;
        ASSERT_TRUE(game->WaitForScreen(
            [](const Screenshot& shot) {
                return shot.ShareWhiterThan({8, 622, 200, 18}, 200) > 0.03;
            },
            StateWait, asks))
            << "the welcome did not ask for the name";
        game->ShootAs("welcome-asks");
        // Typed with spaces around it, kept without them.
        game->Window().TapKey("space");
        game->Window().Type("tester");
        game->Window().TapKey("space");
        game->ShootAs("welcome-name");
        game->Window().TapKey("Return");
        ASSERT_TRUE(WaitForCount(*game, "'Music/menu.mp3'", menuMusic + 1)) << "no main menu after the name";
        EXPECT_TRUE(WaitForPicture(*game, "main-menu"));

        ASSERT_TRUE(StartLevelOne(*game));
        SteerAndSee(*game, "level1");
        ASSERT_TRUE(WinAndGoOn(*game, "Loading box 'Levels/level2.xml'"));
        // The briefing shows once the fader uncovers it.
        EXPECT_TRUE(WaitForPicture(*game, "level2-briefing"));
        ASSERT_TRUE(PassBriefing(*game, "'Music/level_calm.mp3'", CountInLog(*game, "'Music/level_calm.mp3'")));
        SteerAndSee(*game, "level2");
        ASSERT_TRUE(WinAndGoOn(*game, "Loading box 'Levels/level3.xml'"));
        ASSERT_TRUE(PassBriefing(*game, "'Music/level_tense.mp3'", 0));
        SteerAndSee(*game, "level3");
        ASSERT_TRUE(WinAndGoOn(*game, "'Music/eda.mp3'"));
        EXPECT_TRUE(WaitForPicture(*game, "credits"));

        // The credits end on Escape, back to the main menu; there Escape opens the exit page, which starts on
        // No: its first item, Yes, quits.
        menuMusic = CountInLog(*game, "'Music/menu.mp3'");
        game->Window().TapKey("Escape");
        EXPECT_TRUE(WaitForCount(*game, "'Music/menu.mp3'", menuMusic + 1)) << "the credits did not end";
        Settle(1500ms);
        game->ShootAs("main-menu-after-credits");
        Screenshot exitPage;
        for (int press = 0; press < 3 && !PageHeaderShown(exitPage); ++press)
        {
            game->Window().TapKey("Escape");
            game->WaitForScreen(PageHeaderShown, std::chrono::seconds(5), exitPage);
        }
        game->ShootAs("exit-page");
        game->Window().TapKey("Up");
        game->Window().TapKey("Return");
        ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Process().WaitForEnd(StateWait)));
    }
    std::string settings = folder.Read("Settings.xml");
    EXPECT_NE(settings.find("<user login=\"tester\">"), std::string::npos) << settings;
    EXPECT_NE(settings.find(">rus<"), std::string::npos) << settings;

    // A second start knows the player and the language: no launch page, Russian fonts, the main menu.
    std::unique_ptr<GameSession> second = Start("second-start");
    ASSERT_TRUE(ReachMainMenu(*second));
    std::string log = second->LogOfThisRun();
    EXPECT_EQ(log.find("First run"), std::string::npos);
    EXPECT_EQ(log.find("Menus/LaunchMenu.xml"), std::string::npos);
    EXPECT_NE(log.find("'Fonts/rus/"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*second, second->Quit(StateWait)));
}

// A returning player goes from the main menu to level 1, steers, retries it from the pause menu and goes
// back to the main menu from the pause menu.
TEST_F(WholeGame, ReturningPlayerRetriesLevelOneFromThePauseMenu)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("retry");
    ASSERT_TRUE(ReachMainMenu(*game));
    EXPECT_EQ(game->LogOfThisRun().find("First run"), std::string::npos);
    ASSERT_TRUE(StartLevelOne(*game));
    SteerAndSee(*game, "level1");

    // The pause menu's second item starts the level again.
    game->Window().TapKey("Escape");
    Settle(1000ms);
    game->ShootAs("pause-menu");
    ChooseItem(*game, 1);
    EXPECT_TRUE(WaitForCount(*game, "Loading box 'Levels/level1.xml'", 2));
    SteerAndSee(*game, "level1-retried");

    // The pause menu's last item: back to the main menu, which loads the demo level again.
    game->Window().TapKey("Escape");
    Settle(1000ms);
    ChooseItem(*game, 3);
    ASSERT_TRUE(WaitForCount(*game, "Loading box 'Levels/demo.xml'", 2));
    EXPECT_TRUE(WaitForPicture(*game, "main-menu-again"));
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

// In level 1, with a computer-driven rival worm on a route beside the player (whose route and aims switch 6
// shows) and the world frozen by its debug key, each debug key shows its view and takes it away again: the
// HUD's performance lines (grave), the worm statistics and the debug views (1 to 8).
TEST_F(WholeGame, DebugKeysShowTheirViews)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::ifstream shipped(VERMORA_SOURCE_DIR "/data/Levels/level1.xml", std::ios::binary);
    std::string level{std::istreambuf_iterator<char>(shipped), {}};
    const size_t firstAphid = level.find("<object kind=\"aphid\"");
    ASSERT_NE(firstAphid, std::string::npos);
    level.insert(firstAphid, "<object kind=\"red-worm\" x=\"1500\" y=\"1150\" direction=\"3.1\" size=\"0.175\" "
                             "name=\"rival\" length=\"6\" eating=\"no-worms\" targeting=\"no-worms\"><path>"
                             "<point x=\"1500\" y=\"1150\"/><point x=\"1560\" y=\"1150\"/></path><route>"
                             "<point x=\"1400\" y=\"1150\"/><point x=\"1600\" y=\"1250\"/></route></object>\n");
    std::filesystem::create_directories(folder.GetRoot() / "Levels");
    std::ofstream(folder.GetRoot() / "Levels" / "level1.xml", std::ios::binary) << level;

    std::unique_ptr<GameSession> game = Start("debug");
    ASSERT_TRUE(ReachMainMenu(*game));
    ASSERT_TRUE(StartLevelOne(*game));
    ASSERT_TRUE(WaitForPicture(*game, "level1"));
    game->Window().TapKey("0");
    // Frozen once the starting dialogue's lessons are over too: longer than its longest pause without a change.
    Screenshot previous = game->Window().Shoot(), frozen;
    auto lastChange = std::chrono::steady_clock::now();
    EXPECT_TRUE(game->WaitForScreen(
        [&](const Screenshot& shot)
        {
            const auto now = std::chrono::steady_clock::now();
            if (std::exchange(previous, shot).ShareDifferentFrom(shot, shot.Whole(), 24) != 0)
                lastChange = now;
            return now - lastChange >= 7s;
        },
        StateWait, frozen))
        << "the world did not freeze";
    // Pixels of two shots that differ; the smallest view, switch 9's centre marker, covers some forty.
    auto differing = [](const Screenshot& a, const Screenshot& b)
    { return a.ShareDifferentFrom(b, a.Whole(), 24) * a.GetWidth() * a.GetHeight(); };
    // Waits (a slow build draws few frames a second) for a picture other than the given one.
    auto nextPicture = [&](const Screenshot& from)
    {
        Screenshot shot;
        game->WaitForScreen([&](const Screenshot& now) { return differing(now, from) > 20; }, 10s, shot);
        return shot;
    };
    for (const char* key : {"grave", "1", "2", "3", "4", "5", "6", "7", "8"})
    {
        const Screenshot off = game->Window().Shoot();
        game->Window().TapKey(key);
        const Screenshot on = nextPicture(off);
        if (!on.IsEmpty())
            on.Save(ShotFolder + "/debug-debug-" + key + ".png");
        game->Window().TapKey(key);
        const Screenshot offAgain = nextPicture(on);
        const double unchanged = differing(off, offAgain);
        EXPECT_GT(differing(on, off), 4 * unchanged + 20) << key << ": no view shown";
        EXPECT_GT(differing(on, offAgain), 4 * unchanged + 20) << key << ": the view stayed";
    }
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

// An attribute of an object's opening tag; empty when the tag lacks it.
std::string AttributeIn(const std::string& tag, const std::string& attribute)
{
    const std::string opening = " " + attribute + "=\"";
    size_t at = tag.find(opening);
    if (at == std::string::npos)
        return "";
    at += opening.size();
    return tag.substr(at, tag.find('"', at) - at);
}

// Each object of a level file as its kind and place, "kind x y", in file order. (The worm's size is left
// out: the editor writes the one its length gives.)
std::vector<std::string> ObjectPlaces(const std::string& level)
{
    std::vector<std::string> places;
    for (size_t at = level.find("<object "); at != std::string::npos; at = level.find("<object ", at + 1))
    {
        const std::string tag = level.substr(at, level.find('>', at) - at);
        places.push_back(AttributeIn(tag, "kind") + " " + AttributeIn(tag, "x") + " " + AttributeIn(tag, "y"));
    }
    return places;
}

// How many of the region's pixels are an aphid's green, which neither the brown ground nor the black worm
// shows; the aphid keeps it under the glass a level starts with.
int AphidGreenPixels(const Screenshot& shot, const Region& region)
{
    int green = 0;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x)
        {
            const int red = int(shot.At(x, y) >> 16 & 0xFF);
            const int middle = int(shot.At(x, y) >> 8 & 0xFF);
            const int blue = int(shot.At(x, y) & 0xFF);
            green += middle > red + 16 && middle > blue + 16 ? 1 : 0;
        }
    return green;
}

// The editor: level 1 opened from the main menu's editor page, a green aphid placed with the mouse, saved
// into the game folder with the save key, left through the editor menu, and the saved level then played:
// the file holds the aphid where it was placed, and the played level shows it there.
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
    // With the mouse: the tool list, its creature tool, the palette's first creature (the green aphid),
    // then a spot of the level's ground, where it is placed. The editor opens on the player's worm, its
    // head (1200, 960 in the level) at the middle of the window.
    const std::pair<int, int> spot{700, 460};
    const std::pair<int, int> clicks[] = {{40, 39}, {40, 209}, {179, 39}, spot};
    for (const auto& [x, y] : clicks)
    {
        game->Window().Click(x, y);
        Settle(500ms);
    }
    game->ShootAs("placed");

    game->Window().TapKey("F6");
    std::filesystem::path saved = folder.GetRoot() / "Levels" / "level1.xml";
    for (int wait = 0; wait < 900 && !std::filesystem::exists(saved); ++wait)
        Settle(100ms);
    ASSERT_TRUE(std::filesystem::exists(saved));
    // The saved level keeps every object of the data set's, and adds the placed aphid in the direction of
    // the spot from the worm's head.
    std::ifstream shipped(VERMORA_SOURCE_DIR "/data/Levels/level1.xml", std::ios::binary);
    std::vector<std::string> added = ObjectPlaces(folder.Read("Levels/level1.xml"));
    for (const std::string& place : ObjectPlaces(std::string{std::istreambuf_iterator<char>(shipped), {}}))
    {
        auto kept = std::find(added.begin(), added.end(), place);
        ASSERT_NE(kept, added.end()) << "lost: " << place;
        added.erase(kept);
    }
    ASSERT_EQ(added.size(), 1u);
    std::istringstream aphid(added[0]);
    std::string kind;
    double x = 0;
    double y = 0;
    aphid >> kind >> x >> y;
    EXPECT_EQ(kind, "aphid") << added[0];
    EXPECT_GT(x, 1200) << added[0];
    EXPECT_NEAR((y - 960) / (x - 1200), double(spot.second - 325) / double(spot.first - 512), 0.02) << added[0];

    // The editor menu's third item leaves without saving again: back to the main menu.
    game->Window().TapKey("Escape");
    Settle(500ms);
    game->ShootAs("editor-menu");
    ChooseItem(*game, 2);
    for (int wait = 0; wait < 900 && CountInLog(*game, "Loading box 'Levels/demo.xml'") < 2; ++wait)
        Settle(100ms);
    ASSERT_EQ(CountInLog(*game, "Loading box 'Levels/demo.xml'"), 2u);
    ASSERT_TRUE(WaitForPicture(*game, "main-menu"));
    ASSERT_TRUE(StartLevelOne(*game));
    // Play opens on the worm's head as the editor did, so the aphid shows at the spot from the start, near
    // it once it has crawled a little; level 1's own aphids start out of sight, the nearest some 17 s of
    // play from that region.
    const Region aroundSpot{spot.first - 60, spot.second - 60, 120, 90};
    Screenshot seen;
    EXPECT_TRUE(game->WaitForScreen([&](const Screenshot& shot) { return AphidGreenPixels(shot, aroundSpot) >= 20; },
                                    10s, seen))
        << "the placed aphid is not in the played level";
    if (!seen.IsEmpty())
        seen.Save(ShotFolder + "/editor-saved-level1-aphid.png");
    SteerAndSee(*game, "saved-level1");

    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

void ToggleFullScreen(GameSession& game)
{
    game.Window().PressKey("Alt_L");
    game.Window().TapKey("Return");
    game.Window().ReleaseKey("Alt_L");
    Settle(1500ms);
}

// The window as a player handles it: Alt+Enter switches to full screen and back and does nothing else (the
// main menu's item stays unchosen), and the window comes back with its frame, its resizing, its smallest
// size, its size and its place. At that smallest size the main menu, the settings and the levels page fit,
// title included. The exit page asks its question and starts on No; "Authors" shows the credits.
TEST_F(WholeGame, WindowComesBackFromFullScreenAndEveryMenuFitsItsSmallestSize)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("window");
    ASSERT_TRUE(ReachMainMenu(*game));
    Settle(1000ms);
    const WindowFrame before = game->Window().ReadFrame();
    EXPECT_TRUE(before.decorated);
    EXPECT_TRUE(before.resizable);
    EXPECT_EQ(before.minimumWidth, 800);
    EXPECT_EQ(before.minimumHeight, 600);
    ASSERT_TRUE(MainMenuShown(game->ShootAs("main-menu-windowed")));

    ToggleFullScreen(*game);
    game->ShootAs("full-screen");
    EXPECT_FALSE(game->Window().ReadFrame().decorated) << "full screen has no frame";
    ToggleFullScreen(*game);
    const WindowFrame after = game->Window().ReadFrame();
    EXPECT_TRUE(after.decorated);
    EXPECT_TRUE(after.resizable);
    EXPECT_EQ(after.minimumWidth, before.minimumWidth);
    EXPECT_EQ(after.minimumHeight, before.minimumHeight);
    EXPECT_EQ(std::make_pair(after.width, after.height), std::make_pair(before.width, before.height));
    EXPECT_EQ(std::make_pair(after.x, after.y), std::make_pair(before.x, before.y));
    EXPECT_TRUE(MainMenuShown(game->ShootAs("main-menu-after-full-screen"))) << "Alt+Enter also chose an item";

    // The smallest window: the title and every item of the main menu, the settings, their longest page and
    // the levels page are drawn.
    game->Window().Resize(before.minimumWidth, before.minimumHeight);
    Settle(1500ms);
    Screenshot small = game->ShootAs("main-menu-smallest");
    ASSERT_EQ(small.GetWidth(), 800);
    EXPECT_TRUE(MainMenuShown(small));
    EXPECT_GT(small.ShareWhiterThan({120, 80, 560, 70}, 200), 0.2) << "the title is cut off";
    const std::pair<std::vector<int>, const char*> pages[] = {
        {{2}, "settings-smallest"}, {{2, 1}, "video-smallest"}, {{2, 4, 0}, "keys-smallest"}, {{1}, "levels-smallest"}};
    for (const auto& [items, name] : pages)
    {
        for (int item : items)
        {
            ChooseItem(*game, item);
            Settle(1000ms);
        }
        Screenshot page = game->ShootAs(name);
        EXPECT_TRUE(PageHeaderShown(page) || !MainMenuShown(page)) << name << " did not open";
        for (size_t back = 0; back < items.size(); ++back)
        {
            game->Window().TapKey("Escape");
            Settle(800ms);
        }
    }

    // The exit page: its title above the items, No first: Return goes back to the main menu.
    game->Window().TapKey("Escape");
    Settle(1000ms);
    Screenshot exitPage = game->ShootAs("exit-page");
    EXPECT_TRUE(PageHeaderShown(exitPage)) << "no title on the exit page";
    EXPECT_FALSE(PageHeaderShown(small));
    game->Window().TapKey("Return");
    Settle(1000ms);
    EXPECT_TRUE(MainMenuShown(game->ShootAs("after-no"))) << "No did not go back to the main menu";
    ASSERT_TRUE(game->Process().IsRunning());

    // Authors: the credits over the main menu's level, then back on Escape.
    size_t credits = CountInLog(*game, "'Music/eda.mp3'");
    ChooseItem(*game, 4);
    ASSERT_TRUE(WaitForCount(*game, "'Music/eda.mp3'", credits + 1));
    Settle(2500ms);
    game->ShootAs("authors");
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

// Replaces the first "<name>...</name>" of the settings file's text with the value.
void SetSetting(std::string& settings, const std::string& name, const std::string& value)
{
    size_t start = settings.find("<" + name + ">");
    size_t end = settings.find("</" + name + ">", start);
    ASSERT_NE(end, std::string::npos) << name;
    settings.replace(start, end - start, "<" + name + ">" + value);
}

// The won level's hint names Space, and Space goes on to the next level even when it is bound to a control.
TEST_F(WholeGame, SpaceBoundToAControlStillGoesOnFromAWonLevel)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::string settings = folder.Read("Settings.xml");
    ASSERT_NO_FATAL_FAILURE(SetSetting(settings, "key-5-c", "32"));
    std::ofstream(folder.GetRoot() / "Settings.xml", std::ios::binary) << settings;

    std::unique_ptr<GameSession> game = Start("space-bound");
    ASSERT_TRUE(ReachMainMenu(*game));
    ASSERT_TRUE(StartLevelOne(*game));
    ASSERT_TRUE(WaitForPicture(*game, "level1"));
    size_t levelTwo = CountInLog(*game, "Loading box 'Levels/level2.xml'");
    game->Window().TapKey("F11");
    Settle(2000ms);
    game->ShootAs("won");
    game->Window().TapKey("space");
    EXPECT_TRUE(WaitForCount(*game, "Loading box 'Levels/level2.xml'", levelTwo + 1)) << "Space did not go on";
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

// The share of the region's pixels dark enough to be the black worm (the floor is brown).
double DarkShare(const Screenshot& shot, const Region& region)
{
    return 1.0 - shot.ShareBrighterThan(region, 45);
}

// Level 1 steered with the mouse alone, as a player's mouse moves with the cursor captured: the left button
// holds forward and a steady motion to the right turns the worm round. The mouse takes over from the
// keyboard once it has asked to steer often enough within a second, as a real mouse's stream of motions
// does. The camera keeps the head near the middle: the worm starts lying along the left half of the screen,
// which a worm going straight on still covers, and a turned worm leaves.
TEST_F(WholeGame, MouseAloneSteersLevelOne)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("mouse");
    ASSERT_TRUE(ReachMainMenu(*game));
    ASSERT_TRUE(StartLevelOne(*game));
    Settle(2000ms);
    const Region leftHalf{0, 295, 330, 60};
    Screenshot start = game->ShootAs("level1");
    EXPECT_GT(DarkShare(start, leftHalf), 0.5);

    // A loaded machine runs fewer frames for the same motions: the motion goes on until the worm has turned.
    game->Window().PressButton(1);
    Screenshot turned;
    for (int batch = 0; batch < 20 && (turned.IsEmpty() || DarkShare(turned, leftHalf) >= 0.1); ++batch)
    {
        for (int motion = 0; motion < 100; ++motion)
        {
            game->Window().MoveMouseBy(3, 0);
            Settle(5ms);
        }
        turned = game->Window().Shoot();
    }
    game->Window().ReleaseButton(1);
    game->ShootAs("mouse-steered");
    EXPECT_LT(DarkShare(turned, leftHalf), 0.1) << "the worm did not turn";
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

// The worm's head runs ahead of the screen's middle, where the camera keeps it, only at a jump's speed.
bool HeadFliesAhead(const Screenshot& shot)
{
    return DarkShare(shot, {540, 300, 60, 50}) > 0.3;
}

// Watches the window closely from a jump's release on (level 1's short worm flies for a fraction of a
// second) and keeps the first picture of the flight.
bool SeeFlight(GameSession& game, const std::string& name)
{
    for (int shot = 0; shot < 30; ++shot)
    {
        Screenshot flight = game.Window().Shoot();
        if (HeadFliesAhead(flight))
        {
            flight.Save(ShotFolder + "/" + name + ".png");
            return true;
        }
        Settle(30ms);
    }
    return false;
}

// Level 1 allows jumping, from rest too. While the jump input is held the jaws open and the head rises; let
// go, the worm flies ahead faster than the camera follows. (It crawls on after landing and soon nears the
// level's edge, where the camera stops, so one jump is made in each run.)
void JumpInLevelOne(GameSession& game, const std::string& name, const std::function<void(bool)>& holdJump)
{
    ASSERT_TRUE(ReachMainMenu(game));
    ASSERT_TRUE(StartLevelOne(game));
    Settle(2000ms);
    EXPECT_FALSE(HeadFliesAhead(game.ShootAs("at-rest")));
    holdJump(true);
    Settle(500ms);
    EXPECT_FALSE(HeadFliesAhead(game.ShootAs("charging")));
    holdJump(false);
    EXPECT_TRUE(SeeFlight(game, name + "-flight")) << "the worm did not jump";
}

TEST_F(WholeGame, WormJumpsInLevelOneWithTheRightMouseButton)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("jump-mouse");
    auto holdJump = [&](bool held) { held ? game->Window().PressButton(3) : game->Window().ReleaseButton(3); };
    ASSERT_NO_FATAL_FAILURE(JumpInLevelOne(*game, "jump-mouse", holdJump));
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}

TEST_F(WholeGame, WormJumpsInLevelOneWithTheJumpKey)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("jump-key");
    auto holdJump = [&](bool held) { held ? game->Window().PressKey("s") : game->Window().ReleaseKey("s"); };
    ASSERT_NO_FATAL_FAILURE(JumpInLevelOne(*game, "jump-key", holdJump));
    ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd(*game, game->Quit(StateWait)));
}
} // namespace
