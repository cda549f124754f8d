/*
 * Moves one player's gamepad settings between the members and an XML block named by the derived
 * class, so both players share this code. An absent block or value leaves the member as it was,
 * which makes the constructor's values the defaults. Numbers are clamped to their range, while a
 * button code outside the offered list is ignored.
 */
#include "account/GamepadPreferences.h"

#include "account/SettingsXml.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

#include <utility>

namespace Vermora::UserAccount
{
namespace
{
// The actions the button items offer.
constexpr std::initializer_list<int32_t> GamepadActionCodes = {1, 4, 5, 0};
} // namespace

void GamepadPreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, ElementName());
    if (!block)
        return;
    // None (-1) or one of four pads.
    ReadSettingsInt(block, "index", index, -1, 3);
    // An out-of-range value is pulled to the nearer limit, so 3 becomes 2.
    ReadSettingsFloat(block, "sensibility", sensibility, 0, 2);
    ReadXmlBool(block, "is-right-stick-enabled", isRightStickEnabled);
    ReadXmlBool(block, "is-vibration-on", isVibrationOn);
    ReadSettingsFloat(block, "vibration-volume", vibrationVolume, 0, 2);
    // Pairing each name with a pointer to its member puts all eight buttons through the same code
    // check.
    for (auto [name, button] : {std::pair{"lt", &lt}, {"rt", &rt}, {"lb", &lb}, {"rb", &rb}, {"a", &a}, {"b", &b},
                                {"x", &x}, {"y", &y}})
        ReadSettingsCode(block, name, *button, GamepadActionCodes);
}

void GamepadPreferences::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, ElementName());
    // Names must match those in Read, or the value is lost on the next load.
    WriteSettingsInt(block, "index", index);
    WriteSettingsFloat(block, "sensibility", sensibility);
    WriteSettingsBool(block, "is-right-stick-enabled", isRightStickEnabled);
    WriteSettingsBool(block, "is-vibration-on", isVibrationOn);
    WriteSettingsFloat(block, "vibration-volume", vibrationVolume);
    WriteSettingsInt(block, "lt", lt);
    WriteSettingsInt(block, "rt", rt);
    WriteSettingsInt(block, "lb", lb);
    WriteSettingsInt(block, "rb", rb);
    WriteSettingsInt(block, "a", a);
    WriteSettingsInt(block, "b", b);
    WriteSettingsInt(block, "x", x);
    WriteSettingsInt(block, "y", y);
}
} // namespace Vermora::UserAccount
