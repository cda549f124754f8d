/*
 * Stores a player's key table as one flat XML block, one value per control and slot, under a name
 * supplied by the derived class. The defaults are set on construction, and Read then replaces only
 * what the file gives.
 */
#include "account/KeyboardPreferences.h"

#include "account/SettingsXml.h"
#include "common/XmlHelpers.h"
#include "engine/input/Keys.h"

#include <tinyxml2.h>

#include <string>

namespace Vermora::UserAccount
{
namespace
{
namespace Keys = Corvane::Input::Keys;

// "key-<control>-<a|b|c>"
std::string KeyValueName(int control, int slot)
{
    // Controls count from 1 and slots from 0, so control 2 with slot 1 gives "key-2-b". The cast
    // is needed because 'a' + slot is an int.
    return "key-" + std::to_string(control) + "-" + char('a' + slot);
}
} // namespace

void KeyboardPreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, ElementName());
    if (!block)
        return;
    ReadXmlBool(block, "is-enabled", isEnabled);
    for (int slot = 0; slot < KeysPerControl; ++slot)
        for (int control = 1; control <= ControlCount; ++control)
            ReadXmlInt(block, KeyValueName(control, slot), Control(control)[size_t(slot)]);
}

void KeyboardPreferences::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, ElementName());
    WriteSettingsBool(block, "is-enabled", isEnabled);
    // The slot loop is outside, so the block lists all "a" keys first, then the "b" and "c" keys.
    for (int slot = 0; slot < KeysPerControl; ++slot)
        for (int control = 1; control <= ControlCount; ++control)
            WriteSettingsInt(block, KeyValueName(control, slot).c_str(), Control(control)[size_t(slot)]);
}

// Letter keys carry their upper-case character codes, keypad digits Numpad0 + digit.
void Player1KeyboardPreferences::SetDefaults()
{
    // Rows are controls 1 to 5 and columns are slots a to c. A new row order would change which
    // control each key drives.
    keys = {{
        {Keys::Up, Keys::W, Keys::Ctrl},
        {Keys::Left, Keys::A, 0},
        {Keys::Right, 'D', 0},
        {Keys::Down, 'S', Keys::Shift},
        {Keys::Alt, 0, 0},
    }};
}

void Player2KeyboardPreferences::SetDefaults()
{
    keys = {{
        {Keys::Home, Keys::Numpad0 + 8, 0},
        {Keys::Delete, Keys::Numpad0 + 4, 0},
        {Keys::PageDown, Keys::Numpad0 + 6, 0},
        {Keys::End, Keys::Numpad0 + 5, 0},
        {Keys::Numpad0, Keys::Enter, 0},
    }};
}
} // namespace Vermora::UserAccount
