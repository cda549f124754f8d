#pragma once

#include <string_view>

namespace Vermora
{
// False for an empty text and for one made only of blank code points (spaces of every width,
// tab, line feed, the zero-width space and the byte-order mark); carriage return and other
// control characters count as visible, and so does a malformed UTF-8 sequence.
bool HasVisibleCharacter(std::string_view text);
} // namespace Vermora
