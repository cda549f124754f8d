/*
 * Pins down how numbers and booleans become text and are read back. Tables of values with their
 * expected texts cover rounding, signs and extremes, and a repeatable sweep checks that exact
 * texts give back the same bits. Floats go through both the plain type and zloat, which is
 * compared by its bits, so that a difference in the last place or in the sign of zero can't slip
 * by.
 */
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>

using namespace Vermora;

namespace
{
struct FloatTextCase
{
    float x;
    int decimals;
    const char* text;
};

// A negative value that rounds to zero keeps its minus when decimals are written and loses it when
// none are: -0.0004 gives "-0.000", but -0.4 gives "0".
constexpr FloatTextCase FloatTextCases[] = {
    {0.5f, 3, "0.500"},
    {12.345678f, 3, "12.346"},
    {0.0004f, 3, "0.000"},
    {-0.0004f, 3, "-0.000"},
    {-0.0f, 3, "-0.000"},
    {0.0f, 3, "0.000"},
    {1234.5f, 1, "1234.5"},
    // Exact binary ties go away from zero, where printf rounds them to even.
    {0.0625f, 3, "0.063"},
    {-0.0625f, 3, "-0.063"},
    {100.0625f, 3, "100.063"},
    {0.125f, 2, "0.13"},
    {2.5f, 0, "3"},
    {-2.5f, 0, "-3"},
    {3.5f, 0, "4"},
    {-0.4f, 0, "0"},
    {0.005f, 3, "0.005"},
    // 0.0005f lies just above 0.0005.
    {0.0005f, 3, "0.001"},
    {0.00049f, 3, "0.000"},
    {9.9996f, 3, "10.000"},
    {-999.9999f, 3, "-1000.000"},
    {16777216.0f, 3, "16777216.000"},
    {3.4028235e38f, 0, "340282346638528859811704183484516925440"},
    {1e-45f, 3, "0.000"},
    {1.0f, 6, "1.000000"},
};
} // namespace

TEST(FloatToString, RoundsTheExactExpansionHalfAwayFromZero)
{
    for (const FloatTextCase& c : FloatTextCases)
    {
        EXPECT_EQ(FloatToString(c.x, c.decimals), c.text) << c.x << " with " << c.decimals;
        EXPECT_EQ(FloatToString(zloat::FromBits(std::bit_cast<uint32_t>(c.x)), c.decimals), c.text) << c.x;
    }
    EXPECT_EQ(FloatToString3(0.0625f), "0.063");
    EXPECT_EQ(FloatToString3(zloat::FromBits(0x3F800000)), "1.000");
}

TEST(FloatToString, EveryTextIsOneParseZloatAccepts)
{
    // This is 1 with 39 zeros, above the largest float of about 3.4e38, so the text is finite but
    // parses to infinity.
    const std::string huge = "1" + std::string(39, '0');
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FloatToString(infinity, 3), huge + ".000");
    EXPECT_EQ(FloatToString(-infinity, 0), "-" + huge);
    EXPECT_EQ(FloatToString(std::numeric_limits<float>::quiet_NaN(), 3), "0.000");
    EXPECT_EQ(ParseZloat(FloatToString(infinity, 3)).Bits(), 0x7F800000u) << "infinity reads back as infinity";
    EXPECT_EQ(ParseZloat(FloatToString(-infinity, 3)).Bits(), 0xFF800000u);
    // The largest finite value, the smallest denormal of either sign and two NaN patterns. The
    // text only has to parse; the same value isn't asked for.
    for (uint32_t bits : {0x7F7FFFFFu, 0x00000001u, 0x80000001u, 0xFFC00000u, 0x7F800001u})
        EXPECT_NO_THROW(ParseZloat(FloatToString3(zloat::FromBits(bits)))) << std::hex << bits;
}

struct ExactTextCase
{
    const char* read;
    const char* written;
    const char* what;
};

// Near 12761 floats lie 1/1024 apart. The one nearest to 12761.667 ends in .66699 and the one
// below it in .66602, so a parse that lands one step low already changes the third decimal.
const ExactTextCase ExactTextCases[] = {
    {"1.5", "1.500", "three decimals when they read back"},
    {"0.45", "0.450", "a value ParseZloat does not round correctly still keeps its text"},
    {"12761.667", "12761.667", "a large value keeps its text where FloatToString3 would write 12761.666"},
    {"0.1234", "0.1234", "a fourth decimal when three read back as another number"},
    {"-40000.5", "-40000.500", "negative"},
    {"-0", "0.000", "no text reads back as -0"},
    {"16777216", "16777216.000", "from 2^24 on the value is an integer"},
};

TEST(ZloatToExactText, WritesTheTextThatReadsBackToTheSameBits)
{
    for (const ExactTextCase& c : ExactTextCases)
    {
        zloat value = ParseZloat(c.read);
        EXPECT_EQ(ZloatToExactText(value), c.written) << c.what;
        EXPECT_EQ(ParseZloat(ZloatToExactText(value)).Bits(), value.Bits()) << c.what;
    }
    // Built from bits because no text parses to -0; this is a value whose sign the text doesn't
    // keep.
    EXPECT_EQ(ZloatToExactText(zloat::FromBits(0x80000000)), "0.000");
    // A seeded sweep over every level coordinate's range, and the fixed point of saving again.
    uint32_t state = 20261219;
    for (int i = 0; i < 4000; ++i)
    {
        // The multiplication wraps at 32 bits, so each run sees the same values. The remainder
        // picks a bit pattern, not a magnitude, which gives each of the 36 powers of two in the
        // range a similar share, and the top bit sets the sign.
        state = state * 1664525u + 1013904223u;
        // 2^-20 <= |x| < 65536
        zloat value = zloat::FromBits((0x35800000u + (state >> 1) % (0x47800000u - 0x35800000u)) | (state & 0x80000000u));
        std::string text = ZloatToExactText(value);
        ASSERT_EQ(ParseZloat(text).Bits(), value.Bits()) << text;
        ASSERT_EQ(ZloatToExactText(ParseZloat(text)), text);
    }
}

TEST(NumberText, IntegersAndBooleans)
{
    // The lowest int is written as a subtraction because 2147483648 doesn't fit an int before the
    // minus is applied.
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(UIntToString(4294967295u), "4294967295");
    EXPECT_EQ(BoolToString(true), "true");
    EXPECT_EQ(BoolToString(false), "false");

    EXPECT_TRUE(ParseBool("true"));
    EXPECT_TRUE(ParseBool("True"));
    EXPECT_TRUE(ParseBool("1"));
    // Anything but the three accepted spellings is false and raises nothing, including other
    // capitals, spaces around the word and the empty text.
    for (const char* text : {"TRUE", "yes", " true", "true ", "", "0", "false", "11"})
        EXPECT_FALSE(ParseBool(text)) << '"' << text << '"';
}
