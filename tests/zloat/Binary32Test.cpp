/*
 * Pins the binary32 functions to exact result words for chosen edge cases. Operands and results
 * are raw 32-bit patterns, so the checks tell -0 from +0 and see the payload of a NaN, which
 * comparing floats could not do. Two-operand arithmetic goes from a table through Apply to the
 * function its Op selects; the other tests call their functions directly. Table rows carry a text
 * that is printed when they fail, and the tests share no changing state.
 */
#include "zloat/Binary32.h"

#include <gtest/gtest.h>

namespace
{
enum class Op
{
    Add,
    Sub,
    Mul,
    Div
};

struct BinaryCase
{
    Op op;
    // Words have the sign in bit 31, the exponent with a bias of 127 in bits 23 to 30 and the
    // fraction below. 0x40400000 has exponent 128 and fraction one half, so it is 1.5 x 2 = 3.
    uint32_t a, b, result;
    const char* what;
};

uint32_t Apply(Op op, uint32_t a, uint32_t b)
{
    switch (op)
    {
    case Op::Add:
        return Binary32Add(a, b);
    case Op::Sub:
        return Binary32Sub(a, b);
    case Op::Mul:
        return Binary32Mul(a, b);
    case Op::Div:
        return Binary32Div(a, b);
    }
    // Reached only by a value outside Op, since each enumerator returns above.
    return 0;
}

// Ties go to the even fraction. The step above 1 is 2^-23, so adding 2^-24 (0x33800000) to
// 0x3F800000 is a tie that stays, while from the odd 0x3F800001 it goes up to 0x3F800002. Below 1
// the step is 2^-24: subtracting 0x33C00000 takes away one and a half steps, halfway between
// 0x3F7FFFFF and 0x3F7FFFFE, and the even second is the result. Invalid operations give the
// negative quiet NaN 0xFFC00000.
constexpr BinaryCase ArithmeticCases[] = {
    {Op::Add, 0x3F800000, 0x33800000, 0x3F800000, "1 + 2^-24 is a tie kept even"},
    {Op::Add, 0x3F800000, 0x33C00000, 0x3F800001, "1 + 3 x 2^-25 rounds up"},
    {Op::Add, 0x3F800001, 0x33800000, 0x3F800002, "odd + half ulp rounds up to even"},
    {Op::Add, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, "max + max overflows"},
    {Op::Add, 0x00000001, 0x00000001, 0x00000002, "subnormals add exactly"},
    {Op::Add, 0x007FFFFF, 0x00000001, 0x00800000, "subnormal carry gives the smallest normal"},
    {Op::Add, 0x80000000, 0x80000000, 0x80000000, "-0 + -0"},
    {Op::Add, 0x00000000, 0x80000000, 0x00000000, "+0 + -0"},
    {Op::Add, 0x3F800000, 0xBF800000, 0x00000000, "x + (-x) is +0"},
    {Op::Add, 0xBF800000, 0x3F800000, 0x00000000, "-x + x is +0"},
    {Op::Add, 0x7F800000, 0xFF800000, 0xFFC00000, "inf + -inf is invalid"},
    {Op::Add, 0xFF800000, 0x3F800000, 0xFF800000, "-inf + 1"},
    {Op::Add, 0x00800000, 0x80800001, 0x80000001, "cancellation into a subnormal"},
    {Op::Add, 0x33800000, 0x3F800001, 0x3F800002, "smaller operand first, tie rounds up to even"},
    {Op::Add, 0x3FFFFFFF, 0x35000000, 0x40000002, "carry into the next binade, tie rounds up to even"},
    {Op::Add, 0x3FFFFFFF, 0x34800000, 0x40000000, "carry into the next binade, tie kept even"},
    {Op::Add, 0xBF800001, 0x33800000, 0xBF800000, "negative larger operand, tie rounds down to even"},
    {Op::Sub, 0x80000000, 0x00000000, 0x80000000, "-0 - +0"},
    {Op::Sub, 0x00000000, 0x00000000, 0x00000000, "+0 - +0"},
    {Op::Sub, 0x40490FDB, 0x40490FDB, 0x00000000, "x - x is +0"},
    {Op::Sub, 0x7F800000, 0x7F800000, 0xFFC00000, "inf - inf is invalid"},
    {Op::Sub, 0x3F800000, 0x7F800000, 0xFF800000, "finite - inf"},
    {Op::Sub, 0x3F800000, 0x33800000, 0x3F7FFFFF, "1 - 2^-24 is exact"},
    {Op::Sub, 0x3F800000, 0x33000000, 0x3F800000, "1 - 2^-25 is a tie kept even"},
    {Op::Sub, 0x3F800000, 0x33C00000, 0x3F7FFFFE, "borrow into the binade below, tie to even"},
    {Op::Sub, 0x3F800000, 0x34200000, 0x3F7FFFFE, "borrow into the binade below, tie rounds up to even"},
    {Op::Sub, 0x3F800000, 0x33400000, 0x3F7FFFFF, "borrow, below half"},
    {Op::Sub, 0x33400000, 0x3F800000, 0xBF7FFFFF, "larger subtrahend flips the sign"},
    {Op::Sub, 0x40000001, 0x3FFFFFFF, 0x34C00000, "cancellation one binade apart is exact"},
    {Op::Sub, 0x40000003, 0x3F800001, 0x3F800005, "one binade apart, no cancellation"},
    {Op::Sub, 0xFF7FFFFF, 0x7F7FFFFF, 0xFF800000, "-max - max overflows"},
    {Op::Mul, 0x00000001, 0x3F000000, 0x00000000, "half the smallest subnormal is a tie to +0"},
    {Op::Mul, 0x00000003, 0x3F000000, 0x00000002, "1.5 units round to even"},
    {Op::Mul, 0x80000001, 0x3F000000, 0x80000000, "the tie keeps the sign"},
    {Op::Mul, 0x7F800000, 0x00000000, 0xFFC00000, "inf x 0 is invalid"},
    {Op::Mul, 0x00000000, 0xFF800000, 0xFFC00000, "0 x -inf is invalid"},
    {Op::Mul, 0x7F7FFFFF, 0x40000000, 0x7F800000, "overflow"},
    {Op::Mul, 0x80000000, 0x3F800000, 0x80000000, "-0 x 1"},
    {Op::Mul, 0x00800000, 0x3F000000, 0x00400000, "normal into subnormal"},
    {Op::Mul, 0x00400000, 0x40000000, 0x00800000, "subnormal into normal"},
    {Op::Mul, 0x3F7FFFFF, 0x00800000, 0x00800000, "rounds up to the smallest normal"},
    {Op::Div, 0x3F800000, 0x00000000, 0x7F800000, "1 / 0"},
    {Op::Div, 0xBF800000, 0x00000000, 0xFF800000, "-1 / 0"},
    {Op::Div, 0x3F800000, 0x80000000, 0xFF800000, "1 / -0"},
    {Op::Div, 0x00000000, 0x00000000, 0xFFC00000, "0 / 0"},
    {Op::Div, 0x7F800000, 0xFF800000, 0xFFC00000, "inf / inf"},
    {Op::Div, 0xFF800000, 0x00000000, 0xFF800000, "inf / 0"},
    {Op::Div, 0x3F800000, 0xFF800000, 0x80000000, "finite / -inf"},
    {Op::Div, 0x3F800000, 0x40400000, 0x3EAAAAAB, "1 / 3"},
    {Op::Div, 0x00000001, 0x40000000, 0x00000000, "tie to +0"},
    {Op::Div, 0x7F7FFFFF, 0x3F000000, 0x7F800000, "overflow"},
};

// Tiny results are rounded, not flushed to zero: three smallest subnormal units times a half are
// 1.5 units and become 2.
TEST(Binary32, ArithmeticEdgeCases)
{
    for (const BinaryCase& c : ArithmeticCases)
        EXPECT_EQ(Apply(c.op, c.a, c.b), c.result) << c.what;
}

// Two-operand NaN results follow the quieting rule, not the processor's first-operand rule.
constexpr BinaryCase NaNCases[] = {
    {Op::Add, 0x7FC00001, 0x3F800000, 0x7FC00001, "quiet NaN + 1"},
    {Op::Add, 0x3F800000, 0xFFC00007, 0xFFC00007, "1 + quiet NaN"},
    {Op::Mul, 0x7F800001, 0x40000000, 0x7FC00001, "signalling NaN is quieted"},
    {Op::Add, 0x7FC00005, 0xFFC00003, 0x7FC00005, "larger magnitude wins"},
    {Op::Add, 0x7FC00003, 0xFFC00005, 0xFFC00005, "larger magnitude wins, second"},
    {Op::Add, 0x7F800001, 0x7FC00002, 0x7FC00002, "the non-signalling NaN wins"},
    {Op::Mul, 0x7FC00002, 0xFF800001, 0x7FC00002, "the non-signalling NaN wins, first"},
    {Op::Sub, 0x7F800001, 0x7F800002, 0x7FC00002, "two signalling: larger magnitude"},
    {Op::Div, 0xFFC00004, 0x7FC00004, 0x7FC00004, "equal magnitudes: the positive one"},
    {Op::Add, 0xFFC00000, 0x7F800000, 0x7FC00000, "default NaN ties with the quieted infinity"},
    {Op::Sub, 0x7F800005, 0x7F800000, 0x7FC00005, "signalling NaN with infinity"},
    {Op::Div, 0x3F800000, 0x7F800003, 0x7FC00003, "1 / signalling NaN"},
};

// A NaN with bit 0x00400000 clear is signalling. A quiet NaN beats a signalling one; otherwise the
// larger magnitude wins, and of equal magnitudes the positive word. The winner comes out quieted.
// So 0x7F800001 - 0x7F800002 yields 0x7FC00002, whose sign shows that Sub does not negate a NaN
// operand. An infinity takes part in quieted form: 0x7F800000 counts as 0x7FC00000, equal in
// magnitude to 0xFFC00000, and wins by being positive.
TEST(Binary32, NaNRule)
{
    for (const BinaryCase& c : NaNCases)
        EXPECT_EQ(Apply(c.op, c.a, c.b), c.result) << c.what;
}

TEST(Binary32, SqrtEdgeCases)
{
    struct Case
    {
        uint32_t a, result;
        const char* what;
    };
    // The smallest subnormal is 2^-149 and its root is sqrt(2) x 2^-75, so the word has exponent
    // 52 and the same fraction, 0x3504F3, as the root of 2. The root of 1 - 2^-24 lies a little
    // under the midpoint between that value and 1, so it rounds back to its operand. -0 keeps its
    // sign, while other negative numbers are invalid.
    constexpr Case cases[] = {
        {0x00000000, 0x00000000, "+0"},
        {0x80000000, 0x80000000, "-0"},
        {0x7F800000, 0x7F800000, "+inf"},
        {0xFF800000, 0xFFC00000, "-inf"},
        {0xBF800000, 0xFFC00000, "negative"},
        {0x80000001, 0xFFC00000, "negative subnormal"},
        {0x7F800001, 0x7FC00001, "signalling NaN quieted"},
        {0xFFC00009, 0xFFC00009, "quiet NaN kept"},
        {0x40800000, 0x40000000, "4"},
        {0x40000000, 0x3FB504F3, "2"},
        {0x00000001, 0x1A3504F3, "smallest subnormal"},
        {0x7F7FFFFF, 0x5F7FFFFF, "largest finite"},
        {0x3F7FFFFF, 0x3F7FFFFF, "just below 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Binary32Sqrt(c.a), c.result) << c.what;
}

TEST(Binary32, Comparisons)
{
    struct Case
    {
        uint32_t a, b;
        bool equal, less, lessEqual;
        const char* what;
    };
    // Comparing the words as integers would fail here: the two zeros are equal with different
    // words, a NaN is unequal to its own word, and -2 (0xC0000000) is less than -1 (0xBF800000)
    // though its word is larger. With a NaN all three answers are false, so LessEqual is not the
    // negation of Less with the operands swapped.
    constexpr Case cases[] = {
        {0x80000000, 0x00000000, true, false, true, "-0 and +0"},
        {0x00000000, 0x80000000, true, false, true, "+0 and -0"},
        {0x7FC00000, 0x7FC00000, false, false, false, "NaN and itself"},
        {0x7FC00000, 0x3F800000, false, false, false, "NaN first"},
        {0x3F800000, 0xFF800001, false, false, false, "NaN second"},
        {0xBF800000, 0x3F800000, false, true, true, "-1 and 1"},
        {0xC0000000, 0xBF800000, false, true, true, "-2 and -1"},
        {0xBF800000, 0xC0000000, false, false, false, "-1 and -2"},
        {0x80000001, 0x00000000, false, true, true, "negative subnormal and +0"},
        {0xFF800000, 0x7F800000, false, true, true, "-inf and +inf"},
        {0x3F800000, 0x3F800000, true, false, true, "equal words"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Binary32Equal(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(Binary32Less(c.a, c.b), c.less) << c.what;
        EXPECT_EQ(Binary32LessEqual(c.a, c.b), c.lessEqual) << c.what;
    }
}

TEST(Binary32, RoundToInt)
{
    struct Case
    {
        uint32_t a, towardZero, down, up;
        const char* what;
    };
    // A zero result keeps the operand's sign: -0.25 becomes -0 both toward zero and up. From 2^23
    // on the step is at least 1, so such values are integral already. Just below, -8388607.5 gives
    // -8388607 toward zero and up, but -8388608 down, where the carry reaches the exponent and
    // makes 0xCB000000.
    constexpr Case cases[] = {
        {0xBE800000, 0x80000000, 0xBF800000, 0x80000000, "-0.25"},
        {0x3E800000, 0x00000000, 0x00000000, 0x3F800000, "0.25"},
        {0xBF000000, 0x80000000, 0xBF800000, 0x80000000, "-0.5"},
        {0xBFE00000, 0xBF800000, 0xC0000000, 0xBF800000, "-1.75"},
        {0x3FE00000, 0x3F800000, 0x3F800000, 0x40000000, "1.75"},
        {0x4B000001, 0x4B000001, 0x4B000001, 0x4B000001, "8388609 is integral"},
        {0x80000000, 0x80000000, 0x80000000, 0x80000000, "-0 unchanged"},
        {0x00000000, 0x00000000, 0x00000000, 0x00000000, "+0 unchanged"},
        {0x00000001, 0x00000000, 0x00000000, 0x3F800000, "subnormal"},
        {0xFF800000, 0xFF800000, 0xFF800000, 0xFF800000, "-inf"},
        {0x7F800001, 0x7FC00001, 0x7FC00001, 0x7FC00001, "NaN quieted"},
        {0x4B7FFFFF, 0x4B7FFFFF, 0x4B7FFFFF, 0x4B7FFFFF, "2^24 - 1"},
        {0xCAFFFFFF, 0xCAFFFFFE, 0xCB000000, 0xCAFFFFFE, "-8388607.5"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Binary32RoundToInt(c.a, RoundingDirection::TowardZero), c.towardZero) << c.what;
        EXPECT_EQ(Binary32RoundToInt(c.a, RoundingDirection::Down), c.down) << c.what;
        EXPECT_EQ(Binary32RoundToInt(c.a, RoundingDirection::Up), c.up) << c.what;
    }
}

TEST(Binary32, IntegerConversions)
{
    EXPECT_EQ(Binary32FromInt32(0), 0x00000000u);
    EXPECT_EQ(Binary32FromInt32(INT32_MIN), 0xCF000000u);
    // From 2^24 the floats are 2 apart, so 16777217 is a tie that goes down to the even 16777216,
    // and 16777219 one that goes up to 16777220.
    EXPECT_EQ(Binary32FromInt32(16777217), 0x4B800000u);
    EXPECT_EQ(Binary32FromInt32(16777219), 0x4B800002u);
    EXPECT_EQ(Binary32FromInt32(-3), 0xC0400000u);
    EXPECT_EQ(Binary32FromInt32(INT32_MAX), 0x4F000000u);
    EXPECT_EQ(Binary32FromUInt32(0), 0x00000000u);
    EXPECT_EQ(Binary32FromUInt32(4294967295u), 0x4F800000u);
    // At 2^31 the step is 256: 0x80 beyond it is half a step and stays, 0x81 is over half and goes
    // up, and 0x180 is one and a half steps and goes to two.
    EXPECT_EQ(Binary32FromUInt32(0x80000080u), 0x4F000000u);
    EXPECT_EQ(Binary32FromUInt32(0x80000081u), 0x4F000001u);
    EXPECT_EQ(Binary32FromUInt32(0x80000180u), 0x4F000002u);

    struct Case
    {
        uint32_t a;
        int32_t toInt;
        uint32_t toUInt;
        const char* what;
    };
    // Fractions are cut toward zero and values out of range stop at the nearest limit: -3.7 gives
    // -3 signed and 0 unsigned, and 2^31 gives INT32_MAX signed but is exact unsigned. A NaN gives
    // the maximum of each type whatever its sign.
    constexpr Case cases[] = {
        {0x4F000000, INT32_MAX, 2147483648u, "2^31"},
        {0xCF000000, INT32_MIN, 0, "-2^31"},
        {0xCF000001, INT32_MIN, 0, "below -2^31"},
        {0xC06CCCCD, -3, 0, "-3.7"},
        {0xBF000000, 0, 0, "-0.5"},
        {0xBF800000, -1, 0, "-1"},
        {0x80000001, 0, 0, "negative subnormal"},
        {0x4F800000, INT32_MAX, UINT32_MAX, "2^32"},
        {0x4F7FFFFF, INT32_MAX, 0xFFFFFF00u, "just below 2^32"},
        {0x7F800000, INT32_MAX, UINT32_MAX, "+inf"},
        {0xFF800000, INT32_MIN, 0, "-inf"},
        {0x7FC00000, INT32_MAX, UINT32_MAX, "NaN"},
        {0xFFC00000, INT32_MAX, UINT32_MAX, "negative NaN"},
        {0x3FFFFFFF, 1, 1, "just below 2"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Binary32ToInt32(c.a), c.toInt) << c.what;
        EXPECT_EQ(Binary32ToUInt32(c.a), c.toUInt) << c.what;
    }
}

// The checks run at compile time, so the build fails if a function stops being constexpr or a
// result changes. Division by zero is a case of its own: a float division by zero is not a
// constant expression, yet Binary32Div has to return infinity in one.
TEST(Binary32, UsableInConstantExpressions)
{
    static_assert(Binary32Mul(0x40490FD9u, 0x40000000u) == 0x40C90FD9u);
    static_assert(Binary32Add(0x3F800000u, 0x33800000u) == 0x3F800000u);
    static_assert(Binary32Sqrt(0x40800000u) == 0x40000000u);
    static_assert(Binary32Div(0x3F800000u, 0x00000000u) == 0x7F800000u);
}
} // namespace
