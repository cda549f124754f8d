/*
 * Runs a table of UTF-8 strings through HasVisibleCharacter: blanks alone, wide and zero-width
 * ones included, give false, while a carriage return, a control byte or a malformed sequence is
 * enough for true.
 */
#include "account/HasVisibleCharacter.h"

#include <gtest/gtest.h>

namespace Vermora
{
TEST(HasVisibleCharacter, Cases)
{
    struct Case
    {
        const char* text;
        bool visible;
    };
    const Case cases[] = {
        {"", false},
        {"   ", false},
        {"\u3000\u3000\u3000", false},
        {" \t\n\u00A0\u200B\uFEFF\u2007", false},
        {"\r", true},
        {"\x01", true},
        {"  a  ", true},
        {"\u3000Я", true},
        {"\xC0\x20", true}, // a malformed sequence is not blank
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasVisibleCharacter(c.text), c.visible) << '"' << c.text << '"';
}
} // namespace Vermora
