#pragma once

#include "render/sound/VibrationRenderer.h"

namespace Vermora
{
struct CommonPreferences;

namespace UserAccount
{
class GamepadPreferences;
} // namespace UserAccount

// Player 1's vibration settings in the shape the vibration renderer reads them.
Render::VibrationPreferences VibrationPreferencesOf(const UserAccount::GamepadPreferences& gamepad);
// Makes the settings' language current; one the language list lacks is replaced, with a log line, by the
// language a new player starts with.
void UseKnownLanguage(CommonPreferences& common);
} // namespace Vermora
