#include "zloat/Zloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace
{
// The compiler's own float literal is the nearest binary32 too: both must give the same bits.
#define SAME_AS_FLOAT(literal) static_assert((literal##_z).Bits() == std::bit_cast<uint32_t>(literal##f), #literal)

SAME_AS_FLOAT(0.175);
SAME_AS_FLOAT(0.1);
SAME_AS_FLOAT(0.45);
SAME_AS_FLOAT(0.0001);
SAME_AS_FLOAT(3.14159265358979);
SAME_AS_FLOAT(1.0);
SAME_AS_FLOAT(100.0);
SAME_AS_FLOAT(123456.789);
SAME_AS_FLOAT(2.5e-3);
SAME_AS_FLOAT(1e10);
SAME_AS_FLOAT(6.02214076e23);
SAME_AS_FLOAT(1.17549435e-20);
SAME_AS_FLOAT(3.40282346e30);
SAME_AS_FLOAT(0.333333333333333333);
SAME_AS_FLOAT(16777217.0);                 // halfway between two floats: ties to even, down
SAME_AS_FLOAT(16777219.0);                 // halfway: ties to even, up
SAME_AS_FLOAT(16777217.000001);            // just above halfway: up
SAME_AS_FLOAT(0.000000059604644775390625); // 2^-24 exactly
SAME_AS_FLOAT(1.0000000596046447);         // just below 1 + half an ulp: down
SAME_AS_FLOAT(1.0000000596046448);         // just above: up

static_assert((0_z).Bits() == 0);
static_assert((0.000_z).Bits() == 0);
static_assert((-0.5_z).Bits() == 0xBF000000, "a minus is zloat's own negation");
static_assert((1'000_z).Bits() == 0x447A0000, "digit separators");
static_assert((250_z).Bits() == 0x437A0000, "an integer literal");
} // namespace

TEST(ZloatLiteral, IsAConstantOfTheNearestBits)
{
    constexpr zloat value = 0.175_z;
    EXPECT_EQ(value.Bits(), 0x3E333333u);
}

// Decimals of every length and exponent, converted by the literal's own arithmetic, against
// the C library's correctly rounded conversion; those the literal refuses are left out.
TEST(ZloatLiteral, ConversionMatchesTheCLibrary)
{
    std::mt19937_64 random(42);
    int converted = 0;
    for (int i = 0; i < 50000; ++i)
    {
        ZloatLiteralInternal::Decimal decimal;
        for (int digits = 1 + int(random() % 19); digits > 0; --digits)
            decimal.digits = decimal.digits * 10 + random() % 10;
        decimal.exponent = int(random() % 90) - 60;
        uint32_t bits = 0;
        try
        {
            bits = ZloatLiteralInternal::NearestBits(decimal);
        }
        catch (const char*)
        {
            continue;
        }
        std::string text = std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent);
        ASSERT_EQ(bits, std::bit_cast<uint32_t>(std::strtof(text.c_str(), nullptr))) << text;
        ++converted;
    }
    EXPECT_GT(converted, 25000);
}
