#pragma once

#include "zloat/Binary32.h"
#include "zloat/ZloatLiteral.h"

#include <cstdint>
#include <string_view>

// The number of the game world: binary32 bits computed only by the integer arithmetic of
// Binary32.h, so results are the same bits on every machine. Each operator is one rounded
// step; the order of operations in a formula is part of its result.
class zloat
{
public:
    constexpr zloat() = default;

    static constexpr zloat FromBits(uint32_t bits)
    {
        zloat z;
        z.bits = bits;
        return z;
    }

    constexpr uint32_t Bits() const { return bits; }

    [[gnu::always_inline]] constexpr zloat operator+(zloat other) const { return FromBits(Binary32Add(bits, other.bits)); }
    [[gnu::always_inline]] constexpr zloat operator-(zloat other) const { return FromBits(Binary32Sub(bits, other.bits)); }
    [[gnu::always_inline]] constexpr zloat operator*(zloat other) const { return FromBits(Binary32Mul(bits, other.bits)); }
    [[gnu::always_inline]] constexpr zloat operator/(zloat other) const { return FromBits(Binary32Div(bits, other.bits)); }
    constexpr zloat& operator+=(zloat other) { return *this = *this + other; }
    constexpr zloat& operator-=(zloat other) { return *this = *this - other; }
    constexpr zloat& operator*=(zloat other) { return *this = *this * other; }
    constexpr zloat& operator/=(zloat other) { return *this = *this / other; }

    // 0 - x: both zeros give +0 and a NaN keeps its sign (quieted); otherwise the sign flips.
    constexpr zloat Negate() const
    {
        if (Binary32Internal::IsNaN(bits))
            return FromBits(bits | Binary32Internal::QuietBit);
        return FromBits((bits & Binary32Internal::MagnitudeMask) ? bits ^ Binary32Internal::SignBit : 0);
    }
    constexpr zloat operator-() const { return Negate(); }

    constexpr bool operator==(zloat other) const { return Binary32Equal(bits, other.bits); }
    constexpr bool operator!=(zloat other) const { return !Binary32Equal(bits, other.bits); }
    constexpr bool operator<(zloat other) const { return Binary32Less(bits, other.bits); }
    constexpr bool operator<=(zloat other) const { return Binary32LessEqual(bits, other.bits); }
    constexpr bool operator>(zloat other) const { return Binary32Less(other.bits, bits); }
    constexpr bool operator>=(zloat other) const { return Binary32LessEqual(other.bits, bits); }

private:
    uint32_t bits = 0;
};

// 0.175_z: the binary32 nearest to the decimal, made at compile time (zloat/ZloatLiteral.h).
template <char... Chars> consteval zloat operator""_z()
{
    return zloat::FromBits(ZloatLiteralInternal::NearestBits(ZloatLiteralInternal::ParseDecimal<Chars...>()));
}

constexpr zloat ZloatFromInt(int32_t n) { return zloat::FromBits(Binary32FromInt32(n)); }
constexpr zloat ZloatFromUInt32(uint32_t n) { return zloat::FromBits(Binary32FromUInt32(n)); }

[[gnu::always_inline]] constexpr zloat Binary32Sqrt(zloat x) { return zloat::FromBits(Binary32Sqrt(x.Bits())); }
constexpr zloat Binary32RoundToInt(zloat x, RoundingDirection direction)
{
    return zloat::FromBits(Binary32RoundToInt(x.Bits(), direction));
}
constexpr int32_t Binary32ToInt32(zloat x) { return Binary32ToInt32(x.Bits()); }
constexpr uint32_t Binary32ToUInt32(zloat x) { return Binary32ToUInt32(x.Bits()); }

// The game's pi, two units in the last place below the correctly rounded one.
inline constexpr zloat ZloatPi = zloat::FromBits(0x40490FD9u);
inline constexpr zloat ZloatHalfPi = zloat::FromBits(0x3FC90FDBu);
// The correctly rounded pi, used only inside ZloatSin and ZloatAtan2.
inline constexpr zloat ZloatTrigPi = zloat::FromBits(0x40490FDBu);

// 0 - x when x < 0, else x itself: ZloatAbs(-0) is -0 and a NaN comes back unchanged.
zloat ZloatAbs(zloat x);
// a - trunc(a / b) * b, each step rounded.
zloat ZloatFmod(zloat a, zloat b);
zloat ZloatSin(zloat x);
zloat ZloatCos(zloat x);
zloat ZloatAtan(zloat x);
// Angle of the vector (x, y); y comes first.
zloat ZloatAtan2(zloat y, zloat x);

// A decimal literal: an optional '-', digits and at most one '.'. Throws std::logic_error
// "wrong zloat literal" for anything else. Not always the correctly rounded value.
zloat ParseZloat(std::string_view text);
// The same without the sign.
zloat ParseZloatLiteral(std::string_view text);
