#include "common/StringEdit.h"
#include "common/TextEntry.h"
#include "common/ValueSteppers.h"

#include <gtest/gtest.h>

#include <utf8.h>

using namespace Vermora;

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

TEST(TextEntry, MalformedInputRaisesTheUtf8Error)
{
    std::string broken = "ab\xC3";
    EXPECT_THROW(AppendTextChar(broken, 'c'), utf8::exception);
    EXPECT_THROW(RemoveLastTextChar(broken), utf8::exception);
    std::string text = "a";
    EXPECT_THROW(AppendTextChar(text, 0xD800), utf8::exception);
    EXPECT_EQ(text, "a");
}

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
