#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

// The running game left to run: two fifths of the time the demo level behind the main menu, the rest
// level 1 with the worm turned now and then (the ten-minute form plays it past its time limit: lost and
// retried). Its resident memory is sampled; once each part has settled it must stay within a bound, and
// the log must name no error. VERMORA_SOAK_SECONDS sets the length (30 s by default; the "soak" test runs
// ten minutes).
namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

const std::string ShotFolder = VERMORA_BINARY_DIR "/whole-game";
// A part's first samples are its warm-up (pictures, sounds and music streams coming in).
constexpr double WarmUpShare = 0.25;
// Growth after the warm-up that still is no leak: the allocator's and drivers' caches.
constexpr long AllowedGrowthKilobytes = 48 * 1024;
// With a margin for the briefing and the frames' lag behind the clock.
constexpr std::chrono::seconds LevelOneTimeLimit{300 + 15};

int SoakSeconds()
{
    const char* seconds = std::getenv("VERMORA_SOAK_SECONDS");
    return seconds ? std::max(10, std::atoi(seconds)) : 30;
}

// Resident memory of one part of the run, after its warm-up.
struct MemoryTrace
{
    long settled = -1;
    long highest = -1;
    long last = -1;
};

// Turns the worm without sending it forward: it eats nothing, so the level runs to its time limit.
void TurnAround(GameSession& game)
{
    game.Window().PressKey("d");
    Settle(800ms);
    game.Window().ReleaseKey("d");
}

MemoryTrace RunFor(GameSession& game, std::chrono::seconds length, bool steer)
{
    MemoryTrace trace;
    auto start = std::chrono::steady_clock::now();
    auto settledAt = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(length * WarmUpShare);
    for (int sample = 0; std::chrono::steady_clock::now() - start < length && game.Process().IsRunning(); ++sample)
    {
        if (steer && sample % 5 == 0)
            TurnAround(game);
        Settle(1000ms);
        long resident = game.Process().ResidentKilobytes();
        if (std::chrono::steady_clock::now() < settledAt || resident < 0)
            continue;
        if (trace.settled < 0)
            trace.settled = resident;
        trace.highest = std::max(trace.highest, resident);
        trace.last = resident;
    }
    return trace;
}

void Report(const std::string& part, const MemoryTrace& trace)
{
    std::cout << part << ": VmRSS settled " << trace.settled << " kB, highest " << trace.highest << " kB, last "
              << trace.last << " kB (growth " << trace.highest - trace.settled << " kB)" << std::endl;
    testing::Test::RecordProperty(part + "SettledKilobytes", std::to_string(trace.settled));
    testing::Test::RecordProperty(part + "HighestKilobytes", std::to_string(trace.highest));
}

TEST(Soak, TheRunningGameKeepsItsMemoryAndItsLogClean)
{
    TestSupport::PrivateDisplay display;
    // A sanitizer build of the program holds freed memory back in its quarantine, up to 256 MB by default:
    // a small one keeps that from passing for growth. The program started next inherits the setting.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=8").c_str(), 1);
    GameFolder folder(VERMORA_BINARY_DIR);
    ASSERT_TRUE(BecomeReturningPlayer(folder, ShotFolder));
    GameSession game(folder, ShotFolder, "soak");
    ASSERT_TRUE(ReachMainMenu(game));
    auto menuPart = std::chrono::seconds(SoakSeconds() * 2 / 5);
    auto levelPart = std::chrono::seconds(SoakSeconds()) - menuPart;

    MemoryTrace menu = RunFor(game, menuPart, false);
    game.ShootAs("demo-after");
    ASSERT_TRUE(StartLevelOne(game));
    MemoryTrace level = RunFor(game, levelPart, true);
    game.ShootAs("level1-after");
    // Level 1 is lost once its five minutes are over; the confirm key then starts it again.
    if (levelPart > LevelOneTimeLimit)
    {
        game.Window().TapKey("Return");
        EXPECT_TRUE(WaitForCount(game, "Loading box 'Levels/level1.xml'", 2)) << "the lost level did not start again";
        Settle(2000ms);
        game.ShootAs("level1-retried");
    }
    Report("Menu", menu);
    Report("Level", level);
    ASSERT_TRUE(game.Process().IsRunning());
    EXPECT_GT(menu.settled, 0);
    EXPECT_GT(level.settled, 0);
    EXPECT_LE(menu.highest - menu.settled, AllowedGrowthKilobytes);
    EXPECT_LE(level.highest - level.settled, AllowedGrowthKilobytes);

    std::optional<ProgramEnd> end = game.Quit(StateWait);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->exited && end->code == 0) << end->code;
    std::vector<std::string> errors = ErrorLines(game.LogOfThisRun());
    EXPECT_TRUE(errors.empty()) << errors.front();
}
} // namespace
