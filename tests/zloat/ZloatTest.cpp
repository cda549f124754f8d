/*
 * Pins zloat arithmetic, its elementary functions and the text parser to exact bits. Z and AsFloat
 * move values between zloat and float by their bits, so hardware float results can be compared
 * directly. The sine and arctangent are checked twice: against replays that repeat their steps in
 * float, and against the C library within a tolerance. The replays need each float operation
 * rounded on its own, since a fused multiply and add could give other bits.
 */
#include "zloat/Zloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <stdexcept>

namespace
{
// The argument type picks the meaning: Z(1u) is a bit pattern, Z(1.0f) a value. A plain int
// literal fits both overloads equally and does not compile.
zloat Z(uint32_t bits) { return zloat::FromBits(bits); }
zloat Z(float value) { return zloat::FromBits(std::bit_cast<uint32_t>(value)); }
float AsFloat(zloat value) { return std::bit_cast<float>(value.Bits()); }
uint32_t AsBits(float value) { return std::bit_cast<uint32_t>(value); }

// Hardware replays of the elementary functions, step by step in the same order: they pin
// the order of operations, while the libm comparisons below catch a wrong coefficient.
float ReplaySin(float x)
{
    const float s1 = std::bit_cast<float>(0x3F7FF052u);
    const float s3 = std::bit_cast<float>(0xBE29C7CCu);
    const float s5 = std::bit_cast<float>(0x3BF7D14Au);
    const float pi = std::bit_cast<float>(0x40490FDBu);
    const float halfPi = std::bit_cast<float>(0x3FC90FDBu);
    if (x < 0.0f)
        return 0.0f - ReplaySin(0.0f - x);
    float q = 0.0f;
    if (pi < x)
    {
        // Takes off whole half turns: for 4.0, q is 1 and x becomes 0.858; since q is odd the
        // result is negated at the end, giving about -0.757.
        q = std::trunc(x / pi);
        x = x - (q * pi);
    }
    if (halfPi < x)
        x = pi - x;
    float x2 = x * x;
    float x3 = x2 * x;
    float x5 = x3 * x2;
    float p = ((x * s1) + (x3 * s3)) + (x5 * s5);
    return (Binary32ToUInt32(AsBits(q)) & 1) ? 0.0f - p : p;
}

float ReplayAtan(float x)
{
    const float a0 = std::bit_cast<float>(0x3F7FF50Eu);
    const float a2 = std::bit_cast<float>(0xBEA75D21u);
    const float a4 = std::bit_cast<float>(0x3E22D89Eu);
    const float a6 = std::bit_cast<float>(0xBD407012u);
    const float halfPi = std::bit_cast<float>(0x3FC90FDBu);
    if (x < 0.0f)
        return 0.0f - ReplayAtan(0.0f - x);
    // atan(x) is half pi less atan(1 / x) for positive x, which keeps the polynomial's input at 1
    // or below; 1.0 itself is not inverted.
    if (1.0f < x)
        return halfPi - ReplayAtan(1.0f / x);
    float x2 = x * x;
    float x4 = x2 * x2;
    float x6 = x4 * x2;
    return x * (((a0 + (x2 * a2)) + (x4 * a4)) + (x6 * a6));
}

TEST(Zloat, ConstantsAndConstantExpressions)
{
    static_assert(std::is_trivially_copyable_v<zloat> && sizeof(zloat) == 4);
    static_assert((ZloatPi * ZloatFromInt(2)).Bits() == 0x40C90FD9u);
    static_assert(ZloatTrigPi.Bits() == 0x40490FDBu && ZloatHalfPi.Bits() == 0x3FC90FDBu);
    static_assert(zloat().Bits() == 0);
    // The two constants differ by two units in the last place: half of 0x40C90FD9 is 0x40490FD9,
    // against 0x40490FDB.
    EXPECT_NE(ZloatPi, ZloatTrigPi);
}

TEST(Zloat, OperatorsAreTheBinary32Operations)
{
    zloat a = Z(1.5f);
    zloat b = Z(-0.25f);
    EXPECT_EQ((a + b).Bits(), AsBits(1.25f));
    EXPECT_EQ((a - b).Bits(), AsBits(1.75f));
    EXPECT_EQ((a * b).Bits(), AsBits(-0.375f));
    EXPECT_EQ((a / b).Bits(), AsBits(-6.0f));
    zloat c = a;
    c += b;
    c *= a;
    c -= b;
    c /= b;
    EXPECT_EQ(c.Bits(), AsBits((1.25f * 1.5f + 0.25f) / -0.25f));
    EXPECT_TRUE(b < a && b <= a && a > b && a >= b && a != b);
    EXPECT_TRUE(Z(0x80000000u) == Z(0u));
    EXPECT_FALSE(Z(0x7FC00000u) == Z(0x7FC00000u));
    EXPECT_TRUE(Z(0x7FC00000u) != Z(0x7FC00000u));
    EXPECT_EQ(Binary32RoundToInt(Z(-2.5f), RoundingDirection::Down).Bits(), AsBits(-3.0f));
    EXPECT_EQ(Binary32Sqrt(Z(9.0f)).Bits(), AsBits(3.0f));
    EXPECT_EQ(Binary32ToInt32(Z(-3.7f)), -3);
    EXPECT_EQ(Binary32ToUInt32(Z(-3.7f)), 0u);
    EXPECT_EQ(ZloatFromInt(16777217).Bits(), 0x4B800000u);
    EXPECT_EQ(ZloatFromUInt32(4294967295u).Bits(), 0x4F800000u);
}

TEST(Zloat, NegateIsZeroMinusX)
{
    // 0 - x turns either zero into +0 and keeps a NaN's sign, while setting its quiet bit.
    // Flipping the sign bit would instead turn 0 into -0 and change the sign of a NaN.
    EXPECT_EQ(Z(0u).Negate().Bits(), 0u);
    EXPECT_EQ(Z(0x80000000u).Negate().Bits(), 0u);
    EXPECT_EQ((-Z(0x7FC00001u)).Bits(), 0x7FC00001u);
    EXPECT_EQ((-Z(0xFF800001u)).Bits(), 0xFFC00001u);
    EXPECT_EQ((-Z(1.0f)).Bits(), AsBits(-1.0f));
    std::mt19937 generator(3);
    for (int i = 0; i < 100000; ++i)
    {
        uint32_t bits = generator();
        // Every fourth pattern gets an exponent of all zeros or all ones, so zeros, subnormals,
        // infinities and NaNs come up far more often than by chance.
        if (i % 4 == 0)
            bits = (bits & 0x807FFFFFu) | ((i & 8) ? 0x7F800000u : 0);
        ASSERT_EQ(Z(bits).Negate().Bits(), Binary32Sub(0, bits)) << std::hex << bits;
    }
}

TEST(Zloat, Abs)
{
    // -0 and NaN are not below zero, so they keep their sign bit; clearing that bit would change
    // both.
    EXPECT_EQ(ZloatAbs(Z(0x80000000u)).Bits(), 0x80000000u);
    EXPECT_EQ(ZloatAbs(Z(0xFFC00001u)).Bits(), 0xFFC00001u);
    EXPECT_EQ(ZloatAbs(Z(-2.5f)).Bits(), AsBits(2.5f));
    EXPECT_EQ(ZloatAbs(Z(0xFF800000u)).Bits(), 0x7F800000u);
    EXPECT_EQ(ZloatAbs(Z(2.5f)).Bits(), AsBits(2.5f));
}

TEST(Zloat, Fmod)
{
    for (float a : {0.0f, 1.0f, -7.0f, 1e30f, 1e-40f})
        EXPECT_EQ(ZloatFmod(Z(a), Z(0.0f)).Bits(), 0xFFC00000u) << a;
    EXPECT_EQ(ZloatFmod(Z(7.0f), Z(2.0f)).Bits(), AsBits(1.0f));
    // The remainder takes the sign of the dividend, as the quotient is cut toward zero: -3.5
    // becomes -3 and -7 + 6 is -1.
    EXPECT_EQ(ZloatFmod(Z(-7.0f), Z(2.0f)).Bits(), AsBits(-1.0f));
    EXPECT_EQ(ZloatFmod(Z(7.5f), Z(-2.0f)).Bits(), AsBits(1.5f));
    float a = 100.3f;
    float b = 6.2831f;
    // The rounded quotient and product are part of the result, so std::fmod, which is exact, is no
    // substitute here.
    EXPECT_EQ(ZloatFmod(Z(a), Z(b)).Bits(), AsBits(a - std::trunc(a / b) * b));
}

TEST(Zloat, SinFixedValues)
{
    EXPECT_EQ(ZloatSin(Z(0u)).Bits(), 0u);
    EXPECT_EQ(ZloatSin(Z(0x80000000u)).Bits(), 0u);
    // The polynomial overshoots 1 by about 0.000134 here; the cosine at 0 has the same bits.
    EXPECT_EQ(ZloatSin(ZloatHalfPi).Bits(), 0x3F800468u);
    EXPECT_EQ(ZloatSin(ZloatTrigPi).Bits(), 0u);
    EXPECT_EQ(ZloatCos(Z(0u)).Bits(), 0x3F800468u);
    for (float x : {0.3f, 2.0f, 4.0f, 100.0f})
        EXPECT_EQ(ZloatSin(Z(-x)).Bits(), (Z(0u) - ZloatSin(Z(x))).Bits()) << x;
}

TEST(Zloat, AtanFixedValues)
{
    EXPECT_EQ(ZloatAtan(Z(1.0f)).Bits(), AsBits(ReplayAtan(1.0f)));
    EXPECT_EQ(ZloatAtan(Z(2.0f)).Bits(), (ZloatHalfPi - ZloatAtan(Z(0.5f))).Bits());
    EXPECT_EQ(ZloatAtan(Z(-2.0f)).Bits(), (Z(0u) - ZloatAtan(Z(2.0f))).Bits());
    EXPECT_EQ(ZloatAtan(Z(0u)).Bits(), 0u);
}

TEST(Zloat, Atan2Quadrants)
{
    struct Case
    {
        uint32_t y, x;
        zloat result;
        const char* what;
    };
    const zloat minusHalfPi = Z(0u) - ZloatHalfPi;
    // Comparisons with NaN are false, so a NaN ends where a negative value would: (0, NaN) gives
    // pi like (0, -1), and (NaN, 0) gives minus half pi like (-1, -0).
    const Case cases[] = {
        {0x00000000, 0xBF800000, ZloatTrigPi, "(0, -1)"},
        {0x80000000, 0xBF800000, ZloatTrigPi, "(-0, -1)"},
        {0x00000000, 0x3F800000, Z(0u), "(0, 1)"},
        {0x80000000, 0x80000000, Z(0u), "(-0, -0)"},
        {0x00000000, 0x7FC00000, ZloatTrigPi, "(0, NaN)"},
        {0x3F800000, 0x00000000, ZloatHalfPi, "(1, 0)"},
        {0xBF800000, 0x80000000, minusHalfPi, "(-1, -0)"},
        {0x7FC00000, 0x00000000, minusHalfPi, "(NaN, 0)"},
        {0xBF800000, 0xBF800000, ZloatAtan(Z(1.0f)) - ZloatTrigPi, "(-1, -1)"},
        {0x3F800000, 0xBF800000, ZloatAtan(Z(-1.0f)) + ZloatTrigPi, "(1, -1)"},
        {0xBF800000, 0x3F800000, ZloatAtan(Z(-1.0f)), "(-1, 1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZloatAtan2(Z(c.y), Z(c.x)).Bits(), c.result.Bits()) << c.what;
}

TEST(Zloat, ElementaryFunctionsReplayTheirSteps)
{
    std::mt19937 generator(11);
    std::uniform_real_distribution<float> wide(-1000.0f, 1000.0f);
    std::uniform_real_distribution<float> narrow(-10.0f, 10.0f);
    for (int i = 0; i < 100000; ++i)
    {
        float x = (i & 1) ? wide(generator) : narrow(generator);
        float y = narrow(generator);
        ASSERT_EQ(ZloatSin(Z(x)).Bits(), AsBits(ReplaySin(x))) << x;
        ASSERT_EQ(ZloatAtan(Z(x)).Bits(), AsBits(ReplayAtan(x))) << x;
        float t = ReplayAtan(y / x);
        // The quotient loses the quadrant, so for negative x half a turn is added or taken off by
        // the sign of y: y = 1 and x = -1 give -0.785 + 3.142 = 2.356.
        float expected = x >= 0.0f ? t : (y >= 0.0f ? t + std::bit_cast<float>(0x40490FDBu) : t - std::bit_cast<float>(0x40490FDBu));
        ASSERT_EQ(ZloatAtan2(Z(y), Z(x)).Bits(), AsBits(expected)) << y << ", " << x;
    }
}

TEST(Zloat, ElementaryFunctionsAreCloseToLibm)
{
    for (float x = -10.0f; x <= 10.0f; x += 0.001f)
    {
        ASSERT_NEAR(AsFloat(ZloatSin(Z(x))), std::sin(double(x)), 1.5e-4) << x;
        ASSERT_NEAR(AsFloat(ZloatCos(Z(x))), std::cos(double(x)), 1.5e-4) << x;
        ASSERT_NEAR(AsFloat(ZloatAtan(Z(x))), std::atan(double(x)), 4.5e-4) << x;
        ASSERT_NEAR(AsFloat(ZloatAtan2(Z(x), Z(-3.0f))), std::atan2(double(x), -3.0), 4.5e-4) << x;
    }
}

TEST(Zloat, ParseZloatValues)
{
    struct Case
    {
        const char* text;
        uint32_t bits;
    };
    // The bits come from the parser's own rounded steps and are not always the nearest float: 0.45
    // rounded to nearest is 0x3EE66666. A lone sign or point and empty text count as zero.
    constexpr Case cases[] = {
        {"12", 0x41400000},
        {".5", 0x3F000000},
        {"5.", 0x40A00000},
        {"0.45", 0x3EE66667},
        {"3.14159", 0x40490FCE},
        {"-3.14159", 0xC0490FCE},
        {"-0", 0x00000000},
        {"-", 0x00000000},
        {".", 0x00000000},
        {"", 0x00000000},
        {"0.1", 0x3DCCCCCD},
        {"16777217", 0x4B800000},
        {"99999999999", 0x51BA43B7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseZloat(c.text).Bits(), c.bits) << '"' << c.text << '"';
    EXPECT_EQ(ParseZloatLiteral("2.5").Bits(), 0x40200000u);
}

TEST(Zloat, ParseZloatRejects)
{
    for (const char* text : {"1.2.3", "+1", "1e3", "0x10", " 1", "1 ", "--1", "1-", "1,5", "-.5.", "nan"})
    {
        try
        {
            ParseZloat(text);
            // Reached only when no exception came; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << '"' << text << "\" was accepted";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "wrong zloat literal") << text;
        }
    }
}
} // namespace
