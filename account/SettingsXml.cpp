/*
 * Helpers shared by the settings blocks: values are stored as child elements holding text. The
 * readers parse into a local variable and assign the target only once the value is accepted, so a
 * false result leaves the caller's default in place. The writers turn a value into text and append
 * it, without looking for an existing child of that name.
 */
#include "account/SettingsXml.h"

#include "common/NumberText.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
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
    // In tinyxml2 the document creates and owns its nodes, so the element must come from the
    // root's own document and callers must not delete it.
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
    // The clamp bounds the value before the cast to 32 bits. So 5000000000 gives 4294967295
    // instead of wrapping, and -1 also gives 4294967295 through its bit pattern. Text without
    // digits reads as 0.
    value = std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
    target = uint32_t(value);
    return true;
}

bool ReadSettingsFloat(const tinyxml2::XMLElement* block, const char* name, float& target, float low, float high)
{
    float value = 0;
    // The finite test has to come before the clamp: NaN compares false with both limits and would
    // pass through it, and infinity would turn into a limit.
    if (!ReadXmlFloat(block, name, value) || !std::isfinite(value))
        return false;
    target = std::clamp(value, low, high);
    return true;
}

bool ReadSettingsInt(const tinyxml2::XMLElement* block, const char* name, int32_t& target, int32_t low,
                     int32_t high)
{
    int32_t value = 0;
    if (!ReadXmlInt(block, name, value))
        return false;
    target = std::clamp(value, low, high);
    return true;
}

bool ReadSettingsCode(const tinyxml2::XMLElement* block, const char* name, int32_t& target,
                      std::initializer_list<int32_t> codes)
{
    int32_t value = 0;
    if (!ReadXmlInt(block, name, value) || std::find(codes.begin(), codes.end(), value) == codes.end())
        return false;
    target = value;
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
