#pragma once

#include "render/sound/SoundPreferences.h"
#include "render/sound/VibrationRenderer.h"

namespace Vermora
{
struct AudioPreferences;

namespace UserAccount
{
class GamepadPreferences;
} // namespace UserAccount

// The settings' values in the shape the sound parts read them.
SoundPreferences SoundPreferencesOf(const AudioPreferences& audio);
Render::VibrationPreferences VibrationPreferencesOf(const UserAccount::GamepadPreferences& gamepad);
} // namespace Vermora
