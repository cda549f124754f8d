/*
 * Decodes UTF-8 with the unchecked reader of utfcpp, which does not test for the end of the text.
 */
#include "DrawEngine/Utf8Text.h"

#include <utf8/unchecked.h>

namespace Vermora::Graphics
{
namespace
{
size_t SequenceLength(uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}
} // namespace

void DecodeUtf8(std::string_view text, std::vector<uint32_t>& codePoints)
{
    codePoints.clear();
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end)
    {
        // The length is therefore compared first: 0xE2 with one byte after it needs 3 but has 2.
        if (SequenceLength(uint8_t(*at)) > size_t(end - at))
            break;
        codePoints.push_back(utf8::unchecked::next(at));
    }
}
} // namespace Vermora::Graphics
