#pragma once

#include <cstdint>
#include <string>

namespace Vermora
{
// The longest text the player's name entry accepts, in code points.
inline constexpr size_t TextEntryLimit = 20;

// Appends the code point, UTF-8 encoded, unless the text already holds TextEntryLimit code points or
// the value is no code point (a surrogate half, past U+10FFFF). Neither edit raises: each malformed
// sequence of the text counts as one U+FFFD, which the edited text then holds in its place.
void AppendTextChar(std::string& text, uint32_t codePoint);
// Removes the last code point; an empty text stays empty.
void RemoveLastTextChar(std::string& text);
} // namespace Vermora
