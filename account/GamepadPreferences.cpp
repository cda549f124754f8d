#include "account/GamepadPreferences.h"

#include "account/SettingsXml.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

namespace Vermora::UserAccount
{
void GamepadPreferences::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, ElementName());
    if (!block)
        return;
    ReadXmlInt(block, "index", index);
    ReadXmlFloat(block, "sensibility", sensibility);
    ReadXmlBool(block, "is-right-stick-enabled", isRightStickEnabled);
    ReadXmlBool(block, "is-vibration-on", isVibrationOn);
    ReadXmlFloat(block, "vibration-volume", vibrationVolume);
    ReadXmlInt(block, "lt", lt);
    ReadXmlInt(block, "rt", rt);
    ReadXmlInt(block, "lb", lb);
    ReadXmlInt(block, "rb", rb);
    ReadXmlInt(block, "a", a);
    ReadXmlInt(block, "b", b);
    ReadXmlInt(block, "x", x);
    ReadXmlInt(block, "y", y);
}

void GamepadPreferences::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, ElementName());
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
