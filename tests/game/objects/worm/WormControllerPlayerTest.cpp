/*
 * Drives worms through numbered inputs, steps the engine tick by tick and checks how the player's
 * controller responds: handing the player over, sharp turns, braking, adrenaline and pushing an
 * egg by fast turning. Input 1 is forward, 2 and 3 are the two turns, 4 is jump and 5 is
 * adrenaline. Inputs are set between ticks, and results are read from getters or by counting lines
 * in the world's event log. The engine makes 50 ticks a second, so 25 ticks are half a second and
 * an extra Run shifts the checks after it.
 */
#include "game/objects/worm/WormControllerPlayer.h"

#include "game/objects/worm/WormControllerAI.h"
#include "game/objects/worm/WormEggLayer.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <utility>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Middle = ZloatFromInt(2000);

// Call it after a tick, because a newly attached player's controller answers only from the next
// one. Another AttachPlayer brings a new controller, so the reference must not be kept across it.
WormControllerPlayer& PlayerOf(WormHead& head)
{
    WormControllerPlayer* player = head.GetPlayerController();
    EXPECT_NE(player, nullptr) << "a player's worm";
    return *player;
}

// Presses the other turn direction than the last time.
void TurnOtherWay(WormWorld& world, WormHead& head, int& turn)
{
    // Both keys are set before the tick, so it sees exactly one held: input 2 for an even turn,
    // input 3 for an odd one. The caller keeps the counter, so after five presses (0 to 4) the
    // next batch starts with input 3 and still changes direction.
    head.SetPendingInput(2, turn % 2 == 0);
    head.SetPendingInput(3, turn % 2 == 1);
    ++turn;
    world.Run(1);
}

// Hands the player to another worm when it hears "sharp_turn", as a level script may.
class HandOverViewer : public FakeViewer
{
public:
    HandOverViewer(std::vector<std::string>& log, GameEngine& engine) : FakeViewer(log), engine(engine) {}

    void OnObjectEvent(Object* source, const std::string& event, Object* other) override
    {
        FakeViewer::OnObjectEvent(source, event, other);
        // Emptying next before the call limits this to one hand-over, even if AttachPlayer leads
        // to another sharp_turn.
        if (event == "sharp_turn" && next)
            engine.AttachPlayer(std::exchange(next, nullptr));
    }

    GameEngine& engine;
    Object* next = nullptr;
};

} // namespace

TEST(WormControllerPlayer, HandingThePlayerOverFromItsOwnEventSwapsTheControllersAfterTheSetter)
{
    WormWorld world;
    HandOverViewer viewer(world.log, world.engine);
    world.engine.SetViewer(&viewer);
    WormHead& first = world.AddWorm("first", Middle, Middle, Zero, true);
    WormHead& second = world.AddWorm("second", Middle, Middle + ZloatFromInt(1000), Zero, false);
    first.SetPendingInput(2, true);
    world.Run(1);
    // Armed after the first tick, so that pressing forward on top of the held turn is what
    // triggers the hand-over.
    viewer.next = &second;
    first.SetPendingInput(1, true);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer sharp_turn first first"), 1);
    EXPECT_FALSE(first.IsFreeTurnMode()) << "the setter finished on its own controller";
    EXPECT_NE(first.GetComputerController(), nullptr);
    EXPECT_NE(second.GetPlayerController(), nullptr);
    // The local viewer is declared after world and so destroyed first; the engine must not hold
    // its address while world is torn down.
    world.engine.SetViewer(&world.viewer);
}

TEST(WormControllerPlayer, ForwardWithATurnHeldSendsOneSharpTurnAndFranticTurningBrakes)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    world.Run(1);
    head.SetPendingInput(2, true);
    world.Run(1);
    head.SetPendingInput(1, true);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer sharp_turn worm worm"), 1);
    EXPECT_FALSE(head.IsFreeTurnMode()) << "held forward keeps the free-turn mode off";
    head.SetPendingInput(2, false);
    head.SetPendingInput(3, true);
    world.Run(1);
    // Changing direction while forward stays held does not count as a second sharp turn.
    EXPECT_EQ(world.Count("viewer sharp_turn worm worm"), 1);
    head.SetPendingInput(1, false);
    world.Run(1);
    EXPECT_TRUE(head.IsFreeTurnMode());

    // The first window saw left and right: two new directions do not brake.
    world.Run(21);
    // Input 2 was first pressed 25 ticks ago: four single ticks and then these 21.
    EXPECT_FALSE(head.IsBraking());
    // Input 3 is still held, so starting at 0 makes even the first press a change: 2, 3, 2.
    int turn = 0;
    for (int press = 0; press < 3; ++press)
        TurnOtherWay(world, head, turn);
    world.Run(24);
    EXPECT_TRUE(head.IsBraking()) << "three new directions within half a second";
    TurnOtherWay(world, head, turn);
    world.Run(25);
    EXPECT_FALSE(head.IsBraking());
}

TEST(WormControllerPlayer, AdrenalineLastsTwoAndAHalfSecondsAndSixteenFoodsRefillIt)
{
    WormWorld world;
    WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
    world.Run(1);
    WormControllerPlayer& player = PlayerOf(head);
    head.SetPendingInput(5, true);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer adrenaline_use worm worm"), 1);
    EXPECT_LT(player.GetReadyPulse(), WormWorld::Step) << "the blink starts again";
    // Starts at 1 for the tick that began the use; the limit of 2000 keeps a failing run from
    // looping forever.
    int ticks = 1;
    while (world.Count("viewer adrenaline_off worm worm") == 0 && ticks < 2000)
    {
        world.Run(1);
        ++ticks;
    }
    EXPECT_GT(ticks, 125) << "2.5 s of game time, which the slow motion stretches";
    EXPECT_LT(ticks, 2000);
    EXPECT_EQ(world.Count("viewer adrenaline_off worm worm"), 2) << "the empty gauge ends the use, then the key";
    // The input is cleared although the key is still down, which is why releasing it below adds no
    // further event.
    EXPECT_FALSE(player.GetInput5());
    EXPECT_EQ(player.GetAdrenaline().Bits(), Zero.Bits());
    head.SetPendingInput(5, false);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer adrenaline_off worm worm"), 2);

    head.SetPendingInput(5, true);
    world.Run(1);
    EXPECT_EQ(world.Count("viewer adrenaline_use worm worm"), 1) << "an empty gauge is not used";
    EXPECT_EQ(world.Count("viewer adrenaline_off worm worm"), 4);
    head.SetPendingInput(5, false);
    world.Run(1);

    // No tick runs between the foods: OnDigested moves the target and sends the event itself,
    // while the gauge catches up later in the ticks.
    for (int food = 0; food < 15; ++food)
        player.OnDigested(One);
    EXPECT_EQ(world.Count("viewer adrenaline_ready worm worm"), 0);
    player.OnDigested(One);
    EXPECT_EQ(world.Count("viewer adrenaline_ready worm worm"), 1);
    EXPECT_EQ(player.GetAdrenalineTarget().Bits(), One.Bits());
    int refill = 0;
    while (player.GetAdrenaline() < One && refill < 2000)
    {
        world.Run(1);
        ++refill;
    }
    // From 0 to 1 at 0.2 a second takes 5 seconds, or 250 ticks.
    EXPECT_GE(refill, 250) << "the gauge follows at 0.2 a second";
    EXPECT_EQ(player.GetAdrenaline().Bits(), One.Bits());
    player.OnDigested(One);
    EXPECT_EQ(world.Count("viewer adrenaline_ready worm worm"), 1);
}

TEST(WormControllerPlayer, NineCountedTurnsWithJumpHeldPushTheEggAcrossWindows)
{
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        WormHead& head = world.AddWorm("worm", Middle, Middle, Zero, true);
        WormEggLayer& layer = head.GetEggLayer();
        for (int food = 0; food < 24; ++food)
            layer.AddDigested(One);
        world.Run(260);
        ASSERT_TRUE(layer.IsReady());
        WormControllerPlayer& player = PlayerOf(head);
        head.SetPendingInput(4, true);
        world.Run(1);
        int turn = 0;
        for (int press = 0; press < 5; ++press)
            TurnOtherWay(world, head, turn);
        EXPECT_EQ(player.GetEggPresses(), 4) << "the press that opens a window is not counted";
        // The first press sets the hint to 1 and the four ticks after it take one step each, so
        // counted presses do not renew it.
        EXPECT_EQ(player.GetEggHint().Bits(), (One - ZloatFromInt(4) * WormWorld::Step).Bits());
        world.Run(55);
        EXPECT_EQ(player.GetEggHint().Bits(), Zero.Bits());
        for (int press = 0; press < 5; ++press)
            TurnOtherWay(world, head, turn);
        EXPECT_EQ(world.Count("viewer push_egg worm worm"), 0);
        // The first press of this batch opens a new window, so five presses add four: 4 + 4 = 8.
        // The next one is the ninth.
        EXPECT_EQ(player.GetEggPresses(), 8) << "earlier windows still count";
        TurnOtherWay(world, head, turn);
        EXPECT_EQ(world.Count("viewer push_egg worm worm"), 1);
        EXPECT_TRUE(layer.IsTravelling());
        EXPECT_EQ(player.GetEggPresses(), 0);
        head.SetPendingInput(4, false);
        head.SetPendingInput(2, false);
        head.SetPendingInput(3, false);
        world.Run(60);
        EXPECT_EQ(player.GetAfterPushTime().Bits(), One.Bits()) << "held while the egg travels";
        int ticks = 0;
        while (layer.IsTravelling() && ticks < 300)
        {
            world.Run(1);
            ++ticks;
        }
        world.Run(1);
        EXPECT_EQ(player.GetAfterPushTime().Bits(), Zero.Bits());
        EXPECT_EQ(player.GetEggPulse().Bits(), zloat::FromBits(0x3E800000).Bits());
        // Both runs must give the same hash, so anything carried over from the first world would
        // show here.
        EXPECT_STATE_HASH(world.engine, 0xCD74CA03);
    }
}

} // namespace Vermora::Game::Testing
