#include "app/SettingsBridge.h"

#include "account/GamepadPreferences.h"
#include "account/Preferences.h"

namespace Vermora
{
SoundPreferences SoundPreferencesOf(const AudioPreferences& audio)
{
    return {audio.masterVol, audio.musicVol, audio.effectsVol, audio.haveMusic, audio.haveEffects};
}

Render::VibrationPreferences VibrationPreferencesOf(const UserAccount::GamepadPreferences& gamepad)
{
    return {gamepad.isVibrationOn, gamepad.vibrationVolume};
}
} // namespace Vermora
