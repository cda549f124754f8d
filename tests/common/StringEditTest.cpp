/*
 * Checks helpers that replace and trim text, edit UTF-8 text by whole code points, and step a
 * float between 0 and 1. The editing and stepping helpers change the caller's variable in place,
 * so the tests look at that variable after each call.
 */
#include "common/StringEdit.h"
#include "common/TextEntry.h"
#include "common/ValueSteppers.h"

#include <gtest/gtest.h>

#include <utf8.h>

using namespace Vermora;

// Text joined by a replacement can match again: aaaa with aa to a goes through aaa and aa to a. A
// replacement that contains the pattern still ends, as aaa with a to ba gives bababa. An empty
// pattern changes nothing.
TEST(ReplaceAll, Cases)
{
    struct Case
    {
        const char *text, *pattern, *replacement, *result;
    };
    const Case cases[] = {
        {"aaaa", "aa", "a", "a"},
        {"aaaa", "aa", "aa", "aaaa"},
        {"aaa", "a", "ba", "bababa"},
        {"abc", "abc", "", ""},
        {"abc", "x", "y", "abc"},
        {"one two one", "one", "1", "1 two 1"},
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.result)
            << c.text << " / " << c.pattern << " / " << c.replacement;
}

TEST(Trim, Cases)
{
    EXPECT_EQ(Trim(" \tabc\r\n"), "abc");
    // Text of nothing but blanks comes back whole, so an empty result is no test for a blank
    // string.
    EXPECT_EQ(Trim("   "), "   ");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("a b"), "a b");
    EXPECT_EQ(Trim("\va\v"), "\va\v");
    EXPECT_EQ(Trim(" x"), "x");
}

TEST(TextEntry, CountsCodePointsNotBytes)
{
    std::string cyrillic19;
    for (int i = 0; i < 19; ++i)
        utf8::append(char32_t(0x0416), std::back_inserter(cyrillic19));
    ASSERT_EQ(cyrillic19.size(), 38u);

    std::string text = cyrillic19;
    // The 20th code point takes 38 bytes to 40; the limit counts code points, not bytes.
    AppendTextChar(text, 0x0436);
    EXPECT_EQ(text.size(), 40u);
    AppendTextChar(text, 'a');
    EXPECT_EQ(text.size(), 40u) << "a text of 20 code points takes nothing more";

    RemoveLastTextChar(text);
    EXPECT_EQ(text, cyrillic19);

    std::string empty;
    RemoveLastTextChar(empty);
    EXPECT_EQ(empty, "");
    AppendTextChar(empty, 0x1F600);
    EXPECT_EQ(empty, "\xF0\x9F\x98\x80");
}

// Stored bytes that are no UTF-8 (a settings file, a level file) are edited as U+FFFD; a value that is
// no code point is refused.
TEST(TextEntry, MalformedTextIsEditedAsReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case
    {
        std::string text;
        bool backspace;
        std::string edited;
    };
    // A cut-off lead byte counts as one character, so backspace on it leaves ab. The three bytes
    // of an encoded surrogate become a single U+FFFD.
    const Case cases[] = {
        {"ab\xC3", false, "ab" + replacement + "c"},
        {"ab\xC3", true, "ab"},
        {"\xFF\xFEx", true, replacement + replacement},
        {"\xED\xA0\x80", false, replacement + "c"},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        ASSERT_NO_THROW(c.backspace ? RemoveLastTextChar(text) : AppendTextChar(text, 'c'));
        EXPECT_EQ(text, c.edited);
    }
    // Both ends of the surrogate range, the first value past 0x10FFFF, and the largest 32-bit
    // value.
    for (uint32_t notACodePoint : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu})
    {
        std::string text = "a";
        ASSERT_NO_THROW(AppendTextChar(text, notACodePoint));
        EXPECT_EQ(text, "a");
    }
}

// The result is true only for the step that arrives at the limit: 0.95 + 0.1 is clamped to 1 and
// reports it, while a further step from 1 returns false.
TEST(ValueSteppers, StopAtTheLimit)
{
    float value = 0.95f;
    EXPECT_TRUE(IncreaseToOne(value, 0.1f));
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(IncreaseToOne(value, 0.1f));
    EXPECT_EQ(value, 1.0f);

    value = 0.5f;
    EXPECT_FALSE(IncreaseToOne(value, 0.25f));
    EXPECT_EQ(value, 0.75f);

    value = 0.05f;
    EXPECT_TRUE(DecreaseToZero(value, 0.1f));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(DecreaseToZero(value, 0.1f));
    EXPECT_EQ(value, 0.0f);
}
