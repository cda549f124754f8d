#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{
// The element of one settings block inside the root, or null when the file has none.
const tinyxml2::XMLElement* FindSettingsBlock(const tinyxml2::XMLElement* root, const char* name);
// Appends an empty block element to the root; returns it.
tinyxml2::XMLElement* AddSettingsBlock(tinyxml2::XMLElement* root, const char* name);

// An unsigned counter written in full: decimal text up to 4294967295 (larger values give that,
// negative ones their 32-bit pattern, as a signed reading would store them). False, with the
// target unchanged, when the value is absent.
bool ReadSettingsUInt(const tinyxml2::XMLElement* block, const char* name, uint32_t& target);

// A number kept within the range its settings item offers: a value outside it is clamped to it,
// one that is not a finite number counts as absent. False, with the target unchanged, when absent.
bool ReadSettingsFloat(const tinyxml2::XMLElement* block, const char* name, float& target, float low, float high);
bool ReadSettingsInt(const tinyxml2::XMLElement* block, const char* name, int32_t& target, int32_t low,
                     int32_t high);
// A code its settings item offers; any other counts as absent.
bool ReadSettingsCode(const tinyxml2::XMLElement* block, const char* name, int32_t& target,
                      std::initializer_list<int32_t> codes);

// Value children in the file's text forms: "true"/"false", decimal, two decimals.
void WriteSettingsBool(tinyxml2::XMLElement* block, const char* name, bool value);
void WriteSettingsInt(tinyxml2::XMLElement* block, const char* name, int32_t value);
void WriteSettingsUInt(tinyxml2::XMLElement* block, const char* name, uint32_t value);
void WriteSettingsFloat(tinyxml2::XMLElement* block, const char* name, float value);
void WriteSettingsText(tinyxml2::XMLElement* block, const char* name, const std::string& value);
} // namespace Vermora
