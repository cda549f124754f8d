/*
 * Takes eggs from pulsing through cracking to the worm that hatches, and checks the shell that
 * stays behind. An egg cracks once it is large enough; the colour of the egg decides the kind of
 * worm, and a player's egg passes control on to its hatchling. The shell keeps its size while the
 * hatchling is still in it and shrinks away after it leaves. Event order is read from the world's
 * log.
 */
#include "game/objects/worm/Egg.h"

#include "game/objects/worm/WormHead.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Middle = ZloatFromInt(2000);

Egg& AddEgg(WormWorld& world, ObjectKind kind, zloat size, bool player)
{
    ObjectParams params(kind, Middle, Middle, size, Zero, Zero);
    params.name = "egg";
    auto* egg = new Egg(kind, params, &world.engine, player, nullptr);
    world.engine.AdoptObject(egg);
    return *egg;
}

std::vector<std::string> EggEvents(const WormWorld& world)
{
    std::vector<std::string> events;
    // rfind with position 0 tests for a prefix. The space in the second pattern matters: "viewer
    // crack egg egg" is kept, whereas an event such as "viewer push_egg worm worm" is not.
    for (const std::string& line : world.log)
        if (line.rfind("viewer ", 0) == 0 && line.find(" egg") != std::string::npos)
            events.push_back(line);
    return events;
}

} // namespace

TEST(Egg, PulsesUntilItCracksAndHatchesAWorm)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        // Starting at 0.26 leaves the egg some growing to do, so the pulses can be counted before
        // it cracks.
        Egg& egg = AddEgg(world, WHITEEGG, zloat::FromBits(0x3E851EB8), false); // 0.26
        int ticks = 0;
        while (!egg.IsCracked() && ticks < 2000)
        {
            world.Run(1);
            ++ticks;
        }
        ASSERT_TRUE(egg.IsCracked());
        EXPECT_EQ(world.Count("viewer pulse egg egg"), 4);
        std::vector<Object*> worms = world.ObjectsOf(BLACKWORMHEAD);
        ASSERT_EQ(worms.size(), 1u);
        auto* hatchling = static_cast<WormHead*>(worms[0]);
        EXPECT_TRUE(hatchling->IsHatchling());
        EXPECT_FALSE(hatchling->HasFlag(FlagPlayerDriven));
        // The worm comes out facing the way the egg was tilted at that moment, hence the exact
        // match.
        EXPECT_EQ(hatchling->GetDirection().Bits(), egg.GetWobble().Bits());
        ASSERT_EQ(world.engine.GetBox()->wormList.size(), 1u);
        EXPECT_EQ(world.engine.GetBox()->wormList[0]->object, hatchling);
        zloat shell = egg.GetSize();
        world.Run(50);
        EXPECT_EQ(egg.GetSize().Bits(), shell.Bits()) << "the shell waits for the hatchling";
        EXPECT_STATE_HASH(world.engine, 0x3A84992E);
    }
}

TEST(Egg, AtItsLargestItCracksOnItsFirstTickAndHatchesThePlayers)
{
    WormWorld world;
    Egg& egg = AddEgg(world, REDEGG, ZloatFromInt(1), true);
    // The player is attached to the egg before the first tick, because that tick already cracks it
    // and moves the player to the new worm.
    world.engine.AttachPlayer(&egg);
    world.Run(1);
    EXPECT_EQ(EggEvents(world), (std::vector<std::string>{"viewer crack egg egg", "viewer birth egg egg",
                                                          "viewer player_hatched egg egg"}));
    Object* player = world.engine.GetPlayerCreature();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetKind(), REDWORMHEAD);
    EXPECT_TRUE(player->HasFlag(FlagPlayerDriven));
}

TEST(Egg, ShellShrinksAwayOnceTheHatchlingLeaves)
{
    WormWorld world;
    Egg& egg = AddEgg(world, GREENEGG, ZloatFromInt(1), false);
    world.Run(1);
    auto* hatchling = static_cast<WormHead*>(world.ObjectsOf(GREENWORMHEAD).at(0));
    // Moving the hatchling 200 units away ends its hatching on the next tick, and that same tick
    // lets the shell begin to shrink.
    hatchling->SetPosition(Middle + ZloatFromInt(200), Middle);
    world.Run(1);
    EXPECT_FALSE(hatchling->IsHatchling());
    EXPECT_LT(egg.GetSize(), zloat::FromBits(0x3E99999A));
    world.Run(800);
    EXPECT_TRUE(world.ObjectsOf(GREENEGG).empty());
}

TEST(Egg, EatenIsSentBeforeTheSwallowStarts)
{
    WormWorld world;
    Egg& egg = AddEgg(world, WHITEEGG, zloat::FromBits(0x3E851EB8), false);
    // Starts as true so that the test also fails if the event never arrives.
    bool inMouthAtEvent = true;
    world.script->onWatchEvent = [&](const std::string& event)
    {
        if (event == "eaten")
            inMouthAtEvent = egg.IsInMouth();
    };
    WormHead& worm = world.AddWorm("worm", Middle, ZloatFromInt(500), Zero, false);
    egg.Eaten(&worm, Zero, zloat::FromBits(0x3E99999A), Zero, Zero);
    EXPECT_FALSE(inMouthAtEvent);
    EXPECT_TRUE(egg.IsInMouth());
}

} // namespace Vermora::Game::Testing
