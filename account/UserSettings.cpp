/*
 * Moves the account between memory and one XML document. Load and Save hand the root element to
 * the preference blocks and the summary in the same order, and each block handles its own part.
 * The login and the per-map statistics are handled here, the latter as "map-stat" elements keyed
 * by file name.
 */
#include "account/UserSettings.h"

#include "account/SettingsXml.h"
#include "common/Exception.h"
#include "common/GameFiles.h"

#include <tinyxml2.h>
#include <utf8.h>

#include <iterator>
#include <string_view>

namespace Vermora
{
UserAccount::KeyboardPreferences& UserSettings::Keyboard(int player)
{
    // The two members have different types, so one is cast to the shared base; the conditional
    // then yields a reference to the member itself, not a copy. Numbers other than 0 select player
    // 2.
    return player == 0 ? static_cast<UserAccount::KeyboardPreferences&>(player1Keyboard) : player2Keyboard;
}

const UserAccount::KeyboardPreferences& UserSettings::Keyboard(int player) const
{
    return player == 0 ? static_cast<const UserAccount::KeyboardPreferences&>(player1Keyboard) : player2Keyboard;
}

UserAccount::GamepadPreferences& UserSettings::Gamepad(int player)
{
    return player == 0 ? static_cast<UserAccount::GamepadPreferences&>(player1Gamepad) : player2Gamepad;
}

const UserAccount::GamepadPreferences& UserSettings::Gamepad(int player) const
{
    return player == 0 ? static_cast<const UserAccount::GamepadPreferences&>(player1Gamepad) : player2Gamepad;
}

void UserSettings::Load(GameFiles& files, const std::string& path)
{
    tinyxml2::XMLDocument document;
    static_cast<void>(files.LoadXml(document, path));
    const tinyxml2::XMLElement* root = document.FirstChildElement("user");
    // Checked before any value is touched, so the exception leaves the current settings as they
    // were.
    if (!root)
        throw Common::Exception("Wrong format of user settings file '" + path + "'");
    // Bytes that are no UTF-8 are read as U+FFFD: the name entry edits only valid text.
    if (const char* name = root->Attribute("login"))
    {
        std::string_view stored(name);
        // The inserter below appends, so the old name has to go first. The bytes 41 FF 42 become
        // "A", U+FFFD, "B".
        login.clear();
        utf8::replace_invalid(stored.begin(), stored.end(), std::back_inserter(login));
    }
    common.Read(root);
    video.Read(root);
    audio.Read(root);
    mouse.Read(root);
    player1Keyboard.Read(root);
    player2Keyboard.Read(root);
    player1Gamepad.Read(root);
    player2Gamepad.Read(root);
    summary.Read(root);

    const tinyxml2::XMLElement* maps = root->FirstChildElement("statistics-by-maps");
    const tinyxml2::XMLElement* mapStat = maps ? maps->FirstChildElement("map-stat") : nullptr;
    // Only the first record is found by its tag; the walk then takes each later sibling element,
    // so the block must hold nothing but records.
    for (; mapStat; mapStat = mapStat->NextSiblingElement())
    {
        const char* key = mapStat->Attribute("filename");
        // A fresh record for each element, so nothing carries over from the map before.
        MapStatistics record;
        record.Read(mapStat);
        // A repeated file name replaces the earlier record, and a missing one is stored under the
        // empty key. Maps the file does not list keep their statistics.
        mapStatistics[key ? key : ""] = record;
    }
}

bool UserSettings::Save(GameFiles& files, const std::string& path) const
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    // The document owns the elements it makes and frees them with itself, so it must live until
    // SaveXml returns.
    tinyxml2::XMLElement* root = document.NewElement("user");
    document.InsertEndChild(root);
    root->SetAttribute("login", login.c_str());
    common.Write(root);
    video.Write(root);
    audio.Write(root);
    mouse.Write(root);
    player1Keyboard.Write(root);
    player2Keyboard.Write(root);
    player1Gamepad.Write(root);
    player2Gamepad.Write(root);
    summary.Write(root);
    tinyxml2::XMLElement* maps = AddSettingsBlock(root, "statistics-by-maps");
    for (const auto& [key, record] : mapStatistics)
    {
        tinyxml2::XMLElement* mapStat = AddSettingsBlock(maps, "map-stat");
        mapStat->SetAttribute("filename", key.c_str());
        record.Write(mapStat);
    }
    return files.SaveXml(path, document);
}
} // namespace Vermora
