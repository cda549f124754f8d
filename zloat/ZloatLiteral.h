#pragma once

#include "zloat/UInt128.h"

#include <cstdint>

// Decimal zloat constants written as decimals: 0.175_z is the binary32 nearest to 0.175 (ties to
// even), found at compile time with integer arithmetic only. A literal the conversion cannot
// take exactly (more than 19 significant digits, a value outside the normal range or too far
// from 1 for 128-bit arithmetic) does not compile.
namespace ZloatLiteralInternal
{
using Wide = UInt128;

struct Decimal
{
    uint64_t digits = 0; // significant digits
    int exponent = 0;    // value = digits x 10^exponent
};

template <char... Chars> consteval Decimal ParseDecimal()
{
    constexpr char text[] = {Chars..., '\0'};
    Decimal decimal;
    int significant = 0;
    bool point = false;
    int i = 0;
    for (; text[i] != '\0' && text[i] != 'e' && text[i] != 'E'; ++i)
    {
        char c = text[i];
        if (c == '\'')
            continue;
        if (c == '.')
        {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            throw "a zloat literal is a decimal number";
        if (decimal.digits == 0 && c == '0')
        {
            if (point)
                --decimal.exponent;
            continue;
        }
        if (++significant > 19)
            throw "a zloat literal has at most 19 significant digits";
        decimal.digits = decimal.digits * 10 + uint64_t(c - '0');
        if (point)
            --decimal.exponent;
    }
    if (text[i] != '\0')
    {
        bool negative = text[++i] == '-';
        if (text[i] == '-' || text[i] == '+')
            ++i;
        int written = 0;
        for (; text[i] != '\0'; ++i)
            written = written * 10 + (text[i] - '0');
        decimal.exponent += negative ? -written : written;
    }
    return decimal;
}

constexpr int BitLength(Wide value) { return value.BitWidth(); }

constexpr Wide PowerOfTen(int exponent)
{
    if (exponent > 38)
        throw "a zloat literal's exponent is too large";
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The binary32 bits nearest to quotient / 2^shift, where quotient has 25 bits or more and any
// rest below it is told by sticky.
constexpr uint32_t Round(Wide quotient, bool sticky, int shift)
{
    int length = BitLength(quotient);
    int dropped = length - 24;
    Wide mantissa = quotient >> dropped;
    Wide rest = quotient & ((Wide(1) << dropped) - 1);
    Wide half = Wide(1) << (dropped - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0)))
        ++mantissa;
    int exponent = length - 1 - shift;
    if (mantissa == (Wide(1) << 24))
    {
        mantissa >>= 1;
        ++exponent;
    }
    if (exponent > 127 || exponent < -126)
        throw "a zloat literal lies outside binary32's normal range";
    return uint32_t(exponent + 127) << 23 | (uint32_t(mantissa) & 0x7FFFFF);
}

constexpr uint32_t NearestBits(Decimal decimal)
{
    if (decimal.digits == 0)
        return 0;
    while (decimal.digits % 10 == 0)
    {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    if (decimal.exponent >= 0)
    {
        Wide power = PowerOfTen(decimal.exponent);
        if (BitLength(power) + BitLength(decimal.digits) > 125)
            throw "a zloat literal is too large";
        Wide whole = Wide(decimal.digits) * power;
        // At least 26 bits, so that Round always drops one or more below the 24 it keeps.
        int shift = BitLength(whole) < 24 ? 26 - BitLength(whole) : 2;
        return Round(whole << shift, false, shift);
    }
    Wide divisor = PowerOfTen(-decimal.exponent);
    int shift = 26 + BitLength(divisor) - BitLength(decimal.digits);
    if (shift < 0)
        shift = 0;
    if (BitLength(decimal.digits) + shift > 127)
        throw "a zloat literal is too small";
    Wide scaled = Wide(decimal.digits) << shift;
    Wide::Division division = Wide::Divide(scaled, divisor);
    return Round(division.quotient, division.remainder != 0, shift);
}
} // namespace ZloatLiteralInternal
