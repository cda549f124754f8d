#include "zloat/UInt128.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint64_t Max = UINT64_MAX;
constexpr UInt128 AllOnes{Max, Max};
constexpr UInt128 TopBit{uint64_t(1) << 63, 0};

// Carries and borrows cross the halves.
static_assert(UInt128(Max) + 1 == UInt128(1, 0));
static_assert(UInt128(1, 0) - 1 == UInt128(Max));
static_assert(AllOnes + 1 == UInt128(0), "wraps like an unsigned type");
static_assert(UInt128(0) - 1 == AllOnes);

// Shifts by 0, within a half, across the halves and to the last bit.
static_assert((UInt128(0x8000000000000001u) << 1) == UInt128(1, 2));
static_assert((UInt128(1) << 64) == UInt128(1, 0));
static_assert((UInt128(1) << 127) == TopBit);
static_assert((TopBit >> 127) == UInt128(1));
static_assert((UInt128(3, 0) >> 1) == UInt128(1, uint64_t(1) << 63));
static_assert((UInt128(5, 7) >> 0) == UInt128(5, 7) && (UInt128(5, 7) << 0) == UInt128(5, 7));

static_assert(UInt128(1, 0) > UInt128(Max) && UInt128(2, 0) < UInt128(2, 1));
static_assert(UInt128(0).BitWidth() == 0 && UInt128(Max).BitWidth() == 64 && UInt128(1, 0).BitWidth() == 65 &&
              AllOnes.BitWidth() == 128);

// Products of the largest halves, and products that wrap.
static_assert(UInt128::Product(Max, Max) == UInt128(Max - 1, 1));
static_assert(UInt128(Max) * UInt128(Max) == UInt128(Max - 1, 1));
static_assert(UInt128(1, 3) * UInt128(0, 5) == UInt128(5, 15));
static_assert(AllOnes * AllOnes == UInt128(1), "(-1)(-1) = 1 modulo 2^128");

// Division by divisors of every size, the largest ones included.
static_assert(AllOnes / UInt128(10) == UInt128(0x1999999999999999u, 0x9999999999999999u));
static_assert(AllOnes % UInt128(10) == UInt128(5));
static_assert(AllOnes / (TopBit + 1) == UInt128(1) && AllOnes % (TopBit + 1) == TopBit - 2);
static_assert(AllOnes / AllOnes == UInt128(1) && AllOnes % AllOnes == UInt128(0));
static_assert(UInt128(7) / UInt128(1, 0) == UInt128(0) && UInt128(7) % UInt128(1, 0) == UInt128(7));
} // namespace

// Random operands against a 64-bit oracle where the values fit, and against the defining
// identities where they do not.
TEST(UInt128, AgreesWithItsIdentities)
{
    uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 5000; ++i)
    {
        uint64_t a = next(), b = next() >> (next() % 64);
        if (b == 0)
            b = 1;
        ASSERT_EQ(UInt128(a) / UInt128(b), UInt128(a / b)) << a << " / " << b;
        ASSERT_EQ(UInt128(a) % UInt128(b), UInt128(a % b)) << a << " % " << b;
        UInt128 product = UInt128::Product(a, b);
        ASSERT_EQ(product.low, a * b);
        ASSERT_EQ(product / UInt128(b), UInt128(a));
        ASSERT_EQ(product % UInt128(b), UInt128(0));

        UInt128 wide{next() >> (next() % 64), next()};
        UInt128 divisor{next() % 2 != 0 ? next() >> (next() % 64) : 0, next() >> (next() % 64)};
        if (divisor == UInt128(0))
            continue;
        UInt128::Division division = UInt128::Divide(wide, divisor);
        ASSERT_LT(division.remainder, divisor);
        ASSERT_EQ(division.quotient * divisor + division.remainder, wide);
    }
}
