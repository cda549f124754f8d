#pragma once

#include <array>
#include <bit>
#include <cstdint>

// IEEE 754 binary32 arithmetic on raw 32-bit words, in integer code only: round to nearest
// even, gradual underflow, no status flags. Every operation is constexpr, so constants built
// from other constants are plain bit patterns. The common case (normal operands, normal
// result) is inline; everything else goes to an out-of-line general path.

enum class RoundingDirection
{
    TowardZero,
    Down,
    Up
};

inline constexpr uint32_t Binary32DefaultNaN = 0xFFC00000u;

namespace Binary32Internal
{
constexpr uint32_t SignBit = 0x80000000u;
constexpr uint32_t MagnitudeMask = 0x7FFFFFFFu;
constexpr uint32_t QuietBit = 0x00400000u;
constexpr uint32_t Infinity = 0x7F800000u;
constexpr uint32_t FractionMask = 0x007FFFFFu;
constexpr uint32_t HiddenBit = 0x00800000u;

constexpr uint32_t Exponent(uint32_t a) { return (a >> 23) & 0xFF; }
constexpr uint32_t Fraction(uint32_t a) { return a & FractionMask; }
constexpr uint32_t Significand(uint32_t a) { return (a & FractionMask) | HiddenBit; }
constexpr bool IsNaN(uint32_t a) { return (a & MagnitudeMask) > Infinity; }
constexpr bool IsSignalling(uint32_t a) { return IsNaN(a) && !(a & QuietBit); }

// The exponent is added to the significand, so a carry out of the significand raises it.
constexpr uint32_t Pack(uint32_t sign, int32_t exp, uint32_t sig) { return sign + (uint32_t(exp) << 23) + sig; }

// Right shift that ORs every bit shifted out into bit 0.
constexpr uint32_t ShiftRightJam(uint32_t a, uint32_t dist)
{
    return dist < 31 ? (a >> dist) | ((a << (-dist & 31)) != 0) : (a != 0);
}

// Rounds x to nearest even at bit shift and adds base there, for a base with its low bit
// clear (sign and exponent minus one, to which the significand's leading one adds one).
constexpr uint64_t RoundPackAt(uint64_t x, uint32_t base, unsigned shift)
{
    return (x + (uint64_t(base) << shift) + (uint64_t(1) << (shift - 1)) - 1 + ((x >> shift) & 1)) >> shift;
}

// Result of a two-operand operation of which at least one operand is a NaN.
[[gnu::noinline]] constexpr uint32_t PropagateNaN(uint32_t a, uint32_t b)
{
    uint32_t quietA = a | QuietBit;
    uint32_t quietB = b | QuietBit;
    bool signallingA = IsSignalling(a);
    bool signallingB = IsSignalling(b);
    if (signallingA != signallingB)
    {
        if (signallingA)
            return IsNaN(b) ? quietB : quietA;
        return IsNaN(a) ? quietA : quietB;
    }
    uint32_t magA = quietA & MagnitudeMask;
    uint32_t magB = quietB & MagnitudeMask;
    if (magA != magB)
        return magA < magB ? quietB : quietA;
    return quietA < quietB ? quietA : quietB;
}

// sig has its leading bit at bit 30 and 7 round bits; exp is the biased exponent minus one.
constexpr uint32_t RoundPack(uint32_t sign, int32_t exp, uint32_t sig)
{
    uint32_t roundBits = sig & 0x7F;
    if (uint32_t(exp) >= 0xFD)
    {
        if (exp < 0)
        {
            sig = ShiftRightJam(sig, uint32_t(-exp));
            exp = 0;
            roundBits = sig & 0x7F;
        }
        else if (exp > 0xFD || sig + 0x40 >= 0x80000000u)
        {
            return sign | Infinity;
        }
    }
    sig = (sig + 0x40) >> 7;
    sig &= ~uint32_t(roundBits == 0x40);
    if (!sig)
        exp = 0;
    return Pack(sign, exp, sig);
}

constexpr uint32_t NormRoundPack(uint32_t sign, int32_t exp, uint32_t sig)
{
    int32_t shift = std::countl_zero(sig) - 1;
    exp -= shift;
    if (shift >= 7 && uint32_t(exp) < 0xFD)
        return Pack(sign, sig ? exp : 0, sig << (shift - 7));
    return RoundPack(sign, exp, sig << shift);
}

// Normalises a subnormal fraction: the leading one moves to bit 23.
struct Normalised
{
    int32_t exp;
    uint32_t sig;
};

constexpr Normalised NormaliseSubnormal(uint32_t fraction)
{
    int32_t shift = std::countl_zero(fraction) - 8;
    return {1 - shift, fraction << shift};
}

[[gnu::noinline]] constexpr uint32_t AddMagnitudesGeneral(uint32_t a, uint32_t b)
{
    int32_t expA = int32_t(Exponent(a));
    uint32_t sigA = Fraction(a);
    int32_t expB = int32_t(Exponent(b));
    uint32_t sigB = Fraction(b);
    uint32_t sign = a & SignBit;
    int32_t expDiff = expA - expB;
    int32_t exp;
    uint32_t sig;
    if (expDiff == 0)
    {
        if (expA == 0)
            return a + sigB;
        if (expA == 0xFF)
            return (sigA | sigB) ? PropagateNaN(a, b) : a;
        exp = expA;
        sig = 0x01000000u + sigA + sigB;
        if (!(sig & 1) && exp < 0xFE)
            return Pack(sign, exp, sig >> 1);
        sig <<= 6;
    }
    else
    {
        sigA <<= 6;
        sigB <<= 6;
        if (expDiff < 0)
        {
            if (expB == 0xFF)
                return sigB ? PropagateNaN(a, b) : sign | Infinity;
            exp = expB;
            sigA += expA ? 0x20000000u : sigA;
            sigA = ShiftRightJam(sigA, uint32_t(-expDiff));
        }
        else
        {
            if (expA == 0xFF)
                return sigA ? PropagateNaN(a, b) : a;
            exp = expA;
            sigB += expB ? 0x20000000u : sigB;
            sigB = ShiftRightJam(sigB, uint32_t(expDiff));
        }
        sig = 0x20000000u + sigA + sigB;
        if (sig < 0x40000000u)
        {
            --exp;
            sig <<= 1;
        }
    }
    return RoundPack(sign, exp, sig);
}

[[gnu::noinline]] constexpr uint32_t SubMagnitudesGeneral(uint32_t a, uint32_t b)
{
    int32_t expA = int32_t(Exponent(a));
    uint32_t sigA = Fraction(a);
    int32_t expB = int32_t(Exponent(b));
    uint32_t sigB = Fraction(b);
    uint32_t sign = a & SignBit;
    int32_t expDiff = expA - expB;
    if (expDiff == 0)
    {
        if (expA == 0xFF)
            return (sigA | sigB) ? PropagateNaN(a, b) : Binary32DefaultNaN;
        int32_t sigDiff = int32_t(sigA) - int32_t(sigB);
        if (sigDiff == 0)
            return 0;
        if (expA)
            --expA;
        if (sigDiff < 0)
        {
            sign ^= SignBit;
            sigDiff = -sigDiff;
        }
        int32_t shift = std::countl_zero(uint32_t(sigDiff)) - 8;
        int32_t exp = expA - shift;
        if (exp < 0)
        {
            shift = expA;
            exp = 0;
        }
        return Pack(sign, exp, uint32_t(sigDiff) << shift);
    }
    sigA <<= 7;
    sigB <<= 7;
    int32_t exp;
    uint32_t sigX;
    uint32_t sigY;
    if (expDiff < 0)
    {
        sign ^= SignBit;
        if (expB == 0xFF)
            return sigB ? PropagateNaN(a, b) : sign | Infinity;
        exp = expB - 1;
        sigX = sigB | 0x40000000u;
        sigY = sigA + (expA ? 0x40000000u : sigA);
        expDiff = -expDiff;
    }
    else
    {
        if (expA == 0xFF)
            return sigA ? PropagateNaN(a, b) : a;
        exp = expA - 1;
        sigX = sigA | 0x40000000u;
        sigY = sigB + (expB ? 0x40000000u : sigB);
    }
    return NormRoundPack(sign, exp, sigX - ShiftRightJam(sigY, uint32_t(expDiff)));
}

[[gnu::noinline]] constexpr uint32_t MulGeneral(uint32_t a, uint32_t b)
{
    int32_t expA = int32_t(Exponent(a));
    uint32_t sigA = Fraction(a);
    int32_t expB = int32_t(Exponent(b));
    uint32_t sigB = Fraction(b);
    uint32_t sign = (a ^ b) & SignBit;
    if (expA == 0xFF)
    {
        if (sigA || (expB == 0xFF && sigB))
            return PropagateNaN(a, b);
        return (expB | sigB) ? sign | Infinity : Binary32DefaultNaN;
    }
    if (expB == 0xFF)
    {
        if (sigB)
            return PropagateNaN(a, b);
        return (expA | sigA) ? sign | Infinity : Binary32DefaultNaN;
    }
    if (expA == 0)
    {
        if (!sigA)
            return sign;
        Normalised n = NormaliseSubnormal(sigA);
        expA = n.exp;
        sigA = n.sig;
    }
    if (expB == 0)
    {
        if (!sigB)
            return sign;
        Normalised n = NormaliseSubnormal(sigB);
        expB = n.exp;
        sigB = n.sig;
    }
    int32_t exp = expA + expB - 0x7F;
    uint64_t product = uint64_t((sigA | HiddenBit) << 7) * ((sigB | HiddenBit) << 8);
    uint32_t sig = uint32_t(product >> 32) | ((product & 0xFFFFFFFFu) != 0);
    if (sig < 0x40000000u)
    {
        --exp;
        sig <<= 1;
    }
    return RoundPack(sign, exp, sig);
}

[[gnu::noinline]] constexpr uint32_t DivGeneral(uint32_t a, uint32_t b)
{
    int32_t expA = int32_t(Exponent(a));
    uint32_t sigA = Fraction(a);
    int32_t expB = int32_t(Exponent(b));
    uint32_t sigB = Fraction(b);
    uint32_t sign = (a ^ b) & SignBit;
    if (expA == 0xFF)
    {
        if (sigA)
            return PropagateNaN(a, b);
        if (expB == 0xFF)
            return sigB ? PropagateNaN(a, b) : Binary32DefaultNaN;
        return sign | Infinity;
    }
    if (expB == 0xFF)
        return sigB ? PropagateNaN(a, b) : sign;
    if (expB == 0)
    {
        if (!sigB)
            return (expA | sigA) ? sign | Infinity : Binary32DefaultNaN;
        Normalised n = NormaliseSubnormal(sigB);
        expB = n.exp;
        sigB = n.sig;
    }
    if (expA == 0)
    {
        if (!sigA)
            return sign;
        Normalised n = NormaliseSubnormal(sigA);
        expA = n.exp;
        sigA = n.sig;
    }
    int32_t exp = expA - expB + 0x7E;
    sigA |= HiddenBit;
    sigB |= HiddenBit;
    uint64_t dividend;
    if (sigA < sigB)
    {
        --exp;
        dividend = uint64_t(sigA) << 31;
    }
    else
    {
        dividend = uint64_t(sigA) << 30;
    }
    uint32_t sig = uint32_t(dividend / sigB);
    sig |= (dividend % sigB) != 0;
    return RoundPack(sign, exp, sig);
}

constexpr uint64_t IntegerSqrt(uint64_t n)
{
    uint64_t root = 0;
    for (uint64_t bit = uint64_t(1) << 62; bit; bit >>= 2)
    {
        if (n >= root + bit)
        {
            n -= root + bit;
            root = (root >> 1) + bit;
        }
        else
        {
            root >>= 1;
        }
    }
    return root;
}

struct SqrtQuadratic
{
    uint32_t value;
    uint32_t slope;
    int32_t curve;
};

// Quadratics through sqrt(n * 2^32) at the start, middle and end of each interval, n being the
// significand with its leading one at bit 31 (even exponent) or 30 (odd exponent). Indexed by
// the exponent's low bit and the top seven fraction bits, as they lie in bits 23 ... 16 of the
// word; the position in the interval is the low 16 bits.
constexpr std::array<SqrtQuadratic, 256> MakeSqrtTable()
{
    std::array<SqrtQuadratic, 256> table{};
    for (uint32_t i = 0; i < table.size(); ++i)
    {
        uint32_t shift = (i & 0x80) ? 7 : 8;
        uint64_t sig = HiddenBit + ((i & 0x7F) << 16);
        int64_t start = int64_t(IntegerSqrt((sig << shift) << 32));
        int64_t middle = int64_t(IntegerSqrt(((sig + 0x8000) << shift) << 32));
        int64_t end = int64_t(IntegerSqrt(((sig + 0x10000) << shift) << 32));
        int64_t curve = 2 * (start + end - 2 * middle);
        table[i] = {uint32_t(start), uint32_t(end - start - curve), int32_t(curve)};
    }
    return table;
}

inline constexpr std::array<SqrtQuadratic, 256> SqrtTable = MakeSqrtTable();

// Square root of a normal number with biased exponent exp (may be below 1 after normalising
// a subnormal) and a word holding the exponent's low bit at bit 23 over the fraction.
constexpr uint32_t SqrtNormal(int32_t exp, uint32_t word)
{
    // x = n / 2^30 in [1, 4); the root is sqrt(n * 2^32) in [2^31, 2^32).
    uint32_t n = ((word << 8) | SignBit) >> (exp & 1);
    SqrtQuadratic quadratic = SqrtTable[(word >> 16) & 0xFF];
    uint64_t t = word & 0xFFFF;
    uint64_t square = uint64_t(n) << 32;
    // Within a few units of the root.
    uint64_t root = quadratic.value + ((quadratic.slope * t) >> 16) + uint64_t((quadratic.curve * int64_t(t * t)) >> 32);
    // The halfway point next to the root decides the rounding, and a square root is never
    // exactly halfway.
    uint64_t halfway = (root | 0xFF) - 0x7F;
    uint32_t rounded = uint32_t(root >> 8) + (square >= halfway * halfway);
    return Pack(0, ((exp + 127) >> 1) - 1, rounded);
}

[[gnu::noinline]] constexpr uint32_t SqrtGeneral(uint32_t a)
{
    int32_t exp = int32_t(Exponent(a));
    uint32_t sig = Fraction(a);
    if (exp == 0xFF)
    {
        if (sig)
            return a | QuietBit;
        return (a & SignBit) ? Binary32DefaultNaN : a;
    }
    if (a & SignBit)
        return (a & MagnitudeMask) ? Binary32DefaultNaN : a;
    if (exp == 0)
    {
        if (!sig)
            return a;
        Normalised n = NormaliseSubnormal(sig);
        exp = n.exp;
        sig = n.sig;
    }
    return SqrtNormal(exp, (uint32_t(exp & 1) << 23) | (sig & FractionMask));
}

// Orders words like the numbers they hold, with both zeros at 0; not for NaNs.
constexpr int32_t OrderKey(uint32_t a)
{
    int32_t magnitude = int32_t(a & MagnitudeMask);
    return (a & SignBit) ? -magnitude : magnitude;
}
} // namespace Binary32Internal

namespace Binary32Internal
{
// Rounds x to nearest even at bit shift, where x holds a base above the significand (sign and
// exponent minus one, to which the leading one adds one). lowBits has the same bits below
// shift as x, from wherever they are known sooner.
[[gnu::always_inline]] constexpr uint32_t RoundAt(uint64_t x, uint64_t lowBits, unsigned shift)
{
    uint64_t half = uint64_t(1) << (shift - 1);
    uint32_t rounded = uint32_t((x + half) >> shift);
    return rounded & ~uint32_t((lowBits & ((half << 1) - 1)) == half);
}

// The smaller significand aligned under the larger one, which has its leading one at bit 48.
// Beyond 25 exponents apart the bits shifted out change no result: the smaller is then below a
// quarter of the larger's last place, and the larger is the rounded sum and difference.
struct Aligned
{
    uint64_t sig;
    // The bits of sig below bit 25 are exactly one half: its lowest one lies on bit 24.
    bool tie;
};

// The difference works modulo 256, so high's sign bit does no harm; it is at most 63.
[[gnu::always_inline]] constexpr Aligned AlignSmaller(uint32_t high, uint32_t low)
{
    uint32_t sig = Significand(low);
    uint32_t expDiff = ((high >> 23) - (low >> 23)) & 0xFF;
    return {(uint64_t(sig) << 25) >> expDiff, expDiff == uint32_t(std::countr_zero(sig)) + 1};
}

// high: the larger operand's exponent and fraction under the result's sign; low: the smaller
// magnitude. Both normal, high's exponent below 0xFE, exponents at most 63 apart.
[[gnu::always_inline]] constexpr uint32_t AddOrdered(uint32_t high, uint32_t low)
{
    Aligned aligned = AlignSmaller(high, low);
    uint64_t fractionSum = (uint64_t(high & FractionMask) << 25) + aligned.sig;
    if (fractionSum >> 48)
        return RoundAt((uint64_t(high & ~FractionMask) << 26) + fractionSum + (uint64_t(1) << 48), fractionSum, 26);
    // The larger significand stays in its word, whose exponent field becomes the base.
    uint64_t halfUp = ((uint64_t(high) << 25) | (uint64_t(1) << 24)) + aligned.sig;
    return uint32_t(halfUp >> 25) & ~uint32_t(aligned.tie);
}

// As AddOrdered, for the difference of the magnitudes; exponent 0xFE is allowed.
[[gnu::always_inline]] constexpr uint32_t SubOrdered(uint32_t high, uint32_t low)
{
    Aligned aligned = AlignSmaller(high, low);
    uint64_t fractionDifference = (uint64_t(high & FractionMask) << 25) - aligned.sig;
    int32_t expHigh = int32_t((high & MagnitudeMask) >> 23);
    if (expHigh - int32_t(low >> 23) < 2) [[unlikely]]
    {
        // Cancellation: the result is exact unless it keeps the leading bit of the larger.
        uint64_t sig = fractionDifference + (uint64_t(1) << 48);
        if (sig == 0)
            return 0;
        int32_t normalise = std::countl_zero(sig) - 15;
        uint32_t base = (high & ~FractionMask) - HiddenBit;
        if (expHigh <= normalise) [[unlikely]]
            return SubMagnitudesGeneral(high, low);
        sig <<= normalise;
        return RoundAt((uint64_t(base - (uint32_t(normalise) << 23)) << 25) + sig, sig, 25);
    }
    // The leading one is at bit 48, or at bit 47 after a borrow from the larger's hidden bit.
    if (int64_t(fractionDifference) < 0)
        return RoundAt((uint64_t(high & ~FractionMask) << 24) + fractionDifference, fractionDifference, 24);
    uint64_t halfUp = ((uint64_t(high) << 25) | (uint64_t(1) << 24)) - aligned.sig;
    return uint32_t(halfUp >> 25) & ~uint32_t(aligned.tie);
}
} // namespace Binary32Internal

// Adds the magnitudes of a and b under the sign of a.
[[gnu::always_inline]] constexpr uint32_t Binary32AddMagnitudes(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    uint32_t magA = a & MagnitudeMask;
    uint32_t magB = b & MagnitudeMask;
    int32_t expA = int32_t(magA >> 23);
    int32_t expB = int32_t(magB >> 23);
    int32_t expDiff = expA - expB;
    // Normal operands, no overflow, and an alignment within one 64-bit word.
    if ((uint32_t(expA - 1) >= 0xFD) | (uint32_t(expB - 1) >= 0xFD) | (uint32_t(expDiff + 63) > 126)) [[unlikely]]
        return AddMagnitudesGeneral(a, b);
    if (magA < magB)
        return AddOrdered((a & SignBit) | magB, magA);
    return AddOrdered(a, magB);
}

// Subtracts the magnitude of b from that of a under the sign of a; the sign flips when b is
// the larger, and equal magnitudes give +0.
[[gnu::always_inline]] constexpr uint32_t Binary32SubMagnitudes(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    uint32_t magA = a & MagnitudeMask;
    uint32_t magB = b & MagnitudeMask;
    int32_t expA = int32_t(magA >> 23);
    int32_t expB = int32_t(magB >> 23);
    int32_t expDiff = expA - expB;
    if ((uint32_t(expA - 1) >= 0xFE) | (uint32_t(expB - 1) >= 0xFE) | (uint32_t(expDiff + 63) > 126)) [[unlikely]]
        return SubMagnitudesGeneral(a, b);
    if (magA < magB)
        return SubOrdered((~a & SignBit) | magB, magA);
    return SubOrdered(a, magB);
}

[[gnu::always_inline]] constexpr uint32_t Binary32Add(uint32_t a, uint32_t b)
{
    return ((a ^ b) & Binary32Internal::SignBit) ? Binary32SubMagnitudes(a, b) : Binary32AddMagnitudes(a, b);
}

[[gnu::always_inline]] constexpr uint32_t Binary32Sub(uint32_t a, uint32_t b)
{
    return ((a ^ b) & Binary32Internal::SignBit) ? Binary32AddMagnitudes(a, b) : Binary32SubMagnitudes(a, b);
}

[[gnu::always_inline]] constexpr uint32_t Binary32Mul(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    uint32_t expA = Exponent(a);
    uint32_t expB = Exponent(b);
    int32_t exp = int32_t(expA + expB) - 127;
    if ((expA - 1 >= 0xFE) | (expB - 1 >= 0xFE) | (uint32_t(exp - 1) >= 0xFD)) [[unlikely]]
        return MulGeneral(a, b);
    uint64_t product = uint64_t(Significand(a)) * Significand(b);
    // Sign and exponent added in place: the carry out of bit 31 drops, leaving the
    // exclusive-or of the signs. The product's leading one is at bit 46 or 47.
    uint32_t base = (a & ~FractionMask) + (b & ~FractionMask) - (uint32_t(128) << 23);
    uint32_t unshifted = uint32_t(RoundPackAt(product, base, 23));
    uint32_t shifted = uint32_t(RoundPackAt(product, base + HiddenBit, 24));
    return (product >> 47) ? shifted : unshifted;
}

[[gnu::always_inline]] constexpr uint32_t Binary32Div(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    uint32_t expA = Exponent(a);
    uint32_t expB = Exponent(b);
    uint32_t sigA = Significand(a);
    uint32_t sigB = Significand(b);
    uint32_t smaller = sigA < sigB;
    int32_t exp = int32_t(expA - expB) + 127 - int32_t(smaller);
    if ((expA - 1 >= 0xFE) | (expB - 1 >= 0xFE) | (uint32_t(exp - 1) >= 0xFE)) [[unlikely]]
        return DivGeneral(a, b);
    // The quotient has 25 or 26 bits. A quotient of two 24-bit significands is never halfway
    // between two 24-bit values, so rounding the truncated quotient half up rounds it to nearest even.
    uint64_t quotient = (uint64_t(sigA) << 25) / sigB;
    uint32_t drop = 2 - smaller;
    uint64_t base = uint64_t(((a ^ b) & SignBit) + (uint32_t(exp - 1) << 23)) << drop;
    return uint32_t((base + quotient + drop) >> drop);
}

[[gnu::always_inline]] constexpr uint32_t Binary32Sqrt(uint32_t a)
{
    using namespace Binary32Internal;
    if (a - HiddenBit >= Infinity - HiddenBit) [[unlikely]]
        return SqrtGeneral(a);
    return SqrtNormal(int32_t(a >> 23), a);
}

constexpr bool Binary32Equal(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    return !IsNaN(a) && !IsNaN(b) && OrderKey(a) == OrderKey(b);
}

constexpr bool Binary32Less(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    return !IsNaN(a) && !IsNaN(b) && OrderKey(a) < OrderKey(b);
}

constexpr bool Binary32LessEqual(uint32_t a, uint32_t b)
{
    using namespace Binary32Internal;
    return !IsNaN(a) && !IsNaN(b) && OrderKey(a) <= OrderKey(b);
}

constexpr uint32_t Binary32RoundToInt(uint32_t a, RoundingDirection direction)
{
    using namespace Binary32Internal;
    uint32_t exp = Exponent(a);
    bool negative = a & SignBit;
    if (exp < 127)
    {
        if (!(a & MagnitudeMask))
            return a;
        switch (direction)
        {
        case RoundingDirection::TowardZero:
            return a & SignBit;
        case RoundingDirection::Down:
            return negative ? 0xBF800000u : 0;
        case RoundingDirection::Up:
            return negative ? SignBit : 0x3F800000u;
        }
    }
    if (exp >= 150)
        return IsNaN(a) ? a | QuietBit : a;
    uint32_t mask = (uint32_t(1) << (150 - exp)) - 1;
    if ((direction == RoundingDirection::Down && negative) || (direction == RoundingDirection::Up && !negative))
        a += mask;
    return a & ~mask;
}

constexpr uint32_t Binary32FromInt32(int32_t n)
{
    using namespace Binary32Internal;
    if (n == INT32_MIN)
        return 0xCF000000u;
    uint32_t sign = n < 0 ? SignBit : 0;
    uint32_t magnitude = n < 0 ? uint32_t(-n) : uint32_t(n);
    return n ? NormRoundPack(sign, 0x9C, magnitude) : 0;
}

constexpr uint32_t Binary32FromUInt32(uint32_t n)
{
    using namespace Binary32Internal;
    if (n & SignBit)
        return RoundPack(0, 0x9D, (n >> 1) | (n & 1));
    return n ? NormRoundPack(0, 0x9C, n) : 0;
}

// Truncates toward zero; out of range saturates, a NaN gives INT32_MAX.
constexpr int32_t Binary32ToInt32(uint32_t a)
{
    using namespace Binary32Internal;
    uint32_t exp = Exponent(a);
    if (exp < 127)
        return 0;
    if (exp >= 158)
    {
        if (a == 0xCF000000u)
            return INT32_MIN;
        return ((a & SignBit) && !IsNaN(a)) ? INT32_MIN : INT32_MAX;
    }
    uint32_t sig = Significand(a);
    uint32_t magnitude = exp >= 150 ? sig << (exp - 150) : sig >> (150 - exp);
    return (a & SignBit) ? -int32_t(magnitude) : int32_t(magnitude);
}

// Truncates toward zero; negative values give 0, too large values and NaNs UINT32_MAX.
constexpr uint32_t Binary32ToUInt32(uint32_t a)
{
    using namespace Binary32Internal;
    uint32_t exp = Exponent(a);
    if (exp < 127)
        return 0;
    if (IsNaN(a))
        return UINT32_MAX;
    if (a & SignBit)
        return 0;
    if (exp >= 159)
        return UINT32_MAX;
    uint32_t sig = Significand(a);
    return exp >= 150 ? sig << (exp - 150) : sig >> (150 - exp);
}
