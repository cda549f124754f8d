/*
 * Builds a one-way table from uppercase to lowercase code points in the constructor, which either
 * completes it or throws; Convert then only looks up.
 */
#include "common/CaseConverter.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>
#include <utf8.h>

namespace Vermora
{
CaseConverter::CaseConverter(GameFiles& files, const std::string& name)
{
    tinyxml2::XMLDocument document;
    bool parsed = files.LoadXml(document, name);
    // An unparsed document may have no root, hence the null checks before the shared test.
    const tinyxml2::XMLElement* root = document.RootElement();
    const tinyxml2::XMLElement* upper = root ? root->FirstChildElement("uppercase") : nullptr;
    const tinyxml2::XMLElement* lower = root ? root->FirstChildElement("lowercase") : nullptr;
    if (!parsed || !upper || !lower)
        throw Common::Exception("Unknown format of case converting file");

    // Decoding first makes positions count code points, not bytes, so letters of different UTF-8
    // lengths still pair up.
    std::u32string upperCodes = utf8::utf8to32(GetElementText(upper));
    std::u32string lowerCodes = utf8::utf8to32(GetElementText(lower));
    if (upperCodes.size() != lowerCodes.size())
        throw Common::Exception("Case covertion sets mismatch");
    // emplace keeps the first partner when an uppercase code point is repeated.
    for (size_t i = 0; i < upperCodes.size(); ++i)
        map.emplace(uint32_t(upperCodes[i]), uint32_t(lowerCodes[i]));
}

uint32_t CaseConverter::Convert(uint32_t codePoint) const
{
    auto entry = map.find(codePoint);
    return entry == map.end() ? codePoint : entry->second;
}
} // namespace Vermora
