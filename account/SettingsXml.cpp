#include "account/SettingsXml.h"

#include "common/NumberText.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Vermora
{
const tinyxml2::XMLElement* FindSettingsBlock(const tinyxml2::XMLElement* root, const char* name)
{
    return root->FirstChildElement(name);
}

tinyxml2::XMLElement* AddSettingsBlock(tinyxml2::XMLElement* root, const char* name)
{
    tinyxml2::XMLElement* block = root->GetDocument()->NewElement(name);
    root->InsertEndChild(block);
    return block;
}

bool ReadSettingsUInt(const tinyxml2::XMLElement* block, const char* name, uint32_t& target)
{
    std::string text;
    if (!ReadXmlValue(block, name, text))
        return false;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    value = std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
    target = uint32_t(value);
    return true;
}

void WriteSettingsBool(tinyxml2::XMLElement* block, const char* name, bool value)
{
    AddTextElement(block, name, BoolToString(value));
}

void WriteSettingsInt(tinyxml2::XMLElement* block, const char* name, int32_t value)
{
    AddTextElement(block, name, IntToString(value));
}

void WriteSettingsUInt(tinyxml2::XMLElement* block, const char* name, uint32_t value)
{
    AddTextElement(block, name, UIntToString(value));
}

void WriteSettingsFloat(tinyxml2::XMLElement* block, const char* name, float value)
{
    AddTextElement(block, name, FloatToString(value, 2));
}

void WriteSettingsText(tinyxml2::XMLElement* block, const char* name, const std::string& value)
{
    AddTextElement(block, name, value);
}
} // namespace Vermora
