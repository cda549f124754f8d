/*
 * Checks the zloat helpers for distances, angles, easing and stepping, mostly bit for bit. Plain
 * copies of the angle loops serve as the reference: every added or subtracted turn rounds, so a
 * result depends on the number and order of steps and not on the formula alone. For huge and
 * infinite angles those loops would not end, so there the tests ask only for a range, a NaN or a
 * rough value.
 */
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace
{
zloat Z(float value) { return zloat::FromBits(std::bit_cast<uint32_t>(value)); }
float AsFloat(zloat value) { return std::bit_cast<float>(value.Bits()); }

const zloat Zero = Z(0.0f);
const zloat TwoPi = ZloatPi * Z(2.0f);

// The whole-turn loops as they stand, without the guard for huge angles.
zloat PlainNormalizeAngle(zloat a)
{
    while (a < Zero)
        a = a + TwoPi;
    // The strict comparison leaves exactly TwoPi alone, so the result lies in the closed range
    // from 0 to TwoPi; 7.0 becomes about 0.717.
    while (TwoPi < a)
        a = a - TwoPi;
    return a;
}

zloat PlainRaise(zloat a, zloat b)
{
    while (a < b)
        a = a + TwoPi;
    return a;
}

zloat PlainAngleDelta(zloat a, zloat b)
{
    zloat d = PlainRaise(a, b) - b;
    // For ordinary angles d is not negative here, so rounding toward zero counts the whole turns
    // to drop: 20 - 0 holds 3, leaving about 1.15.
    return d - (Binary32RoundToInt(d / TwoPi, RoundingDirection::TowardZero) * TwoPi);
}

zloat PlainMidAngle(zloat a, zloat b)
{
    // When a lies half a turn or more ahead of b, b moves back one turn, so the midpoint falls in
    // the shorter arc between them.
    zloat s = PlainAngleDelta(a, b) >= ZloatPi ? (Zero - ZloatPi) * Z(2.0f) : Zero;
    return ((b + s) + PlainRaise(a, b)) * Z(0.5f);
}

TEST(ZloatHelpers, DistanceAndAngle)
{
    EXPECT_EQ(Distance(Z(1.0f), Z(1.0f), Z(4.0f), Z(5.0f)).Bits(), Z(5.0f).Bits());
    EXPECT_EQ(Angle(Z(1.0f), Z(1.0f), Z(0.0f), Z(3.0f)).Bits(), (ZloatAtan2(Z(2.0f), Z(-1.0f)) - ZloatPi).Bits());
    EXPECT_EQ(Angle(Z(0.0f), Z(0.0f), Z(1.0f), Z(0.0f)).Bits(), (Zero - ZloatPi).Bits());
}

TEST(ZloatHelpers, AnglesNearTheirRange)
{
    EXPECT_EQ(TwoPi.Bits(), 0x40C90FD9u);
    EXPECT_EQ(NormalizeAngle(TwoPi).Bits(), TwoPi.Bits());
    EXPECT_EQ(NormalizeAngle(Z(-0.5f)).Bits(), (Z(-0.5f) + TwoPi).Bits());
    EXPECT_EQ(NormalizeAngle(Z(7.0f)).Bits(), (Z(7.0f) - TwoPi).Bits());
    EXPECT_NEAR(AsFloat(AngleDelta(Z(0.1f), Z(6.0f))), 0.383f, 1e-3f);
    EXPECT_NEAR(AsFloat(MidAngle(Z(0.1f), Z(6.0f))), 6.19f, 1e-2f);
    // The first angle is 4.0 ahead, more than half a turn, so the sum is 0 - 6.283 + 4.0 and its
    // half is -1.14.
    EXPECT_NEAR(AsFloat(MidAngle(Z(4.0f), Z(0.0f))), -1.14f, 1e-2f);
}

TEST(ZloatHelpers, AnglesWithinManyTurnsKeepTheLoopResults)
{
    // Angles up to about 8000 turns (50000 radians) apart take the plain loops a few thousand
    // steps; the guard must not change their results there.
    const float ranges[] = {400.0f, 5000.0f, 25000.0f};
    std::mt19937 generator(5);
    for (float range : ranges)
    {
        std::uniform_real_distribution<float> angle(-range, range);
        for (int i = 0; i < 4000; ++i)
        {
            zloat a = Z(angle(generator));
            // Odd rounds draw b from the full range, even rounds from one 64 times narrower, so b
            // then stays near zero while a may be many turns away.
            zloat b = Z((i & 1) ? angle(generator) : angle(generator) / 64.0f);
            ASSERT_EQ(NormalizeAngle(a).Bits(), PlainNormalizeAngle(a).Bits()) << AsFloat(a);
            ASSERT_EQ(AngleDelta(a, b).Bits(), PlainAngleDelta(a, b).Bits()) << AsFloat(a) << ", " << AsFloat(b);
            ASSERT_EQ(MidAngle(a, b).Bits(), PlainMidAngle(a, b).Bits()) << AsFloat(a) << ", " << AsFloat(b);
        }
    }
    for (float far : {1609.0f, -1609.0f, 20000.0f, -51000.0f})
    {
        EXPECT_EQ(AngleDelta(Zero, Z(far)).Bits(), PlainAngleDelta(Zero, Z(far)).Bits()) << far;
        EXPECT_EQ(AngleDelta(Z(far), Zero).Bits(), PlainAngleDelta(Z(far), Zero).Bits()) << far;
    }
}

TEST(ZloatHelpers, HugeAndInfiniteAnglesEnd)
{
    const zloat infinity = zloat::FromBits(0x7F800000u);
    const zloat minusInfinity = zloat::FromBits(0xFF800000u);
    const zloat nan = zloat::FromBits(0xFFC00000u);
    for (zloat a : {infinity, minusInfinity, nan})
    {
        EXPECT_TRUE(std::isnan(AsFloat(NormalizeAngle(a)))) << AsFloat(a);
        EXPECT_TRUE(std::isnan(AsFloat(AngleDelta(a, Zero)))) << AsFloat(a);
        EXPECT_TRUE(std::isnan(AsFloat(AngleDelta(Zero, a)))) << AsFloat(a);
        EXPECT_FALSE(std::isfinite(AsFloat(MidAngle(Zero, a)))) << AsFloat(a);
        EXPECT_FALSE(std::isfinite(AsFloat(MidAngle(a, Zero)))) << AsFloat(a);
    }
    const zloat one = Z(1.0f);
    // At 1.4e8 neighbouring floats are 16 apart, so adding 6.28 rounds back to the same value and
    // a plain loop would never advance.
    for (float huge : {1e30f, -1e30f, 1.4e8f, -1.4e8f, 1e10f, 99999999999.0f, 3e38f, -3e38f})
    {
        zloat a = Z(huge);
        zloat n = NormalizeAngle(a);
        EXPECT_TRUE(Zero <= n && n <= TwoPi) << huge;
        for (zloat d : {AngleDelta(one, a), AngleDelta(a, one), AngleDelta(one, ZloatAbs(a))})
            EXPECT_TRUE(Zero <= d && d < TwoPi) << huge << ": " << AsFloat(d);
        // Below 1 the huge angle is raised to within a turn above 1; above it, it stays.
        if (huge < 0)
            EXPECT_NEAR(AsFloat(MidAngle(a, one)), 1.0f, 6.3f) << huge;
        else
            EXPECT_NEAR(AsFloat(MidAngle(a, one)), huge / 2, huge * 1e-6f) << huge;
        // Beyond 1e38 the midpoint's sum overflows, as the formula says.
        EXPECT_TRUE(std::fabs(huge) > 1e38f || std::isfinite(AsFloat(MidAngle(one, a)))) << huge;
    }
}

TEST(ZloatHelpers, Easing)
{
    struct Case
    {
        float t;
        float easeOutQuad, hump, dip;
    };
    // Each value is an exact binary fraction, so the bits can be compared; at 0.25 the columns are
    // 1 - 0.75 * 0.75, 4 * 0.25 * 0.75 and 1 - 0.75.
    constexpr Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f},
        {0.5f, 0.75f, 1.0f, 0.0f},
        {1.0f, 1.0f, 0.0f, 1.0f},
        {0.25f, 0.4375f, 0.75f, 0.25f},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(EaseOutQuad(Z(c.t)).Bits(), Z(c.easeOutQuad).Bits()) << c.t;
        EXPECT_EQ(Hump(Z(c.t)).Bits(), Z(c.hump).Bits()) << c.t;
        EXPECT_EQ(Dip(Z(c.t)).Bits(), Z(c.dip).Bits()) << c.t;
    }
    zloat t = Z(0.3f);
    zloat expected = (Z(1.0f) - (ZloatSin(((t * Z(2.0f)) * ZloatPi) + ZloatHalfPi) / Z(2.0f))) - Z(0.5f);
    EXPECT_EQ(CosineHump(t).Bits(), expected.Bits());
    // ZloatSin gives about 1.000134 at half pi, so 1 - 0.500067 - 0.5 ends just below zero.
    EXPECT_NEAR(AsFloat(CosineHump(Zero)), -6.7e-5f, 1e-5f);
    EXPECT_NEAR(AsFloat(CosineHump(Z(0.5f))), 1.0f, 1e-3f);
}

// The value carries over from call to call, so the checks depend on their order. True comes only
// from the call that arrives at the target, not when the value already stood there.
TEST(ZloatHelpers, Approach)
{
    zloat value = Z(1.0f);
    EXPECT_FALSE(ApproachUp(value, Z(0.5f), Z(1.0f)));
    EXPECT_EQ(value.Bits(), Z(1.0f).Bits());
    EXPECT_FALSE(ApproachUp(value, Z(0.5f), Z(2.0f)));
    EXPECT_EQ(value.Bits(), Z(1.5f).Bits());
    // 1.5 + 0.75 would pass the target, so the value stops at 2.0.
    EXPECT_TRUE(ApproachUp(value, Z(0.75f), Z(2.0f)));
    EXPECT_EQ(value.Bits(), Z(2.0f).Bits());

    EXPECT_FALSE(ApproachDown(value, Z(0.5f), Z(2.0f)));
    EXPECT_EQ(value.Bits(), Z(2.0f).Bits());
    EXPECT_FALSE(ApproachDown(value, Z(0.5f), Z(1.0f)));
    EXPECT_EQ(value.Bits(), Z(1.5f).Bits());
    EXPECT_TRUE(ApproachDown(value, Z(0.5f), Z(1.0f)));
    EXPECT_EQ(value.Bits(), Z(1.0f).Bits());
}
} // namespace
