#pragma once

#include "account/GamepadPreferences.h"
#include "account/KeyboardPreferences.h"
#include "account/Preferences.h"
#include "account/Statistics.h"

#include <map>
#include <string>

namespace Vermora
{
class GameFiles;

// The user's account: the player's name, the preferences of both players and the statistics,
// read from and written to "Settings.xml" in the data folder.
class UserSettings
{
public:
    // Player 0 or 1.
    UserAccount::KeyboardPreferences& Keyboard(int player);
    const UserAccount::KeyboardPreferences& Keyboard(int player) const;
    UserAccount::GamepadPreferences& Gamepad(int player);
    const UserAccount::GamepadPreferences& Gamepad(int player) const;

    // Applies the file over the current values: what it does not give stays. A document without
    // the root "user" (a malformed file parses to none) raises Common::Exception.
    void Load(GameFiles& files, const std::string& path);
    // The whole document, written through a temporary file; false, logged, when saving failed,
    // and the file on disk is then the one saved before.
    [[nodiscard]] bool Save(GameFiles& files, const std::string& path) const;

    std::string login;
    std::string steamName; // Steam's persona name; never saved
    CommonPreferences common;
    VideoPreferences video;
    AudioPreferences audio;
    MousePreferences mouse;
    StatisticsSummary summary;
    // In ascending byte order of the key, which is also the written order.
    std::map<std::string, MapStatistics> mapStatistics;
    UserAccount::Player1KeyboardPreferences player1Keyboard;
    UserAccount::Player1GamepadPreferences player1Gamepad;
    UserAccount::Player2KeyboardPreferences player2Keyboard;
    UserAccount::Player2GamepadPreferences player2Gamepad;
};
} // namespace Vermora
