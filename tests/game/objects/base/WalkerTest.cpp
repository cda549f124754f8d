/*
 * Checks how a walker steers away from things it touches and from the edges of the box, and the
 * heading functions behind that. Angles are in radians with y growing downward, so 0 is east and
 * pi/2 is south. Expected headings are mostly built with the same angle functions in the same
 * order, since they are compared for exact equality. Walker tests need only one tick, except for
 * the long scene at the stand.
 */
#include "game/objects/base/Walker.h"

#include "game/objects/devices/LiveTree.h"
#include "game/objects/base/Steering.h"
#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Sixtieth = zloat::FromBits(0x3C888889); // 1/60 s

float F(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

// The engine takes over the walker, so the reference is good only while the fixture lives. With
// the default speed of 1 the walker is under way without any input.
SampleWalker& AddWalker(EngineFixture& fixture, zloat x, zloat y, zloat size, zloat heading, zloat speed = Z(1))
{
    auto* walker = new SampleWalker(ObjectParams(GREENAPHID, x, y, size, heading, speed), &fixture.engine);
    fixture.engine.AdoptObject(walker);
    return *walker;
}

} // namespace

TEST(Walker, SteersAroundAStandItBumpsAndShakesIt)
{
    uint32_t hashes[2];
    for (uint32_t& hash : hashes)
    {
        EngineFixture fixture;
        fixture.script->mapWithoutPlayer = true;
        auto* tree = new LiveTree1(ObjectParams(TREE, Z(600), Z(500), Z(1), Z(0), Z(0)), &fixture.engine, false);
        fixture.engine.AdoptObject(tree);
        // The walker heads east, straight at the tree 100 units away.
        SampleWalker& walker = AddWalker(fixture, Z(500), Z(500), Z(1) / Z(2), Z(0));

        bool avoided = false;
        for (int i = 0; i < 180; ++i)
        {
            fixture.engine.Tick(Sixtieth);
            // Avoiding can end before the three seconds are over, so it is enough that it was seen
            // once.
            avoided = avoided || walker.IsAvoiding();
        }
        EXPECT_TRUE(avoided);
        EXPECT_LT(Z(0), tree->GetBranchValue(0));
        // The least distance shows that the walker did not push into the stand, and the limit on x
        // that it did not get past it.
        EXPECT_GT(F(Distance(walker.GetX(), walker.GetY(), tree->GetX(), tree->GetY())), 67.5f);
        EXPECT_LT(F(walker.GetX()), 560.0f);
        EXPECT_STATE_HASH(fixture.engine, 0x1BDEEF5B);
        hash = BoxStateHash(fixture.engine);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST(Walker, SteeringCases)
{
    struct Case
    {
        int32_t obstacleX, obstacleY; // relative to the walker at (500, 500) heading east
        bool keepsWalking;
        const char* what;
    };
    // The away heading points from the obstacle to the walker: one 18 to the right and 18 below
    // gives atan2(-18, -18) = -3pi/4. In these cases only the obstacles above the walker make it
    // stop.
    const Case cases[] = {
        {18, 18, true, "away heading -3pi/4 lies below the heading: turns while walking"},
        {-18, 18, true, "away heading -pi/4: turns while walking"},
        {18, -18, false, "away heading 3pi/4 lies at least pi past: stops and turns on the spot"},
        {-18, -18, false, "away heading pi/4: stops as well"},
        {25, 0, true, "straight ahead the away heading rounds just above pi: turns while walking"},
        {-25, 0, true, "straight behind keeps it going"},
    };
    for (const Case& c : cases)
    {
        EngineFixture fixture;
        SampleWalker& walker = AddWalker(fixture, Z(500), Z(500), Z(1) / Z(2), Z(0));
        fixture.Add("obstacle", Z(500 + c.obstacleX), Z(500 + c.obstacleY));
        fixture.engine.Tick(Sixtieth);
        EXPECT_TRUE(walker.IsAvoiding()) << c.what;
        EXPECT_EQ(walker.IsWalking(), c.keepsWalking) << c.what;
        EXPECT_EQ(Z(0) < walker.GetSpeed(), c.keepsWalking) << c.what;
    }
}

TEST(Walker, TwoTouchedObjectsSteerToTheirMidAngleAndAStandEndsTheScan)
{
    EngineFixture fixture;
    SampleWalker& walker = AddWalker(fixture, Z(500), Z(500), Z(1) / Z(2), Z(0));
    fixture.Add("north", Z(500), Z(470));
    fixture.Add("east", Z(530), Z(500));
    fixture.engine.Tick(Sixtieth);
    // The object to the north asks for south (pi/2) and the one to the east for west (pi), so the
    // target lies at 3pi/4, south-west.
    zloat fromNorth = Angle(Z(500), Z(470), Z(500), Z(500)) + ZloatPi;
    zloat fromEast = Angle(Z(530), Z(500), Z(500), Z(500)) + ZloatPi;
    EXPECT_EQ(walker.GetTargetHeading(), MidAngle(fromNorth, fromEast));

    EngineFixture standFirst;
    SampleWalker& bumper = AddWalker(standFirst, Z(500), Z(500), Z(1) / Z(2), Z(0));
    // The tree is below the walker and is added before the other object. Had the scan gone on, the
    // object to the east would have pulled the target to a middle angle.
    auto* tree = new DryTree1(ObjectParams(TREE, Z(500), Z(540), Z(1) / Z(2), Z(0), Z(0)), &standFirst.engine, false);
    standFirst.engine.AdoptObject(tree);
    standFirst.Add("ignored", Z(530), Z(500));
    standFirst.engine.Tick(Sixtieth);
    // Taking pi away and adding it again can change the last bit in single precision, so both
    // steps are needed for an exact match.
    zloat fromTree = (ZloatAtan2(Z(500) - Z(540), Z(500) - Z(500)) - ZloatPi) + ZloatPi;
    EXPECT_EQ(bumper.GetTargetHeading(), fromTree);
}

TEST(Walker, AtACornerItHeadsBetweenTheTwoEdgeHeadings)
{
    EngineFixture fixture;
    SampleWalker& walker = AddWalker(fixture, Z(20), Z(20), Z(1) / Z(2), Z(0));
    fixture.engine.Tick(Sixtieth);
    EXPECT_TRUE(walker.IsAvoiding());
    // The top edge asks for south (pi/2) and the left edge for east (0), which leaves pi/4, away
    // from the corner.
    EXPECT_EQ(walker.GetTargetHeading(), MidAngle(ZloatPi / Z(2), Z(0)));
}

TEST(Walker, TurnsFasterWhenSmaller)
{
    EngineFixture fixture;
    SampleWalker& small = AddWalker(fixture, Z(500), Z(500), Z(1) / Z(5), Z(1), Z(0));
    SampleWalker& large = AddWalker(fixture, Z(1500), Z(500), Z(1), Z(1), Z(0));
    small.SetPendingInput(3, true);
    large.SetPendingInput(3, true);
    fixture.engine.Tick(Sixtieth);
    float smallTurn = F(small.GetDirection()) - 1.0f;
    float largeTurn = F(large.GetDirection()) - 1.0f;
    // Turning goes with one over the size: size 1 turns 1/60 radian in this tick and size 0.2
    // turns 5/60.
    EXPECT_NEAR(smallTurn, 5.0f * largeTurn, 1e-5f);
    EXPECT_NEAR(largeTurn, 1.0f / 60.0f, 1e-5f);
}

TEST(EdgeHeading, Cases)
{
    struct Case
    {
        int32_t x, y;
        bool near;
        zloat heading;
        const char* what;
    };
    // A value that no edge produces, so an unchanged heading can be told from a written one.
    zloat untouched = Z(7);
    // The box is 1000 x 800 with a margin of 10. In the bottom-right corner, north (3pi/2) and
    // west (pi) meet at 5pi/4.
    const Case cases[] = {
        {500, 500, false, untouched, "inside the margins leaves the heading"},
        {5, 500, true, Z(0), "left edge heads east"},
        {995, 500, true, ZloatPi, "right edge heads west"},
        {500, 5, true, ZloatPi / Z(2), "top edge heads south"},
        {500, 795, true, (ZloatPi * Z(3)) / Z(2), "bottom edge heads north"},
        {5, 5, true, MidAngle(ZloatPi / Z(2), Z(0)), "top-left corner"},
        {995, 795, true, MidAngle((ZloatPi * Z(3)) / Z(2), ZloatPi), "bottom-right corner"},
    };
    EngineFixture fixture;
    for (const Case& c : cases)
    {
        ProbeObject probe(ObjectParams(NOTHING, Z(c.x), Z(c.y), Z(1), Z(0), Z(0)), &fixture.engine, nullptr);
        zloat heading = untouched;
        EXPECT_EQ(EdgeHeading(heading, probe, Z(1000), Z(800), Z(10)), c.near) << c.what;
        EXPECT_EQ(heading, c.heading) << c.what;
    }
}

TEST(FleeHeading, BendsAwayFromTheEdges)
{
    EngineFixture fixture;
    ProbeObject open(ObjectParams(NOTHING, Z(500), Z(400), Z(1), Z(0), Z(0)), &fixture.engine, nullptr);
    EXPECT_EQ(FleeHeading(Z(400), Z(400), open, Z(1000), Z(800)), Angle(Z(400), Z(400), Z(500), Z(400)) + ZloatPi);

    ProbeObject nearTop(ObjectParams(NOTHING, Z(500), Z(10), Z(1), Z(0), Z(0)), &fixture.engine, nullptr);
    zloat away = Angle(Z(400), Z(10), Z(500), Z(10)) + ZloatPi;
    // Fleeing a threat to the west means east, and the near top edge asks for south, so the result
    // lies between the two.
    EXPECT_EQ(FleeHeading(Z(400), Z(10), nearTop, Z(1000), Z(800)), MidAngle(away, ZloatPi / Z(2)));
}

TEST(RaisingAngleDelta, KeepsTheRaisedHeadingAndEndsForHugeHeadings)
{
    // The heading is changed in place: it goes in as -20 and must come back as 1 or more, while
    // the returned delta equals that of AngleDelta.
    zloat heading = Z(0) - Z(20);
    zloat delta = RaisingAngleDelta(heading, Z(1));
    EXPECT_EQ(delta, AngleDelta(Z(0) - Z(20), Z(1)));
    EXPECT_LE(Z(1), heading);

    // Floats of this size are at least 2^39 apart, so adding a full turn changes nothing, and a
    // loop that waits to reach the target would not end. Negative infinity behaves alike. No
    // result is compared; the calls only have to return.
    zloat huge = zloat::FromBits(0xDF000000); // -2^63
    RaisingAngleDelta(huge, Z(1));
    zloat infinite = zloat::FromBits(0xFF800000);
    RaisingAngleDelta(infinite, Z(1));
}

} // namespace Vermora::Game::Testing
