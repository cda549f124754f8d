/*
 * Converts text leniently between UTF-8 and UTF-16 and makes POSIX paths.
 */
#include "Utf16Text.h"

#include "WideText.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

std::u16string Utf8ToUtf16Lenient(std::string_view text)
{
    // Invalid bytes are replaced first because utf8to16 throws on malformed input.
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return utf8::utf8to16(valid);
}

std::string PosixPath(LPCWSTR path)
{
    std::string converted = Utf16ToUtf8Lenient(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}
