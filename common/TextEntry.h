#pragma once

#include <cstdint>
#include <string>

namespace Vermora
{
// The longest text the player's name entry accepts, in code points.
inline constexpr size_t TextEntryLimit = 20;

// Appends the code point, UTF-8 encoded, unless the text already holds TextEntryLimit code points.
// Malformed text or an invalid code point raises the UTF-8 library's exception.
void AppendTextChar(std::string& text, uint32_t codePoint);
// Removes the last code point; an empty text stays empty.
void RemoveLastTextChar(std::string& text);
} // namespace Vermora
