/*
 * Turns zero-terminated UTF-16 into UTF-8, with null giving an empty string. Surrogates are
 * repaired first because utf16to8 throws on a lone one.
 */
#include "WideText.h"

#include <utf8.h>

#include <iterator>

std::string Utf16ToUtf8Lenient(LPCWSTR text)
{
    std::u16string units;
    for (; text != nullptr && *text != 0; ++text)
        units.push_back(*text);
    std::u16string valid;
    for (size_t i = 0; i < units.size(); ++i)
    {
        char16_t unit = units[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // D83D DE00 is kept as a pair; D83D 0041 becomes FFFD 0041.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            valid.push_back(unit);
            valid.push_back(units[++i]);
        }
        else
        {
            valid.push_back(high || low ? u'\uFFFD' : unit);
        }
    }
    return utf8::utf16to8(valid);
}
