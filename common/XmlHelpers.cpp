#include "common/XmlHelpers.h"

#include "common/NumberText.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Vermora
{
namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int32_t ParseInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulated as a negative number, which reaches INT32_MIN exactly.
    constexpr int64_t Lowest = std::numeric_limits<int32_t>::min();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 - (text[i] - '0');
        if (value < Lowest)
            value = Lowest - 1;
    }
    if (negative)
        return value < Lowest ? std::numeric_limits<int32_t>::min() : int32_t(value);
    return value < -int64_t(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max() : int32_t(-value);
}

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

// The decimal number at the start of the text (white space, sign, digits, point and exponent;
// reading stops at the first character that does not fit), rounded to double; 0 when there is
// none. Hexadecimal, "inf" and "nan", which strtod also takes, are no part of it.
double ParseDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent]))
        {
            i = exponent;
            while (i < text.size() && IsDigit(text[i]))
                ++i;
        }
    }
    // The prefix is plain decimal, which strtod in the C locale reads the same way.
    return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

tinyxml2::XMLElement* AddTextElement(tinyxml2::XMLElement* element, const std::string& name, const std::string& text)
{
    tinyxml2::XMLDocument* document = element->GetDocument();
    tinyxml2::XMLElement* child = document->NewElement(name.c_str());
    tinyxml2::XMLText* node = document->NewText(text.c_str());
    // A text of white space alone would be dropped when read; as character data it is kept. A
    // carriage return stays plain text, written as a reference when the document is saved.
    bool onlySpace = !text.empty() && std::all_of(text.begin(), text.end(), IsSpace);
    node->SetCData(onlySpace && text.find('\r') == std::string::npos);
    child->InsertEndChild(node);
    element->InsertEndChild(child);
    return child;
}

void SetStringAttribute(tinyxml2::XMLElement* element, const std::string& name, const std::string& value)
{
    element->SetAttribute(name.c_str(), value.c_str());
}

std::string GetElementText(const tinyxml2::XMLElement* element)
{
    const tinyxml2::XMLNode* child = element->FirstChild();
    const tinyxml2::XMLText* text = child ? child->ToText() : nullptr;
    return text && text->Value() ? text->Value() : "";
}

bool ReadXmlValue(const tinyxml2::XMLElement* element, const std::string& name, std::string& value)
{
    if (const char* attribute = element->Attribute(name.c_str()))
    {
        value = attribute;
        return true;
    }
    if (const tinyxml2::XMLElement* child = element->FirstChildElement(name.c_str()))
    {
        value = GetElementText(child);
        return true;
    }
    return false;
}

bool ReadXmlString(const tinyxml2::XMLElement* element, const std::string& name, std::string& target)
{
    return ReadXmlValue(element, name, target);
}

bool ReadXmlInt(const tinyxml2::XMLElement* element, const std::string& name, int32_t& target)
{
    std::string value;
    if (!ReadXmlValue(element, name, value))
        return false;
    target = ParseInt(value);
    return true;
}

bool ReadXmlFloat(const tinyxml2::XMLElement* element, const std::string& name, float& target)
{
    std::string value;
    if (!ReadXmlValue(element, name, value))
        return false;
    target = float(ParseDecimal(value));
    return true;
}

bool ReadXmlZloat(const tinyxml2::XMLElement* element, const std::string& name, zloat& target)
{
    std::string value;
    if (!ReadXmlValue(element, name, value))
        return false;
    target = ParseZloat(value);
    return true;
}

bool ReadXmlBool(const tinyxml2::XMLElement* element, const std::string& name, bool& target)
{
    std::string value;
    if (!ReadXmlValue(element, name, value))
        return false;
    target = ParseBool(value);
    return true;
}
} // namespace Vermora
