/*
 * Carries pass between the two halves by unsigned comparison, and the wider operations are built
 * on that. Multiplication starts from Product on the low halves and adds the cross terms, while /
 * and % each run Divide and keep one field of its result. Division holds two UInt128 values, so it
 * can be defined only once the class is complete; that is why Divide, / and % are declared inside
 * and defined after it.
 */
#pragma once

#include <bit>
#include <cstdint>

// An unsigned 128-bit integer made of two 64-bit halves, for exact compile-time arithmetic on
// targets and compilers that have no 128-bit integer type. Arithmetic wraps modulo 2^128 like
// the built-in unsigned types; shifts take counts from 0 to 127.
struct UInt128
{
    uint64_t high = 0;
    uint64_t low = 0;

    constexpr UInt128() = default;
    // Implicit, so expressions such as *this + 1 and x & 1 work. The high half stays 0: a negative
    // int converts to 64 bits first, and -1 becomes 2^64 - 1.
    constexpr UInt128(uint64_t value) : low(value) {}
    constexpr UInt128(uint64_t highHalf, uint64_t lowHalf) : high(highHalf), low(lowHalf) {}

    constexpr explicit operator uint32_t() const { return uint32_t(low); }

    // The number of bits up to the highest one set; 0 for 0.
    constexpr int BitWidth() const { return high != 0 ? 64 + std::bit_width(high) : std::bit_width(low); }

    friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
    friend constexpr bool operator<(UInt128 a, UInt128 b) { return a.high != b.high ? a.high < b.high : a.low < b.low; }
    friend constexpr bool operator>(UInt128 a, UInt128 b) { return b < a; }
    friend constexpr bool operator<=(UInt128 a, UInt128 b) { return !(b < a); }
    friend constexpr bool operator>=(UInt128 a, UInt128 b) { return !(a < b); }

    friend constexpr UInt128 operator&(UInt128 a, UInt128 b) { return {a.high & b.high, a.low & b.low}; }
    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return {a.high | b.high, a.low | b.low}; }

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b)
    {
        uint64_t low = a.low + b.low;
        // The low sum wrapped exactly when it is smaller than an operand: 2^64 - 1 plus 1 gives
        // low 0, and the comparison carries 1 into high.
        return {a.high + b.high + (low < a.low), low};
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b)
    {
        // A smaller low half borrows from high: 2^64 - 1 comes out as high 1 - 0 - 1 = 0 and low 0
        // - 1, wrapped to all ones.
        return {a.high - b.high - (a.low < b.low), a.low - b.low};
    }
    constexpr UInt128& operator++() { return *this = *this + 1; }

    friend constexpr UInt128 operator<<(UInt128 a, int count)
    {
        // Without this exit, 64 - count below would shift a 64-bit value by 64, which is
        // undefined.
        if (count == 0)
            return a;
        if (count >= 64)
            return {a.low << (count - 64), 0};
        return {a.high << count | a.low >> (64 - count), a.low << count};
    }
    friend constexpr UInt128 operator>>(UInt128 a, int count)
    {
        if (count == 0)
            return a;
        if (count >= 64)
            return {0, a.high >> (count - 64)};
        return {a.high >> count, a.low >> count | a.high << (64 - count)};
    }
    constexpr UInt128& operator<<=(int count) { return *this = *this << count; }
    constexpr UInt128& operator>>=(int count) { return *this = *this >> count; }

    // The full product of two 64-bit numbers, from four products of 32-bit halves.
    static constexpr UInt128 Product(uint64_t a, uint64_t b)
    {
        uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
        uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
        uint64_t lowLow = aLow * bLow;
        uint64_t highLow = aHigh * bLow;
        uint64_t lowHigh = aLow * bHigh;
        // Three terms below 2^32 cannot overflow 64 bits, and the part above 32 bits is the carry
        // into high. With both inputs 2^64 - 1 the sum is 0xFFFFFFFE + 1 + 1 = 2^32, so it carries
        // 1.
        uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFF) + (lowHigh & 0xFFFFFFFF);
        return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                middle << 32 | (lowLow & 0xFFFFFFFF)};
    }
    friend constexpr UInt128 operator*(UInt128 a, UInt128 b)
    {
        UInt128 product = Product(a.low, b.low);
        // The cross products weigh 2^64, so only their low 64 bits matter; a.high * b.high weighs
        // 2^128 and vanishes.
        product.high += a.high * b.low + a.low * b.high;
        return product;
    }
    constexpr UInt128& operator*=(UInt128 other) { return *this = *this * other; }

    // Quotient and remainder by shift-and-subtract, one bit at a time.
    struct Division;
    static constexpr Division Divide(UInt128 dividend, UInt128 divisor);
    friend constexpr UInt128 operator/(UInt128 a, UInt128 b);
    friend constexpr UInt128 operator%(UInt128 a, UInt128 b);
};

struct UInt128::Division
{
    UInt128 quotient;
    UInt128 remainder;
};

constexpr UInt128::Division UInt128::Divide(UInt128 dividend, UInt128 divisor)
{
    // During constant evaluation, reaching this throw is a compile error.
    if (divisor == UInt128(0))
        throw "division of a 128-bit integer by zero";
    Division result;
    // Starts at the highest set bit; a zero dividend skips the loop and gives 0 and 0. For 7 / 2
    // the remainder goes 1, 3 to 1, 3 to 1, setting quotient bits 1 and 0: 3 remainder 1.
    for (int bit = dividend.BitWidth() - 1; bit >= 0; --bit)
    {
        bool carry = (result.remainder.high >> 63) != 0; // the bit the shift pushes out
        result.remainder = result.remainder << 1 | ((dividend >> bit) & 1);
        // The remainder is below the divisor before each shift, so one subtraction is enough after
        // it. With carry set the true value is 2^128 larger than the stored one, and the wrapping
        // subtraction still gives the right result.
        if (carry || result.remainder >= divisor)
        {
            result.remainder = result.remainder - divisor;
            result.quotient = result.quotient | (UInt128(1) << bit);
        }
    }
    return result;
}

constexpr UInt128 operator/(UInt128 a, UInt128 b) { return UInt128::Divide(a, b).quotient; }
constexpr UInt128 operator%(UInt128 a, UInt128 b) { return UInt128::Divide(a, b).remainder; }
