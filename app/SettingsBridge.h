#pragma once

#include "render/sound/VibrationRenderer.h"

namespace Vermora
{
namespace UserAccount
{
class GamepadPreferences;
} // namespace UserAccount

// Player 1's vibration settings in the shape the vibration renderer reads them.
Render::VibrationPreferences VibrationPreferencesOf(const UserAccount::GamepadPreferences& gamepad);
} // namespace Vermora
