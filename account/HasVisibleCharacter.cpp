/*
 * Tells whether a text shows anything by decoding it up to the first malformed sequence and
 * looking for a code point outside the table of blanks.
 */
#include "account/HasVisibleCharacter.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Vermora
{
namespace
{
constexpr std::array<uint32_t, 23> Blanks = {
    0x0020, 0x00A0, 0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,
    0x2008, 0x2009, 0x200A, 0x200B, 0x202F, 0x205F, 0x3000, 0xFEFF, 0x0020, 0x0009, 0x000A,
};
} // namespace

bool HasVisibleCharacter(std::string_view text)
{
    // This equals the end for well-formed text; the unchecked reader must not go past it.
    auto valid = utf8::find_invalid(text.begin(), text.end());
    for (auto position = text.begin(); position != valid;)
    {
        uint32_t codePoint = utf8::unchecked::next(position);
        if (std::find(Blanks.begin(), Blanks.end(), codePoint) == Blanks.end())
            return true;
    }
    return valid != text.end();
}
} // namespace Vermora
