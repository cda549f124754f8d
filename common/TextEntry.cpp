#include "common/TextEntry.h"

#include <utf8.h>

namespace Vermora
{
void AppendTextChar(std::string& text, uint32_t codePoint)
{
    std::u32string codePoints = utf8::utf8to32(text);
    if (codePoints.size() >= TextEntryLimit)
        return;
    codePoints.push_back(codePoint);
    text = utf8::utf32to8(codePoints);
}

void RemoveLastTextChar(std::string& text)
{
    std::u32string codePoints = utf8::utf8to32(text);
    if (codePoints.empty())
        return;
    codePoints.pop_back();
    text = utf8::utf32to8(codePoints);
}
} // namespace Vermora
