/*
 * Loads and saves the plain settings groups, each in its own named block under the same root.
 * Every Read looks up its block, returns at once if there is none, and otherwise overwrites only
 * the members whose values are present and accepted, so the struct initialisers act as defaults.
 * Every Write adds a fresh block with all members, and the element names in a Read and its Write
 * must stay the same for values to survive a restart.
 */
#include "account/Preferences.h"

#include "account/SettingsXml.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

namespace Vermora
{
namespace
{
// The actions the mouse button items offer.
constexpr std::initializer_list<int32_t> MouseActionCodes = {1, 4, 5, 6, 0};
} // namespace

void CommonPreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, "common-preferences");
    if (!block)
        return;
    ReadXmlBool(block, "red-blood", redBlood);
    // Both strings are taken as they stand; nothing here compares them with the list of languages.
    ReadXmlString(block, "language", language);
    ReadXmlString(block, "external-language", externalLanguage);
}

void CommonPreferences::Write(tinyxml2::XMLElement* root) const
{
    // The block is appended, not replaced, so Write is meant for a root without one. After a
    // second call on the same root, Read would still find the first block.
    tinyxml2::XMLElement* block = AddSettingsBlock(root, "common-preferences");
    WriteSettingsBool(block, "red-blood", redBlood);
    WriteSettingsText(block, "language", language);
    WriteSettingsText(block, "external-language", externalLanguage);
}

void VideoPreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, "video-preferences");
    if (!block)
        return;
    // Each value is read on its own, so a block with only "vsync" still sets that and leaves
    // windowed alone.
    ReadXmlBool(block, "windowed", windowed);
    ReadXmlBool(block, "vsync", vsync);
}

void VideoPreferences::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, "video-preferences");
    WriteSettingsBool(block, "windowed", windowed);
    WriteSettingsBool(block, "vsync", vsync);
}

void AudioPreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, "audio-preferences");
    if (!block)
        return;
    ReadXmlBool(block, "have-music", haveMusic);
    // Volumes are clamped, so 1.5 loads as 1 and -0.2 as 0. The on/off flag is a separate value,
    // and a muted channel therefore keeps its volume.
    ReadSettingsFloat(block, "music-vol", musicVol, 0, 1);
    ReadXmlBool(block, "have-effects", haveEffects);
    ReadSettingsFloat(block, "effects-vol", effectsVol, 0, 1);
    ReadSettingsFloat(block, "master-vol", masterVol, 0, 1);
}

void AudioPreferences::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, "audio-preferences");
    WriteSettingsBool(block, "have-music", haveMusic);
    // Floats are saved with two decimals, so finer steps do not survive a save and load; the
    // default 1 is written as 1.00.
    WriteSettingsFloat(block, "music-vol", musicVol);
    WriteSettingsBool(block, "have-effects", haveEffects);
    WriteSettingsFloat(block, "effects-vol", effectsVol);
    WriteSettingsFloat(block, "master-vol", masterVol);
}

void MousePreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, "mouse-preferences");
    if (!block)
        return;
    ReadSettingsFloat(block, "sensibility", sensibility, 0, 2);
    ReadXmlBool(block, "is-first-player", isFirstPlayer);
    ReadXmlBool(block, "is-second-player", isSecondPlayer);
    ReadXmlBool(block, "is-sharp-turns", isSharpTurns);
    // Codes are not clamped, since a neighbouring number would be a different action. With 3 in
    // the file the left button keeps its earlier code, 1 by default, while 0 is in the list and
    // can be loaded. Code 6 is accepted here but not for gamepad buttons.
    ReadSettingsCode(block, "left-button", leftButton, MouseActionCodes);
    ReadSettingsCode(block, "double-left-button", doubleLeftButton, MouseActionCodes);
    ReadSettingsCode(block, "middle-button", middleButton, MouseActionCodes);
    ReadSettingsCode(block, "right-button", rightButton, MouseActionCodes);
    ReadSettingsCode(block, "double-right-button", doubleRightButton, MouseActionCodes);
}

void MousePreferences::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, "mouse-preferences");
    WriteSettingsFloat(block, "sensibility", sensibility);
    WriteSettingsBool(block, "is-first-player", isFirstPlayer);
    WriteSettingsBool(block, "is-second-player", isSecondPlayer);
    WriteSettingsBool(block, "is-sharp-turns", isSharpTurns);
    WriteSettingsInt(block, "left-button", leftButton);
    WriteSettingsInt(block, "double-left-button", doubleLeftButton);
    WriteSettingsInt(block, "middle-button", middleButton);
    WriteSettingsInt(block, "right-button", rightButton);
    WriteSettingsInt(block, "double-right-button", doubleRightButton);
}
} // namespace Vermora
