#pragma once

#include <string>
#include <string_view>

namespace Vermora
{
// Replaces every occurrence of the pattern, then again in the result while new occurrences form,
// unless the replacement itself holds the pattern. An empty pattern changes nothing.
std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);

// Strips space, line feed, carriage return and tab from both ends; a text made only of them is
// returned unchanged.
std::string Trim(std::string_view text);
} // namespace Vermora
