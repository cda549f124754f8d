/*
 * Computes trigonometry, remainders and decimal parsing from individually rounded zloat steps, so
 * regrouping a formula can change its result bits. Sine and arctangent fold their argument into a
 * short range and then evaluate a polynomial; cosine and the two-argument arctangent build on
 * them.
 */
#include "zloat/Zloat.h"

#include <stdexcept>

namespace
{
constexpr zloat Zero = zloat::FromBits(0);
constexpr zloat One = zloat::FromBits(0x3F800000u);
constexpr zloat Ten = zloat::FromBits(0x41200000u);

constexpr zloat S1 = zloat::FromBits(0x3F7FF052u);
constexpr zloat S3 = zloat::FromBits(0xBE29C7CCu);
constexpr zloat S5 = zloat::FromBits(0x3BF7D14Au);

constexpr zloat A0 = zloat::FromBits(0x3F7FF50Eu);
constexpr zloat A2 = zloat::FromBits(0xBEA75D21u);
constexpr zloat A4 = zloat::FromBits(0x3E22D89Eu);
constexpr zloat A6 = zloat::FromBits(0xBD407012u);

zloat Trunc(zloat x) { return Binary32RoundToInt(x, RoundingDirection::TowardZero); }

[[noreturn]] void WrongLiteral() { throw std::logic_error("wrong zloat literal"); }
} // namespace

zloat ZloatAbs(zloat x) { return x < Zero ? Zero - x : x; }

zloat ZloatFmod(zloat a, zloat b)
{
    zloat r = a / b;
    r = Trunc(r);
    r = r * b;
    return a - r;
}

zloat ZloatSin(zloat x)
{
    if (x < Zero)
        return Zero - ZloatSin(Zero - x);
    zloat q = Zero;
    if (ZloatTrigPi < x)
    {
        // Removes whole multiples of pi; an odd count flips the sign at the end. For x = 4, q is
        // 1, x becomes about 0.858 and the result about -0.757.
        q = Trunc(x / ZloatTrigPi);
        x = x - (q * ZloatTrigPi);
    }
    // Sine is symmetric about pi/2, so the polynomial only has to cover the first quarter turn.
    if (ZloatHalfPi < x)
        x = ZloatTrigPi - x;
    zloat x2 = x * x;
    zloat x3 = x2 * x;
    zloat x5 = x3 * x2;
    zloat p = ((x * S1) + (x3 * S3)) + (x5 * S5);
    return (Binary32ToUInt32(q) & 1) ? Zero - p : p;
}

zloat ZloatCos(zloat x) { return ZloatSin(x + ZloatHalfPi); }

zloat ZloatAtan(zloat x)
{
    if (x < Zero)
        return Zero - ZloatAtan(Zero - x);
    // The reciprocal is at most 1, so the inner call goes straight to the polynomial: 2 gives pi/2
    // - atan(0.5), about 1.107.
    if (One < x)
        return ZloatHalfPi - ZloatAtan(One / x);
    zloat x2 = x * x;
    zloat x4 = x2 * x2;
    zloat x6 = x4 * x2;
    return x * (((A0 + (x2 * A2)) + (x4 * A4)) + (x6 * A6));
}

zloat ZloatAtan2(zloat y, zloat x)
{
    if (y == Zero)
        return Zero <= x ? Zero : ZloatTrigPi;
    // Handled before the division below; y is nonzero here, so its sign picks the half.
    if (x == Zero)
        return Zero <= y ? ZloatHalfPi : Zero - ZloatHalfPi;
    zloat t = ZloatAtan(y / x);
    bool xNonNegative = Zero <= x;
    bool yNonNegative = Zero <= y;
    // y / x loses the quadrant: (-1, -1) gives pi/4, and subtracting pi restores -3pi/4.
    if (!xNonNegative && !yNonNegative)
        return t - ZloatTrigPi;
    if (!xNonNegative)
        return t + ZloatTrigPi;
    return t;
}

zloat ParseZloat(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        return Zero - ParseZloatLiteral(text.substr(1));
    return ParseZloatLiteral(text);
}

zloat ParseZloatLiteral(std::string_view text)
{
    zloat acc = Zero;
    // Also records the state: zero until the point is seen, then the divisor of the next digit.
    // "1.25" adds 2 / 10 and 5 / 100 to 1, and a second point is rejected as a non-digit.
    zloat scale = Zero;
    for (char c : text)
    {
        bool digit = c >= '0' && c <= '9';
        zloat d = ZloatFromInt(c - '0');
        if (scale == Zero)
        {
            if (digit)
                acc = (acc * Ten) + d;
            else if (c == '.')
                scale = Ten;
            else
                WrongLiteral();
        }
        else
        {
            if (!digit)
                WrongLiteral();
            acc = acc + (d / scale);
            scale = scale * Ten;
        }
    }
    return acc;
}
