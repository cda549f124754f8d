#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

using namespace Vermora;

namespace
{
struct FloatTextCase
{
    float x;
    int decimals;
    const char* text;
};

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

TEST(FloatToString, NonFiniteValues)
{
    EXPECT_EQ(FloatToString(std::numeric_limits<float>::infinity(), 3), "inf");
    EXPECT_EQ(FloatToString(-std::numeric_limits<float>::infinity(), 3), "-inf");
    EXPECT_EQ(FloatToString(std::numeric_limits<float>::quiet_NaN(), 3), "nan");
}

TEST(NumberText, IntegersAndBooleans)
{
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(UIntToString(4294967295u), "4294967295");
    EXPECT_EQ(BoolToString(true), "true");
    EXPECT_EQ(BoolToString(false), "false");

    EXPECT_TRUE(ParseBool("true"));
    EXPECT_TRUE(ParseBool("True"));
    EXPECT_TRUE(ParseBool("1"));
    for (const char* text : {"TRUE", "yes", " true", "true ", "", "0", "false", "11"})
        EXPECT_FALSE(ParseBool(text)) << '"' << text << '"';
}
