#pragma once

#include "tests/app/support/GameSession.h"

#include <chrono>
#include <string>

namespace Vermora::Testing
{
class GameFolder;

// Steps of the game as a player takes them through the window; each is true when the program got there.
// The waits are generous: they wait for states, never time them.
inline constexpr std::chrono::seconds StateWait{90};

// The launch page is in once its fade-in is over: "Go!" shows white.
bool LaunchPageShown(const Screenshot& shot);
// A drawn picture shows many colours; a cleared or blank window a few.
bool IsDrawn(const Screenshot& shot);
// Waits until the window shows a drawn picture and keeps it under that name.
bool WaitForPicture(GameSession& game, const std::string& name);
void Settle(std::chrono::milliseconds time);

// Makes the game folder a returning player's: the settings file a first start writes, with a name put in.
bool BecomeReturningPlayer(const GameFolder& folder, const std::string& shotFolder);
// A returning player's start up to the main menu over the demo level.
bool ReachMainMenu(GameSession& game);
// Moves to an item of the open menu page by its position and takes it.
void ChooseItem(GameSession& game, int index);
// From the main menu: Play, then level 1, through its briefing into play.
bool StartLevelOne(GameSession& game);
// Once a level has loaded: its briefing is clicked and tapped through until its music starts.
bool PassBriefing(GameSession& game, const std::string& music, size_t musicBefore);
// Wins the level with the game's win key, then confirms the won level until the log holds `next` once more.
bool WinAndGoOn(GameSession& game, const std::string& next);
// Waits until this run's log holds the text at least `count` times.
bool WaitForCount(GameSession& game, const std::string& text, size_t count);
bool WaitForCountWithin(GameSession& game, const std::string& text, size_t count, std::chrono::milliseconds timeout);
// Holds forward and turns for a while: the worm goes somewhere.
void Steer(GameSession& game);
// How many times this run's log holds the text.
size_t CountInLog(const GameSession& game, const std::string& text);
} // namespace Vermora::Testing
