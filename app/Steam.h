#pragma once

namespace Vermora
{
class UserSettings;

// Starts Steam and takes from a running client the big-picture mode, the player's name and the game
// language into the settings; without Steam the settings stay as read.
void StartSteam(UserSettings& settings);
// Once a frame.
void RunSteamCallbacks();
} // namespace Vermora
