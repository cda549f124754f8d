#include "common/TextEntry.h"

#include <utf8.h>

#include <iterator>

namespace Vermora
{
namespace
{
// The text's code points, each malformed sequence read as U+FFFD: stored bytes never stop an edit.
std::u32string CodePointsOf(const std::string& text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return utf8::utf8to32(valid);
}

bool IsCodePoint(uint32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
} // namespace

void AppendTextChar(std::string& text, uint32_t codePoint)
{
    std::u32string codePoints = CodePointsOf(text);
    if (codePoints.size() >= TextEntryLimit || !IsCodePoint(codePoint))
        return;
    codePoints.push_back(codePoint);
    text = utf8::utf32to8(codePoints);
}

void RemoveLastTextChar(std::string& text)
{
    std::u32string codePoints = CodePointsOf(text);
    if (codePoints.empty())
        return;
    codePoints.pop_back();
    text = utf8::utf32to8(codePoints);
}
} // namespace Vermora
