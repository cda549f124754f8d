/*
 * Drives the game from its launch page into and through levels by sending keys and clicks to its
 * window and reading its progress from the log and from screenshots. One line can appear several
 * times in a run's log, so steps that repeat count it before they act and then wait for one more.
 * An older occurrence therefore can't pass for the new one.
 */
#include "tests/app/support/GamePlay.h"

#include "tests/app/support/GameFolder.h"

#include <fstream>
#include <thread>

namespace Vermora::Testing
{
namespace
{
const std::string LevelOneMusic = "'Music/level_calm.mp3'";
} // namespace

bool IsDrawn(const Screenshot& shot)
{
    return shot.CountColours(shot.Whole(), 64) >= 32;
}

bool WaitForPicture(GameSession& game, const std::string& name)
{
    Screenshot shot;
    bool drawn = game.WaitForScreen(IsDrawn, StateWait, shot);
    // Saved after a failed wait too. This is a new shot, taken a moment after the one that was
    // checked.
    game.ShootAs(name);
    return drawn;
}

void Settle(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

bool BecomeReturningPlayer(const GameFolder& folder, const std::string& shotFolder)
{
    {
        // The inner block destroys this session, and with it the process, before the settings are
        // edited below. Quit is tested only for the program having ended in time, not for how it
        // ended.
        GameSession first(folder, shotFolder, "setup");
        if (!first.HasWindow() || !first.WaitForLog("Sounds for screen resources loading", StateWait) ||
            !first.Quit(StateWait))
            return false;
    }
    std::string settings = folder.Read("Settings.xml");
    const std::string noName = "login=\"\"";
    size_t login = settings.find(noName);
    // Without an empty login in the file nothing is written, and the caller learns of it by false.
    if (login == std::string::npos)
        return false;
    settings.replace(login, noName.size(), "login=\"Tester\"");
    std::ofstream(folder.GetRoot() / "Settings.xml", std::ios::binary) << settings;
    return true;
}

bool LaunchPageShown(const Screenshot& shot)
{
    return shot.ShareBrighterThan({520, 315, 90, 40}, 230) > 0.05;
}

bool ReachMainMenu(GameSession& game)
{
    // IsDrawn accepts any picture with enough colours, so the log has to show the demo level and
    // the menu music before the picture is judged.
    return game.HasWindow() && game.WaitForLog("Loading box 'Levels/demo.xml'", StateWait) &&
           game.WaitForLog("'Music/menu.mp3'", StateWait) && WaitForPicture(game, "main-menu");
}

void ChooseItem(GameSession& game, int index)
{
    // The pages remember their last item: from the top, then down.
    for (int step = 0; step < 8; ++step)
        game.Window().TapKey("Up", std::chrono::milliseconds(30));
    // The index counts from 0 at the top: 2 means eight Up taps, two Down taps, then Return.
    for (int step = 0; step < index; ++step)
        game.Window().TapKey("Down", std::chrono::milliseconds(30));
    game.Window().TapKey("Return");
}

bool StartLevelOne(GameSession& game)
{
    const std::string loaded = "Loading box 'Levels/level1.xml'";
    // Both counts are taken before the first key, since the load and the music they are compared
    // with follow from it.
    size_t loads = CountInLog(game, loaded);
    size_t music = CountInLog(game, LevelOneMusic);
    ChooseItem(game, 1);
    // ChooseItem starts tapping at once, so the next page gets a moment to open.
    Settle(std::chrono::milliseconds(300));
    ChooseItem(game, 0);
    return WaitForCount(game, loaded, loads + 1) && PassBriefing(game, LevelOneMusic, music);
}

bool PassBriefing(GameSession& game, const std::string& music, size_t musicBefore)
{
    // At most 20 presses of up to 1.5 s each, about 30 s. The music is checked before each press,
    // so that no click or space is sent once it is known to play. musicBefore must be counted
    // before the level is started, or its music would already be included.
    for (int press = 0; press < 20; ++press)
    {
        if (CountInLog(game, music) > musicBefore)
            return true;
        if (press % 2 == 0)
            game.Window().Click(512, 325);
        else
            game.Window().TapKey("space");
        WaitForCountWithin(game, music, musicBefore + 1, std::chrono::milliseconds(1500));
    }
    return CountInLog(game, music) > musicBefore;
}

bool WinAndGoOn(GameSession& game, const std::string& next)
{
    size_t before = CountInLog(game, next);
    game.Window().TapKey("F11");
    for (int press = 0; press < 20; ++press)
    {
        // Waiting comes before Return, so a log that already has the new line gets no further key
        // press.
        if (WaitForCountWithin(game, next, before + 1, std::chrono::milliseconds(1500)))
            return true;
        game.Window().TapKey("Return");
    }
    return WaitForCount(game, next, before + 1);
}

bool WaitForCount(GameSession& game, const std::string& text, size_t count)
{
    return WaitForCountWithin(game, text, count, StateWait);
}

bool WaitForCountWithin(GameSession& game, const std::string& text, size_t count, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (CountInLog(game, text) < count && std::chrono::steady_clock::now() < deadline && game.Process().IsRunning())
        Settle(std::chrono::milliseconds(100));
    // Counted once more, because the line may arrive just before the deadline or as the program
    // ends.
    return CountInLog(game, text) >= count;
}

void Steer(GameSession& game)
{
    // Forward is held for 2 s in all and the turn for the first 1.2 s: a curve, then a straight
    // stretch.
    game.Window().PressKey("w");
    game.Window().PressKey("d");
    Settle(std::chrono::milliseconds(1200));
    game.Window().ReleaseKey("d");
    Settle(std::chrono::milliseconds(800));
    game.Window().ReleaseKey("w");
}

size_t CountInLog(const GameSession& game, const std::string& text)
{
    std::string log = game.LogOfThisRun();
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}
} // namespace Vermora::Testing
