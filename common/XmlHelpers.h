#pragma once

#include "zloat/Zloat.h"

#include <cstdint>
#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{
// Appends a child element of that name holding one text node (character data for a text of white
// space alone, which would otherwise be dropped when read); returns the child.
tinyxml2::XMLElement* AddTextElement(tinyxml2::XMLElement* element, const std::string& name, const std::string& text);
void SetStringAttribute(tinyxml2::XMLElement* element, const std::string& name, const std::string& value);
// The text of the element's first child when that child is a text node, else "".
std::string GetElementText(const tinyxml2::XMLElement* element);

// A named value stands as the element's attribute of that name, or else as the text of its first
// child element of that name ("" when that child has no text). False, with value unchanged, when
// it stands in neither place. The typed readers below leave their target unchanged in that case.
bool ReadXmlValue(const tinyxml2::XMLElement* element, const std::string& name, std::string& value);
bool ReadXmlString(const tinyxml2::XMLElement* element, const std::string& name, std::string& target);
// Decimal integer after white space and one sign, up to the first other character; no digits give
// 0, values past the 32-bit range the nearest limit.
int32_t ParseInt(const std::string& text);
bool ReadXmlInt(const tinyxml2::XMLElement* element, const std::string& name, int32_t& target);
// The decimal number at the start of the text (white space, one sign, digits, point, exponent; no
// hexadecimal, "inf" or "nan"), rounded to double; 0 when there is none.
double ParseDecimal(const std::string& text);
// Decimal floating-point text read as a double, then rounded to float; no number gives 0.
bool ReadXmlFloat(const tinyxml2::XMLElement* element, const std::string& name, float& target);
// ParseZloat of the value; a malformed value raises std::logic_error "wrong zloat literal".
bool ReadXmlZloat(const tinyxml2::XMLElement* element, const std::string& name, zloat& target);
bool ReadXmlBool(const tinyxml2::XMLElement* element, const std::string& name, bool& target);
} // namespace Vermora
