#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/app/support/TestArchive.h"
#include "tests/app/support/Terminal.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The whole game watched from inside its world as well as through its window. The game folder's data archive
// is the shipped one with level 1 changed the way a level's author could change it: a board in the level notes
// the player's worm head entering it, and the level script reports that and the worm's jumps through Lua's
// print, which is the program's standard output (a terminal here, as when the game is started from one).
namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

const std::string ShotFolder = VERMORA_BINARY_DIR "/whole-game";

std::string ReadSource(const std::string& name)
{
    std::ifstream file(std::filesystem::path(VERMORA_SOURCE_DIR) / "data" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Level 1's worm starts a little further west, at (600, 960), heading along +x with its tail behind it. The
// board "RightHand", a strip beside its straight path on the worm's right (+y, down on the screen), reaches
// into the level's east wall, where its one stand is out of the way: only a worm that turned right enters it,
// and it crawls out under the strip again.
const std::pair<std::string, std::string> WestwardStart[] = {
    {R"(x="1200.000" y="960.000")", R"(x="600.000" y="960.000")"},
    {R"(x="1140.000" y="960.000")", R"(x="540.000" y="960.000")"},
    {R"(x="1080.000" y="960.000")", R"(x="480.000" y="960.000")"},
};
const std::string Board =
    R"(        <object kind="display" x="300.000" y="1020.000" direction="0.000" size="1.000" name="RightHand")"
    R"( width="2000.000" height="200.000" one-stand-only="true"/>)"
    "\n";

// Appended to level 1's own script, which keeps playing as before.
const std::string Reports = R"(
local LevelInit = Init
function Init()
    LevelInit()
    SetDisplayMode("RightHand", 0, 1)
end

function WatchEvent(event, otherKind, otherName, sourceKind, sourceName)
    if otherName ~= "Player1" then
        return
    end
    if event == "triggered_by" then
        print("world: entered " .. sourceName .. " steered by " .. GetControlDevice())
    elseif event == "jump_preparing" or event == "jumping" or event == "dropping" then
        print("world: " .. event)
    end
end
)";

// Level 1 as the test plays it: the shipped level with the worm's start and the board changed.
std::string TestLevel()
{
    std::string level = ReadSource("Levels/level1.xml");
    for (const auto& [shipped, changed] : WestwardStart)
        for (size_t at = level.find(shipped); at != std::string::npos; at = level.find(shipped, at + changed.size()))
            level.replace(at, shipped.size(), changed);
    size_t end = level.find("    </front-objects>");
    if (end != std::string::npos)
        level.insert(end, Board);
    return level;
}

class WholeGameWorld : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string level = TestLevel();
        ASSERT_NE(level.find(R"(name="RightHand")"), std::string::npos);
        ASSERT_NE(level.find(R"(<point x="480.000" y="960.000"/>)"), std::string::npos);
        // The game folder's archive is a link to the build's: it is replaced, never written through.
        std::filesystem::path archive = folder.GetRoot() / "Vermora.dat";
        std::filesystem::remove(archive);
        WriteArchiveWith(VERMORA_BINARY_DIR "/Vermora.dat", archive,
                         {{"Levels/level1.xml", level}, {"Levels/level1.lua", ReadSource("Levels/level1.lua") + Reports}});
    }

    std::unique_ptr<GameSession> Start(const std::string& shotPrefix)
    {
        return std::make_unique<GameSession>(folder, ShotFolder, shotPrefix, Environment{}, terminal.GetDevice());
    }

    bool Reported(const std::string& line, size_t count, std::chrono::milliseconds timeout = 5000ms) const
    {
        return terminal.WaitForCount("world: " + line + "\n", count, timeout);
    }

    size_t CountReported(const std::string& line) const { return CountOf(terminal.GetText(), "world: " + line + "\n"); }

    // Holds the jump input as a player does: the worm charges and stays on the ground until it is let go, then
    // takes off and lands. A press while the worm still comes down from a jump before starts no charge, so a
    // player presses again.
    void Jump(GameSession& game, const std::string& name, const std::function<void(bool)>& holdJump)
    {
        size_t jumps = CountReported("jumping");
        size_t landings = CountReported("dropping");
        size_t charges = CountReported("jump_preparing");
        bool charging = false;
        for (int press = 0; press < 5; ++press)
        {
            holdJump(true);
            charging = Reported("jump_preparing", charges + 1, 1000ms);
            if (charging)
                break;
            // Let go for a few frames: a release and a press in one frame are no press at all.
            holdJump(false);
            Settle(200ms);
        }
        ASSERT_TRUE(charging) << name << ": no charge\n" << terminal.GetText();
        Settle(500ms);
        EXPECT_EQ(CountReported("jumping"), jumps) << name << ": took off while held";
        holdJump(false);
        EXPECT_TRUE(Reported("jumping", jumps + 1)) << name << ": no take-off\n" << terminal.GetText();
        game.ShootAs(name);
        EXPECT_TRUE(Reported("dropping", landings + 1)) << name << ": no landing\n" << terminal.GetText();
    }

    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
    Terminal terminal;
};

// Level 1 with the mouse alone: a steady motion to the right with the left button held (forward) turns the
// worm to its right, into the board beside its path, and the game names the mouse as the steering device.
// Then the right button and the jump key each lift the worm off the ground once let go, and it lands.
TEST_F(WholeGameWorld, MouseSteersTheWormToItsRightAndBothJumpInputsLiftIt)
{
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    std::unique_ptr<GameSession> game = Start("world");
    ASSERT_TRUE(ReachMainMenu(*game));
    ASSERT_TRUE(StartLevelOne(*game));
    game->ShootAs("level1");
    EXPECT_EQ(CountOf(terminal.GetText(), "world: entered"), 0u) << "the worm starts on the board";

    game->Window().PressButton(1);
    for (int motion = 0; motion < 1500 && CountOf(terminal.GetText(), "world: entered") == 0; ++motion)
    {
        game->Window().MoveMouseBy(3, 0);
        Settle(5ms);
    }
    game->Window().ReleaseButton(1);
    game->ShootAs("steered");
    EXPECT_TRUE(Reported("entered RightHand steered by mouse", 1, 0ms)) << terminal.GetText();

    auto holdButton = [&](bool held) { held ? game->Window().PressButton(3) : game->Window().ReleaseButton(3); };
    ASSERT_NO_FATAL_FAILURE(Jump(*game, "right-button-jump", holdButton));
    auto holdKey = [&](bool held) { held ? game->Window().PressKey("s") : game->Window().ReleaseKey("s"); };
    ASSERT_NO_FATAL_FAILURE(Jump(*game, "key-jump", holdKey));
    std::optional<ProgramEnd> end = game->Quit(StateWait);
    ASSERT_TRUE(end && end->exited && end->code == 0);
}
} // namespace
