#include "zloat/Binary32.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

// The processor's binary32 (SSE, round to nearest even, no flush to zero) as the oracle for
// every result the two agree on by definition. NaN operands of two-operand operations and
// out-of-range integer conversions follow their own rules and are tested in Binary32Test.
namespace
{
float AsFloat(uint32_t bits) { return std::bit_cast<float>(bits); }
uint32_t AsBits(float value) { return std::bit_cast<uint32_t>(value); }
bool IsNaN(uint32_t a) { return (a & 0x7FFFFFFFu) > 0x7F800000u; }

// Words that hit the interesting places: zeros, subnormals, exponent edges, integers near 2^23,
// 2^24, 2^31 and 2^32, the largest finite values, infinities and NaNs.
std::vector<uint32_t> SpecialWords()
{
    std::vector<uint32_t> words;
    const uint32_t exponents[] = {0, 1, 2, 24, 25, 100, 125, 126, 127, 128, 129, 149, 150, 151, 152, 157, 158, 159, 160, 230, 252, 253, 254, 255};
    const uint32_t fractions[] = {0, 1, 2, 3, 0x3FFFFF, 0x400000, 0x400001, 0x7FFFFE, 0x7FFFFF, 0x555555};
    for (uint32_t exponent : exponents)
        for (uint32_t fraction : fractions)
            for (uint32_t sign : {0u, 0x80000000u})
                words.push_back(sign | (exponent << 23) | fraction);
    return words;
}

// A fixed-seed mix: raw words, operands a few binades apart (ties and cancellation), tiny
// and huge values (underflow and overflow) and short significands (exact halves).
class OperandSource
{
public:
    uint32_t Next()
    {
        uint32_t r = generator();
        uint32_t sign = r & 0x80000000u;
        switch (generator() % 8)
        {
        case 0:
            return r;
        case 1:
            return sign | ((120 + generator() % 16) << 23) | (r & 0x7FFFFF);
        case 2:
            return sign | ((generator() % 4) << 23) | (r & 0x7FFFFF);
        case 3:
            return sign | ((240 + generator() % 15) << 23) | (r & 0x7FFFFF);
        case 4:
            return sign | ((124 + generator() % 8) << 23) | (r & 0x7FF000);
        case 5:
            return sign | ((100 + generator() % 60) << 23) | (r & 0x7) | ((r & 1) ? 0x7FFFF8 : 0);
        case 6:
            return sign | ((148 + generator() % 12) << 23) | (r & 0x7FFFFF);
        default:
            return sign | (r & 0x7F);
        }
    }

private:
    std::mt19937 generator{20240611};
};

void ExpectArithmeticAgrees(uint32_t a, uint32_t b)
{
    if (IsNaN(a) || IsNaN(b))
        return;
    volatile float x = AsFloat(a);
    volatile float y = AsFloat(b);
    ASSERT_EQ(Binary32Add(a, b), AsBits(x + y)) << std::hex << a << " + " << b;
    ASSERT_EQ(Binary32Sub(a, b), AsBits(x - y)) << std::hex << a << " - " << b;
    ASSERT_EQ(Binary32Mul(a, b), AsBits(x * y)) << std::hex << a << " * " << b;
    ASSERT_EQ(Binary32Div(a, b), AsBits(x / y)) << std::hex << a << " / " << b;
    ASSERT_EQ(Binary32Equal(a, b), x == y) << std::hex << a << " == " << b;
    ASSERT_EQ(Binary32Less(a, b), x < y) << std::hex << a << " < " << b;
    ASSERT_EQ(Binary32LessEqual(a, b), x <= y) << std::hex << a << " <= " << b;
}

void ExpectUnaryAgrees(uint32_t a)
{
    volatile float x = AsFloat(a);
    ASSERT_EQ(Binary32Sqrt(a), AsBits(std::sqrt(x))) << std::hex << "sqrt " << a;
    if (!IsNaN(a))
    {
        ASSERT_EQ(Binary32RoundToInt(a, RoundingDirection::TowardZero), AsBits(std::trunc(x))) << std::hex << a;
        ASSERT_EQ(Binary32RoundToInt(a, RoundingDirection::Down), AsBits(std::floor(x))) << std::hex << a;
        ASSERT_EQ(Binary32RoundToInt(a, RoundingDirection::Up), AsBits(std::ceil(x))) << std::hex << a;
    }
    if (x > -2147483904.0f && x < 2147483648.0f)
    {
        ASSERT_EQ(Binary32ToInt32(a), int32_t(x)) << std::hex << a;
    }
    if (x > -1.0f && x < 4294967296.0f)
    {
        ASSERT_EQ(Binary32ToUInt32(a), uint32_t(x)) << std::hex << a;
    }
}

TEST(Binary32Hardware, SpecialWordPairs)
{
    std::vector<uint32_t> words = SpecialWords();
    for (uint32_t a : words)
    {
        ExpectUnaryAgrees(a);
        for (uint32_t b : words)
            ExpectArithmeticAgrees(a, b);
    }
}

TEST(Binary32Hardware, RandomPairs)
{
    OperandSource source;
    for (int i = 0; i < 1000000; ++i)
    {
        uint32_t a = source.Next();
        uint32_t b = source.Next();
        ExpectArithmeticAgrees(a, b);
        ExpectUnaryAgrees(a);
        if (HasFatalFailure())
            return;
    }
}

// Sums and differences of operands 20 to 70 binades apart, the larger at or next to a power of
// two: where the smaller's bits leave the aligned word, only rounding to the larger remains.
TEST(Binary32Hardware, OperandsFarApart)
{
    const uint32_t largerFractions[] = {0, 1, 0x400000, 0x7FFFFF};
    const uint32_t smallerFractions[] = {0, 1, 0x400000, 0x400001, 0x7FFFFF};
    for (uint32_t distance = 20; distance <= 70; ++distance)
        for (uint32_t largerFraction : largerFractions)
            for (uint32_t smallerFraction : smallerFractions)
                for (uint32_t signs = 0; signs < 4; ++signs)
                {
                    uint32_t larger = ((signs & 1) << 31) | (180u << 23) | largerFraction;
                    uint32_t smaller = ((signs & 2) << 30) | ((180u - distance) << 23) | smallerFraction;
                    ExpectArithmeticAgrees(larger, smaller);
                    ExpectArithmeticAgrees(smaller, larger);
                    if (HasFatalFailure())
                        return;
                }
}

// Products whose low bits sit exactly at, or one unit beside, the halfway point of either
// normalisation: random operands almost never reach them.
TEST(Binary32Hardware, ProductsNextToTies)
{
    std::mt19937 generator(3);
    const uint32_t residues[] = {0x400000, 0x400001, 0x3FFFFF, 0x800000, 0x800001, 0x7FFFFF, 0xC00000, 0x000001};
    for (int i = 0; i < 20000; ++i)
    {
        uint32_t sigB = (generator() & 0x7FFFFF) | 0x800001;
        uint32_t inverse = sigB;
        for (int step = 0; step < 5; ++step)
            inverse *= 2 - sigB * inverse;
        for (uint32_t residue : residues)
        {
            uint32_t sigA = ((residue * inverse) & 0xFFFFFF) | 0x800000;
            uint32_t a = ((generator() & 1) << 31) | ((100 + generator() % 56) << 23) | (sigA & 0x7FFFFF);
            uint32_t b = ((generator() & 1) << 31) | ((100 + generator() % 56) << 23) | (sigB & 0x7FFFFF);
            volatile float x = AsFloat(a);
            volatile float y = AsFloat(b);
            ASSERT_EQ(Binary32Mul(a, b), AsBits(x * y)) << std::hex << a << " * " << b;
        }
    }
}

TEST(Binary32Hardware, SqrtOverEverySignificand)
{
    for (uint32_t exponent : {0u, 1u, 126u, 127u})
        for (uint32_t fraction = exponent ? 0 : 1; fraction < 0x800000; ++fraction)
        {
            uint32_t a = (exponent << 23) | fraction;
            volatile float x = AsFloat(a);
            ASSERT_EQ(Binary32Sqrt(a), AsBits(std::sqrt(x))) << std::hex << a;
        }
}

TEST(Binary32Hardware, IntegerToBinary32)
{
    std::mt19937 generator(7);
    for (int i = 0; i < 200000; ++i)
    {
        uint32_t n = generator() >> (generator() % 32);
        volatile int32_t s = int32_t(n ^ ((i & 1) ? 0xFFFFFFFFu : 0));
        volatile uint32_t u = n | ((i & 2) ? 0x80000000u : 0);
        ASSERT_EQ(Binary32FromInt32(s), AsBits(float(s))) << s;
        ASSERT_EQ(Binary32FromUInt32(u), AsBits(float(u))) << u;
    }
    for (int32_t s : {INT32_MIN, INT32_MIN + 1, INT32_MAX, 16777217, -16777217, 0, 1, -1})
        EXPECT_EQ(Binary32FromInt32(s), AsBits(float(s))) << s;
}
} // namespace
