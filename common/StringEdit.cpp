/*
 * Edits text and returns the result as a new string: one function replaces a pattern, in repeated
 * passes where needed, the other cuts white space from both ends.
 */
#include "common/StringEdit.h"

namespace Vermora
{
namespace
{
constexpr std::string_view TrimSet = " \n\r\t";

// One pass from the start; false when the pattern does not occur.
bool ReplaceOnce(std::string& text, std::string_view pattern, std::string_view replacement)
{
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(pattern); found != std::string::npos; found = text.find(pattern, start))
    {
        result.append(text, start, found - start);
        result.append(replacement);
        start = found + pattern.size();
    }
    // Still 0 only when nothing matched, because a match moves start past the non-empty pattern.
    if (start == 0)
        return false;
    result.append(text, start);
    text = std::move(result);
    return true;
}
} // namespace

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty() || pattern == replacement)
        return text;
    // With "aa" to "a", "aaaa" becomes "aa", then "a"; with "a" to "aa" repeating would never end.
    bool repeat = replacement.find(pattern) == std::string_view::npos;
    while (ReplaceOnce(text, pattern, replacement) && repeat)
    {
    }
    return text;
}

std::string Trim(std::string_view text)
{
    size_t first = text.find_first_not_of(TrimSet);
    if (first == std::string_view::npos)
        return std::string(text);
    size_t last = text.find_last_not_of(TrimSet);
    return std::string(text.substr(first, last + 1 - first));
}
} // namespace Vermora
