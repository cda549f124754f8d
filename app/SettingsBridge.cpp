#include "app/SettingsBridge.h"

#include "account/GamepadPreferences.h"

namespace Vermora
{
Render::VibrationPreferences VibrationPreferencesOf(const UserAccount::GamepadPreferences& gamepad)
{
    return {gamepad.isVibrationOn, gamepad.vibrationVolume};
}
} // namespace Vermora
