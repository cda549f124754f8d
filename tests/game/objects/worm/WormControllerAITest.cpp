/*
 * Places computer-controlled worms near food, other worms or a route and checks what their
 * controller decides. On a tick the controller picks a target, either prey or its own bait when it
 * roams or follows a route, then steers toward it and may charge a jump. Most tests need a single
 * tick, since the choice is visible right after it; the hunt and the route run on to the end.
 * Distances are chosen to lie just inside or outside the controller's limits, with the worm at
 * (2000, 2000) heading along positive x.
 */
#include "game/objects/worm/WormControllerAI.h"

#include "game/objects/base/Bait.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "game/objects/worm/WormSegment.h"
#include "game/objects/worm/WormStomach.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"
#include "tests/game/support/TestFood.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;

double F(zloat value)
{
    return double(std::bit_cast<float>(value.Bits()));
}

zloat Z(int value)
{
    return ZloatFromInt(value);
}

WormControllerAI& ComputerOf(WormHead& head)
{
    WormControllerAI* computer = head.GetComputerController();
    EXPECT_NE(computer, nullptr) << "a computer's worm";
    return *computer;
}

TestFood& AddFood(WormWorld& world, int x, int y)
{
    auto* food = new TestFood(ObjectParams(NOTHING, Z(x), Z(y), Z(1), Zero, Zero), &world.engine);
    food->SetName("food");
    world.engine.AdoptObject(food);
    return *food;
}

// Changes only the answer to the dumb worms question; the rest of the level behaves as in the
// other tests.
class DumbWormsScript : public FakeLevelScript
{
public:
    using FakeLevelScript::FakeLevelScript;
    bool IsDumbWormsMode() const override { return true; }
};

} // namespace

TEST(WormControllerAI, DumbWormsTurnSharplyUnlessTheTargetIsBehindAndSwitchModesOften)
{
    struct Case
    {
        int x;
        int y;
        bool sharp;
    };
    // Near targets: a worm that is not dumb would turn calmly at all of them.
    const Case cases[] = {{2030, 2000, true}, {2000, 2030, true}, {1970, 2010, false}};
    for (const Case& c : cases)
    {
        std::vector<std::string> log;
        FakeViewer viewer(log);
        GameEngine engine;
        engine.SetViewer(&viewer);
        // The world is put together by hand because the level's script has to be the one above.
        engine.CreateBox(Z(4000), Z(4000), std::make_unique<DumbWormsScript>(log));
        engine.SetPaused(false);
        auto* head =
            new WormHead(ObjectParams(BLACKWORMHEAD, Z(2000), Z(2000), zloat::FromBits(0x3E333333), Zero, Zero),
                         &engine, false, false);
        engine.AdoptObject(head);
        auto* food = new TestFood(ObjectParams(NOTHING, Z(c.x), Z(c.y), Z(1), Zero, Zero), &engine);
        engine.AdoptObject(food);
        engine.Tick(WormWorld::Step);
        EXPECT_EQ(head->IsFreeTurnMode(), c.sharp) << c.x << ", " << c.y;
        EXPECT_EQ(ComputerOf(*head).GetModeTimer().GetPeriod().Bits(),
                  (zloat::FromBits(0x3FC00000) * zloat::FromBits(0x3E99999A)).Bits());
    }
}

TEST(WormControllerAI, ChasesTheNearestFoodJumpsAtItEatsItAndRoams)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Z(2000), Z(2000), Zero, false);
        AddFood(world, 2400, 2000); // beyond the search range
        // 150 across and 200 down make a distance of 250, inside the search range, whereas the
        // other food is 400 away.
        TestFood& food = AddFood(world, 2150, 2200);
        std::shared_ptr<Object::Watcher> link = food.GetWatcher();
        world.Run(1);
        WormControllerAI& computer = ComputerOf(head);
        EXPECT_EQ(computer.GetTarget(), &food);
        EXPECT_EQ(computer.GetSide(), 2);
        // Starts at 1 to include the tick already run, which the total at the end depends on.
        int ticks = 1;
        while (link->object && ticks < 300)
        {
            world.Run(1);
            ++ticks;
        }
        EXPECT_EQ(link->object, nullptr) << "eaten and swallowed";
        EXPECT_GE(world.Count("viewer jumping worm worm"), 1);
        EXPECT_EQ(world.Count("viewer bite worm worm"), 1);
        world.Run(1);
        EXPECT_EQ(computer.GetTarget(), &computer.GetBait()) << "nothing left in range: it roams";
        // Fills up to a fixed 301 ticks, whatever the moment of eating: if the food is gone at
        // tick 120, then 120 + 1 + 180 are run. The hash thus belongs to one fixed moment.
        world.Run(300 - ticks);
        EXPECT_STATE_HASH(world.engine, 0x12E494AE);
    }
}

TEST(WormControllerAI, TargetingModesChooseWhichWormsAreHunted)
{
    struct Case
    {
        int32_t mode;
        ObjectKind prey;
        bool loose; // the prey is a segment cut off its worm
        bool huntsWorm;
    };
    // In this table, mode 0 leaves other worms alone, mode 1 takes only loose segments, mode 2
    // goes for a whole black worm, and modes 3 and 4 for a whole red one but not for a black one.
    const Case cases[] = {
        {0, REDWORMHEAD, false, false},   {0, REDWORMHEAD, true, false},    {1, REDWORMHEAD, false, false},
        {1, REDWORMHEAD, true, true},     {1, BLACKWORMHEAD, true, true},   {2, BLACKWORMHEAD, false, true},
        {3, REDWORMHEAD, false, true},    {3, BLACKWORMHEAD, false, false}, {4, REDWORMHEAD, false, true},
        {4, BLACKWORMHEAD, false, false},
    };
    for (const Case& c : cases)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Z(2000), Z(2000), Zero, false);
        head.SetSize(zloat::FromBits(0x3ECCCCCD));
        head.SetModes(c.mode, 1);
        WormHead& other = world.AddWorm("other", Z(2130), Z(2000), Zero, false, c.prey);
        Object* prey = &other;
        if (c.loose)
        {
            // The segment is fetched before its head is eaten, and it then becomes the loose prey.
            prey = other.GetFirstSegment();
            other.Eaten(nullptr, Zero, zloat::FromBits(0x3E99999A), Zero, Zero);
        }
        // The food is 250 away and the other worm only 130, so ending up with the food means that
        // the nearer worm was refused and not merely overlooked for distance.
        TestFood& food = AddFood(world, 1750, 2000);
        world.Run(1);
        EXPECT_EQ(ComputerOf(head).GetTarget(), c.huntsWorm ? prey : &food)
            << "mode " << c.mode << " prey " << ObjectKindName(c.prey) << (c.loose ? " cut" : "");
    }
}

TEST(WormControllerAI, ClosedRouteLoopsAndAnOpenRouteIsFollowedOnce)
{
    for (bool closed : {true, false})
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Z(2000), Z(2000), Zero, false);
        std::vector<WorldPoint>& route = head.GetRoute();
        route = {{Z(2000), Z(2000)}, {Z(2400), Z(2100)}, {Z(2300), Z(2500)}};
        if (closed)
            route.push_back(route.front());
        AddFood(world, 1700, 1700); // off the route: never hunted
        WormControllerAI& computer = ComputerOf(head);
        int laps = 0;
        int lastIndex = 0;
        // The route is a reference to the worm's own list, which the controller empties at the end
        // of an open route, so the loop can stop early.
        for (int tick = 0; tick < 1500 && !route.empty(); ++tick)
        {
            world.Run(1);
            EXPECT_NE(computer.GetTarget(), nullptr);
            if (computer.GetTarget() != &computer.GetBait())
                ADD_FAILURE() << "hunted off the route";
            // The index climbs along the route and falls back only when a new lap begins.
            if (computer.GetRouteIndex() < lastIndex)
                ++laps;
            lastIndex = computer.GetRouteIndex();
        }
        if (closed)
        {
            EXPECT_GE(laps, 2) << "a closed route goes on for ever";
            EXPECT_EQ(route.size(), 4u);
        }
        else
        {
            EXPECT_TRUE(route.empty()) << "an open route is dropped at its end";
        }
        if (closed)
            EXPECT_STATE_HASH(world.engine, 0xE6252928);
    }
}

TEST(WormControllerAI, JumpsOnlyAtATargetAheadWithinTheAttackBand)
{
    struct Case
    {
        int x;
        int y;
        bool jumps;
    };
    // The attack distance is about 60 at the smallest size: the band is about 72 to 132, the
    // cone 54 degrees either side of the heading.
    const Case cases[] = {{2100, 2000, true}, {2065, 2000, false}, {2140, 2000, false},
                          {2071, 2071, true}, {2050, 2087, false}, {1900, 2000, false}};
    for (const Case& c : cases)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Z(2000), Z(2000), Zero, false);
        AddFood(world, c.x, c.y);
        world.Run(1);
        WormControllerAI& computer = ComputerOf(head);
        // With an attack distance of about 60, the normalised size is about 0.05: 40 + 400 x 0.05.
        zloat attack = Z(40) + Z(400) * head.GetNormalisedSize();
        EXPECT_EQ(computer.GetAttackDistance().Bits(), attack.Bits());
        EXPECT_EQ(head.GetJump().IsCharging(), c.jumps) << c.x << ", " << c.y;
        if (!c.jumps)
            continue;
        zloat distance = Distance(head.GetX(), head.GetY(), Z(c.x), Z(c.y));
        zloat period = computer.GetJumpReleaseTimer().GetPeriod();
        // The jump is held longer for a farther target: 0.35 x 100 / 60 is about 0.58 s. The
        // distance is taken after the tick, when the head may have moved a little, hence the
        // tolerance.
        EXPECT_NEAR(F(period), F(zloat::FromBits(0x3EB33334) * distance / attack), 0.01);
    }
}

TEST(WormControllerAI, PushesAnEggAsSoonAsItIsReady)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Z(2000), Z(2000), Zero, false);
    // The stomach is bypassed: 24 portions are credited directly so that the egg can become ready
    // without a hunt.
    for (int food = 0; food < 24; ++food)
        head.GetEggLayer().AddDigested(ZloatFromInt(1));
    int ticks = 0;
    while (!head.GetEggLayer().IsReady() && ticks < 400)
    {
        world.Run(1);
        ++ticks;
    }
    ASSERT_TRUE(head.GetEggLayer().IsReady());
    // Within one tick the controller decides first and the gauge fills later, so readiness can
    // only be acted on a tick afterwards.
    EXPECT_FALSE(head.GetEggLayer().IsTravelling()) << "the gauge fills after the controller thought";
    world.Run(1);
    EXPECT_TRUE(head.GetEggLayer().IsTravelling()) << "pushed at the next think";
    EXPECT_EQ(world.Count("viewer push_egg worm worm"), 1);
}

} // namespace Vermora::Game::Testing
