/*
 * Checks two conversions from the bits of a double to a 32-bit integer: one rounds to nearest with
 * ties to even, the other drops the fraction. A result outside the range, an infinity or a NaN
 * gives INT32_MIN.
 */
#include "game/script/LuaValues.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace Vermora::Game::Script {
namespace {

struct ConversionCase {
    double value; // the test's oracle input; the conversions see only its bits
    int32_t rounded;
    int32_t truncated;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();

// 2147483647.5 lies halfway between an odd number and the even 2147483648, so it rounds out of
// range and gives INT32_MIN, while truncation still fits. INT32_MIN is also the true result for
// -2147483648.0, so a caller can't tell that value from a failure.
constexpr ConversionCase ConversionCases[] = {
    {0.0, 0, 0},
    {-0.0, 0, 0},
    {std::numeric_limits<double>::denorm_min(), 0, 0},
    {0.4999999999999999, 0, 0},
    {0.5, 0, 0},
    {1.5, 2, 1},
    {2.5, 2, 2},
    {-2.5, -2, -2},
    {-3.5, -4, -3},
    {2.4999, 2, 2},
    {2.5000000000000004, 3, 2},
    {7.0, 7, 7},
    {2147483647.0, 2147483647, 2147483647},
    {2147483647.4, 2147483647, 2147483647},
    {2147483647.5, INT32_MIN, 2147483647},
    {2147483648.0, INT32_MIN, INT32_MIN},
    {-2147483647.5, INT32_MIN, -2147483647}, // -2147483648 is the even neighbour
    {-2147483648.0, INT32_MIN, INT32_MIN},
    {-2147483648.5, INT32_MIN, INT32_MIN},
    {-2147483648.7, INT32_MIN, INT32_MIN},
    {-2147483649.0, INT32_MIN, INT32_MIN},
    {1e10, INT32_MIN, INT32_MIN},
    {Infinity, INT32_MIN, INT32_MIN},
    {-Infinity, INT32_MIN, INT32_MIN},
    {std::numeric_limits<double>::quiet_NaN(), INT32_MIN, INT32_MIN},
};

TEST(LuaValues, IntegerConversionsOfBinary64Bits)
{
    for (const ConversionCase& c : ConversionCases) {
        uint64_t bits = std::bit_cast<uint64_t>(c.value);
        EXPECT_EQ(RoundToInt32(bits), c.rounded) << c.value;
        EXPECT_EQ(TruncateToInt32(bits), c.truncated) << c.value;
    }
}

} // namespace
} // namespace Vermora::Game::Script
