/*
 * Scripts a worm's held inputs tick by tick and checks the turn pulses, acceleration, braking,
 * wriggle, forced rotation and dust that follow. Repeat and Then build a sequence of Hold entries,
 * and Drive feeds it to the head one world tick at a time while collecting a Trace. The obstacle
 * tests leave the inputs alone and call CheckObstacles on the head directly, with probes placed
 * relative to Middle, where each worm starts with heading zero.
 */
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormWriggle.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/ProbeObject.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Middle = ZloatFromInt(2000);
const zloat Braking = Zero - ZloatFromInt(80);

// One tick of a scripted input sequence: the pending inputs 1, 2 and 3 to hold.
struct Hold
{
    bool forward, left, right;
};

struct Trace
{
    int pulses = 0;      // ticks in which a new turn pulse started
    int firstBrake = -1; // first tick braking at 80
    zloat peak;          // largest acceleration
};

// Sets all three inputs before every tick, so nothing carries over from the previous entry, and
// samples the head after the tick. The inputs of the last entry stay held when it returns.
Trace Drive(WormWorld& world, WormHead& head, const std::vector<Hold>& script)
{
    Trace trace;
    for (size_t tick = 0; tick < script.size(); ++tick)
    {
        head.SetPendingInput(1, script[tick].forward);
        head.SetPendingInput(2, script[tick].left);
        head.SetPendingInput(3, script[tick].right);
        world.Run(1);
        // A turn time of exactly one step means the pulse began in the tick just run; later ticks
        // of the same pulse have a larger time and aren't counted again.
        if (head.GetTurnTime() == WormWorld::Step && head.GetTurnDirection() != WormHead::TurnNone)
            ++trace.pulses;
        if (trace.firstBrake < 0 && head.GetAcceleration() == Braking)
            trace.firstBrake = int(tick);
        // The peak starts at zero, so a run that only brakes leaves it there.
        if (trace.peak < head.GetAcceleration())
            trace.peak = head.GetAcceleration();
    }
    return trace;
}

std::vector<Hold> Repeat(Hold hold, int ticks)
{
    return std::vector<Hold>(size_t(ticks), hold);
}

// Takes the first sequence by value and appends to that copy, so calls can be nested and the
// caller's own vector changes only if the result is assigned back.
std::vector<Hold> Then(std::vector<Hold> first, const std::vector<Hold>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

TEST(WormMotion, HoldingOneSideGivesOnePulseThenBrakesAfterThreeSeconds)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    // The upper bound on the peak, 0x4334C000, is 180.75. Three seconds come to about 150 ticks,
    // so the brake is expected around index 149, and 190 ticks leave room to see it.
    Trace trace = Drive(world, head, Repeat({false, true, false}, 190));
    EXPECT_EQ(trace.pulses, 1);
    // 180 + 3 segments / 4 at the half second.
    EXPECT_LE(trace.peak, zloat::FromBits(0x4334C000));
    EXPECT_GT(trace.peak, ZloatFromInt(175));
    EXPECT_GE(trace.firstBrake, 148);
    EXPECT_LE(trace.firstBrake, 150);
    EXPECT_LT(head.GetDirection(), Zero) << "turning left lowers the heading";
}

TEST(WormMotion, AlternatingSidesGivesAPulseForEveryChange)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    std::vector<Hold> script;
    // Six holds of 25 ticks make 150 in all, but each change of side starts a new pulse, so no
    // single hold gets near the three seconds after which braking sets in.
    for (int change = 0; change < 6; ++change)
        script = Then(script, Repeat({false, change % 2 == 0, change % 2 == 1}, 25));
    Trace trace = Drive(world, head, script);
    EXPECT_EQ(trace.pulses, 6);
    EXPECT_EQ(trace.firstBrake, -1);
    EXPECT_GT(head.GetSpeed(), ZloatFromInt(50));
}

TEST(WormMotion, TurningTheSameWayAgainSoonGivesNoPulseAndBrakes)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    // Left is held in ticks 0 to 49, nothing in 50 to 59, and left again in 60 to 84. The second
    // hold must start no pulse, so the worm is still braking at the end although a side is held.
    std::vector<Hold> script = Then(Then(Repeat({false, true, false}, 50), Repeat({false, false, false}, 10)),
                                    Repeat({false, true, false}, 25));
    Trace trace = Drive(world, head, script);
    EXPECT_EQ(trace.pulses, 1);
    EXPECT_EQ(trace.firstBrake, 50) << "letting go ends the thrust at once";
    EXPECT_GT(head.GetSpeed(), Zero);
    EXPECT_EQ(head.GetAcceleration().Bits(), Braking.Bits());
}

TEST(WormMotion, AStoppedWormNeverBrakesBelowZero)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    Drive(world, head, Then(Repeat({false, true, false}, 10), Repeat({false, false, false}, 300)));
    // Comparing bits demands a positive zero: a tiny leftover speed, a step below zero or a
    // negative zero would each fail.
    EXPECT_EQ(head.GetSpeed().Bits(), Zero.Bits());
    EXPECT_EQ(head.GetTurnCode(), 0);
}

TEST(WormMotion, WriggleNeedsTwentyTicksOfForwardAtAnyStep)
{
    // The steps are 0.02, 0.05 and 0.1 s, so twenty ticks last 0.4, 1 and 2 s. The amplitude must
    // reach 1 on the twentieth tick in each case, which shows that ticks are counted and not time.
    for (uint32_t step : {0x3CA3D70Au, 0x3D4CCCCDu, 0x3DCCCCCDu})
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        head.SetPendingInput(1, true);
        world.Run(19, zloat::FromBits(step));
        EXPECT_LT(head.GetWriggle().GetAmplitude(), ZloatFromInt(1)) << step;
        world.Run(1, zloat::FromBits(step));
        EXPECT_EQ(head.GetWriggle().GetAmplitude().Bits(), ZloatFromInt(1).Bits()) << step;
    }
}

// The offsets are from Middle, the worm's starting point. The engine adopts the probe, so the
// returned reference is good only while the world keeps the object.
ProbeObject& AddObstacle(WormWorld& world, ObjectKind kind, int32_t dx, int32_t dy)
{
    auto* probe = new ProbeObject(
        ObjectParams(kind, Middle + ZloatFromInt(dx), Middle + ZloatFromInt(dy), ZloatFromInt(1), Zero, Zero),
        &world.engine, nullptr, ZloatFromInt(20));
    world.engine.AdoptObject(probe);
    return *probe;
}

TEST(WormMotion, ObstacleAheadForcesARotationAwayFromIt)
{
    struct Case
    {
        ObjectKind kind;
        int32_t dy;
        int32_t forced;
        const char* what;
    };
    // With heading zero the worm faces along x, and since turning left lowers the heading, a
    // positive dy lies on its right. The probe at dy 8 therefore forces a left turn and the one at
    // -8 a right turn.
    const Case cases[] = {
        {LAMP, 8, WormHead::TurnLeft, "a hard obstacle on the right"},
        {DISPLAY, -8, WormHead::TurnRight, "a soft one on the left"},
        {ANCHOR, 8, WormHead::TurnNone, "holders are not obstacles"},
    };
    for (const Case& c : cases)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        AddObstacle(world, c.kind, 20, c.dy).AddFlags(c.kind == ANCHOR ? uint32_t(FlagHolder) : 0u);
        // Called without a tick, so the result depends only on where things were placed, and the
        // timer must run exactly when a direction was forced.
        head.CheckObstacles();
        EXPECT_EQ(head.GetForcedDirection(), c.forced) << c.what;
        EXPECT_EQ(head.GetForcedRotationTimer().IsRunning(), c.forced != WormHead::TurnNone) << c.what;
    }
}

TEST(WormMotion, HardObstacleDropsTheSoftOnesFromTheEscape)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    // The two probes mirror each other across the heading. If the soft one counted too, it would
    // push left against the lamp's push right.
    AddObstacle(world, DISPLAY, 20, 8);
    AddObstacle(world, LAMP, 20, -8);
    head.CheckObstacles();
    EXPECT_EQ(head.GetForcedDirection(), WormHead::TurnRight) << "only the lamp on the left counts";
}

TEST(WormMotion, BumpsSoonAfterAForcedRotationLengthenTheNextOne)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    ProbeObject& lamp = AddObstacle(world, LAMP, 20, 8);
    std::vector<uint32_t> durations{head.GetBumpDuration().Bits()};
    for (int bump = 0; bump < 4; ++bump)
    {
        // The head may have moved while it was ticked, so the lamp returns to the same offset from
        // it for each bump. Refile follows each Place so that the engine finds the lamp at its new
        // position.
        lamp.Place(head.GetX() + ZloatFromInt(20), head.GetY() + ZloatFromInt(8));
        world.engine.Refile(lamp);
        head.CheckObstacles();
        if (head.GetBumpDuration().Bits() != durations.back())
            durations.push_back(head.GetBumpDuration().Bits());
        // Moves the lamp far off, so that ticking the head through its rotation can't count as
        // another bump.
        lamp.Place(Zero, Zero);
        world.engine.Refile(lamp);
        // Ticks the head alone until the rotation ends. The bump window must still be open then,
        // or the next bump would not count as a soon one.
        while (head.GetForcedRotationTimer().IsRunning())
            head.Tick(WormWorld::Step);
        ASSERT_TRUE(head.GetBumpWindowTimer().IsRunning());
    }
    // The base is 0.05 s and the growth 1.8, giving 0.05, 0.09 and 0.162; a further step would
    // give 0.2916, so the cap of four times the base, 0.2, applies. The products are formed in
    // zloat, one factor at a time, because another order could round the last bit differently.
    const zloat base = zloat::FromBits(0x3D4CCCCD);
    const zloat growth = zloat::FromBits(0x3FE66666);
    EXPECT_EQ(durations, (std::vector<uint32_t>{base.Bits(), (base * growth).Bits(), ((base * growth) * growth).Bits(),
                                                (base * ZloatFromInt(4)).Bits()}));
    EXPECT_EQ(world.Count("viewer force_rotate worm worm"), 2) << "from the third bump on";
}

TEST(WormMotion, TurningWithForwardPushedRaisesDustAlongTheFirstSegments)
{
    struct Case
    {
        bool forward;
        size_t puffs;
    };
    // Both cases hold left for the same 20 ticks, so the forward input alone decides whether there
    // is dust.
    for (const Case& c : {Case{true, 3}, Case{false, 0}})
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        Drive(world, head, Repeat({c.forward, true, false}, 20));
        EXPECT_EQ(world.ObjectsOf(DUST).size(), c.puffs) << "forward " << c.forward;
    }
}

TEST(WormMotion, SceneStateIsPinned)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        std::vector<Hold> script;
        // Forward joins in from change 4 on, so the 160 ticks cover turning with and without it
        // before the 60 straight ones. Two runs must reach the same hash, which also catches state
        // kept between worlds.
        for (int change = 0; change < 8; ++change)
            script = Then(script, Repeat({change > 3, change % 2 == 0, change % 2 == 1}, 20));
        script = Then(script, Repeat({true, false, false}, 60));
        Trace trace = Drive(world, head, script);
        EXPECT_EQ(trace.pulses, 8) << "each change of direction starts one turn pulse";
        EXPECT_GT(head.GetSpeed(), ZloatFromInt(50)) << "the straight run at the end is under way";
        EXPECT_EQ(head.GetTurnDirection(), WormHead::TurnNone);
        EXPECT_STATE_HASH(world.engine, 0x39AA9248);
    }
}

} // namespace Vermora::Game::Testing
