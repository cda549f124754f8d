/*
 * Turns stored settings into what the vibration renderer and the language list take.
 */
#include "app/SettingsBridge.h"

#include "account/GamepadPreferences.h"
#include "account/Preferences.h"
#include "common/Log.h"
#include "core/Languages.h"

namespace Vermora
{
Render::VibrationPreferences VibrationPreferencesOf(const UserAccount::GamepadPreferences& gamepad)
{
    return {gamepad.isVibrationOn, gamepad.vibrationVolume};
}

void UseKnownLanguage(CommonPreferences& common)
{
    if (!IsKnownLanguage(common.language))
    {
        // A freshly built CommonPreferences supplies the default language, so the default is not
        // repeated here.
        std::string fallback = CommonPreferences().language;
        LogMessage("The settings name no known language '" + common.language + "', '" + fallback + "' is used");
        common.language = fallback;
    }
    // Looked up after the replacement, so the index belongs to the language now in the settings.
    SetCurrentLanguage(LanguageIndex(common.language));
}
} // namespace Vermora
