/*
 * Copies what a running Steam client reports into the settings once at start, and passes on its
 * callbacks afterwards.
 */
#include "app/Steam.h"

#include "account/UserSettings.h"

#include <steam/steam_api.h>

#include <string>

namespace Vermora
{
void StartSteam(UserSettings& settings)
{
    SteamAPI_Init();
    if (ISteamUtils* utils = SteamUtils())
    {
        utils->SetOverlayNotificationPosition(k_EPositionTopRight);
        if (utils->IsSteamInBigPictureMode())
            settings.video.windowed = false;
    }
    if (ISteamFriends* friends = SteamFriends())
    {
        if (const char* name = friends->GetPersonaName())
            settings.steamName = name;
    }
    if (ISteamApps* apps = SteamApps())
    {
        const char* language = apps->GetCurrentGameLanguage();
        // Keeps the first three letters: "english" becomes "eng". A null name gives an empty code.
        std::string code = std::string(language != nullptr ? language : "").substr(0, 3);
        // Only a change on Steam's side overrides the language. With "eng" remembered and "fre"
        // chosen in the game, "fre" stays until Steam reports something other than "eng".
        if (code != settings.common.externalLanguage)
            settings.common.language = settings.common.externalLanguage = code;
    }
}

void RunSteamCallbacks()
{
    SteamAPI_RunCallbacks();
}
} // namespace Vermora
