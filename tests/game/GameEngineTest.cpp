/*
 * Checks how a tick moves the world on: the order of its passes, removal and creation during a
 * pass, the slow motion ramp, the script timer and the player's death check. ProbeObject is the
 * main tool, since it logs and counts its ticks and runs a behaviour function whose false result
 * asks for its removal. Without a player a tick fails the level, so tests about something else set
 * mapWithoutPlayer. The last test runs a small world twice and pins a hash of its state.
 */
#include "game/GameEngine.h"

#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing {
namespace {

const zloat TenthSecond = Bits(0x3DCCCCCD);

// Makes a probe that belongs to the box but to neither layer. The returned pointer is valid only
// until the engine removes the object.
ProbeObject* MakeUnfiled(EngineFixture& world, const std::string& name)
{
    ObjectParams params;
    params.name = name;
    auto* probe = new ProbeObject(params, &world.engine, &world.log);
    world.engine.AddUnfiledObject(probe);
    return probe;
}

// The back layer finishes both its passes before the front layer starts. Within a layer all
// BeginTick calls come before the first Tick, unfiled objects follow with Tick only, and the death
// check closes the tick.
TEST(GameEngine, TickOrder)
{
    EngineFixture world;
    Box& box = *world.engine.GetBox();
    // Add files a probe in whichever layer is current, so the layer is switched around the call.
    world.engine.SetCurrentLayer(&box.back);
    world.Add("back", Z(10), Z(10));
    world.engine.SetCurrentLayer(&box.front);
    world.Add("a", Z(10), Z(10));
    world.Add("b", Z(10), Z(10));
    MakeUnfiled(world, "vapour");
    world.log.clear();
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.log, (std::vector<std::string>{"back BeginTick", "back Tick", "a BeginTick", "b BeginTick",
                             "a Tick", "b Tick", "vapour Tick", "script players_creature_is_dead -1  -1 ",
                             "viewer fail - -"}));
    // The tick works through both layers but has to leave the caller's current layer as it was.
    EXPECT_EQ(world.engine.GetCurrentLayer(), &box.front);
}

TEST(GameEngine, LowerLevelKeepsTheBackLayerStill)
{
    EngineFixture world;
    world.script->lowerLevel = 1;
    world.script->mapWithoutPlayer = true;
    world.engine.SetCurrentLayer(&world.engine.GetBox()->back);
    ProbeObject& back = world.Add("back", Z(10), Z(10));
    world.engine.SetCurrentLayer(&world.engine.GetBox()->front);
    // Given a speed so that a move made for the layer without ticking its objects would show up in
    // the position.
    back.velocityX = Z(10);
    for (int i = 0; i < 5; ++i)
        world.engine.Tick(TenthSecond);
    EXPECT_EQ(back.ticks, 0);
    EXPECT_EQ(back.GetX(), Z(10));
}

// Each of the three switches is tested alone, as the one before is released first. The tick count
// adds up over all three, so a single zero at the end covers them.
TEST(GameEngine, PausedEditingOrFrozenWorldDoesNotTick)
{
    EngineFixture world;
    ProbeObject& probe = world.Add("a", Z(10), Z(10));
    world.engine.SetPaused(true);
    world.engine.Tick(TenthSecond);
    world.engine.SetPaused(false);
    world.engine.SetEditing(true);
    world.engine.Tick(TenthSecond);
    world.engine.SetEditing(false);
    world.engine.SetWorldFrozen(true);
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(probe.ticks, 0);
}

// The pass has to survive changes to the list it is walking: one object queued for removal, and
// enough additions to move the list's storage. An iterator or reference kept across a behaviour
// call would be left dangling.
TEST(GameEngine, RemovalAndCreationDuringATickPass)
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    ProbeObject& killer = world.Add("killer", Z(10), Z(10));
    ProbeObject& victim = world.Add("victim", Z(20), Z(10));
    ProbeObject* spawned = nullptr;
    killer.behaviour = [&](ProbeObject&) {
        // Makes the changes happen once, even if the killer ticks again.
        if (!spawned) {
            // Only queues the victim. It stands behind the killer in the list, so it still gets
            // its Tick in this pass and is deleted afterwards.
            world.engine.RemoveObject(&victim);
            // Enough new objects to make the list reallocate under the pass.
            for (int i = 0; i < 64; ++i)
                world.Add("filler", Z(30), Z(10));
            spawned = &world.Add("mayfly", Z(40), Z(10));
            // Returning false on its first tick removes the mayfly in the same engine tick that
            // created it.
            spawned->behaviour = [](ProbeObject&) { return false; };
        }
        return true;
    };
    world.log.clear();
    world.engine.Tick(TenthSecond);
    const std::vector<Object*>& objects = world.engine.GetBox()->front.objects;
    // 67 objects took part in the pass; the victim and the mayfly are gone, which leaves the
    // killer and 64 fillers.
    EXPECT_EQ(objects.size(), 65u); // killer and the fillers
    EXPECT_EQ(objects.front(), &killer);
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "victim Tick"), 1) << "queued objects finish the pass";
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "mayfly Tick"), 1) << "new objects join the pass";
    EXPECT_EQ(world.viewer.destroyedViews, 2);
}

// The probe asks for its removal in two ways within one tick, by the call and by returning false.
// Deleting it for each request would free the same memory twice; the single destroyed view shows
// that this does not happen.
TEST(GameEngine, AnObjectQueuedTwiceIsDeletedOnce)
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    ProbeObject& probe = world.Add("twice", Z(10), Z(10));
    probe.behaviour = [&](ProbeObject& self) {
        world.engine.RemoveObject(&self);
        return false;
    };
    world.engine.Tick(TenthSecond);
    EXPECT_TRUE(world.engine.GetBox()->front.objects.empty());
    EXPECT_EQ(world.viewer.destroyedViews, 1);
}

// Objects outside the layers obey the same rule, that a false result means removal, and their view
// goes with them.
TEST(GameEngine, UnfiledObjectsAreRemovedAfterTheLayers)
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    ProbeObject* vapour = MakeUnfiled(world, "vapour");
    vapour->behaviour = [](ProbeObject&) { return false; };
    world.engine.Tick(TenthSecond);
    EXPECT_TRUE(world.engine.GetBox()->unfiled.empty());
    EXPECT_EQ(world.viewer.liveViews, 0);
}

// The amount climbs from 0 to 1 over ten ticks of 0.1 s and falls back as slowly. It must land
// exactly on 1 and 0, although ten rounded steps of 0.1 need not add up to exactly 1.
TEST(GameEngine, SlowMotionRampAndScaledStep)
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    world.engine.SetSlowMotionRequested(true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_LT(world.engine.GetSlowMotionAmount(), Z(1)) << i;
        world.engine.Tick(TenthSecond);
    }
    EXPECT_EQ(world.engine.GetSlowMotionAmount(), Z(1));
    zloat clock = world.engine.GetGameClock();
    world.engine.Tick(TenthSecond);
    // At full slow motion a step shrinks to 1 - 0.85 = 0.15 of its length, here about 0.015 s. The
    // operations stand in this order because each one rounds.
    zloat step = TenthSecond * (Z(1) - Bits(0x3F59999A) * Z(1));
    // Adding a small step to a larger clock rounds as well, so the expected difference goes
    // through the same addition instead of being compared with the step itself.
    EXPECT_EQ((world.engine.GetGameClock() - clock).Bits(), ((clock + step) - clock).Bits());
    EXPECT_EQ(step.Bits(), 0x3C75C28Du); // 0.1 * (1 - 0.85), each step rounded
    world.engine.SetSlowMotionRequested(false);
    for (int i = 0; i < 10; ++i)
        world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.engine.GetSlowMotionAmount(), Z(0));
}

TEST(GameEngine, ScriptTimerFiresOncePerSecondOfGameTime)
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    // The quarters are exact in binary32, so 0.75 + 0.25 uses up the second without any remainder,
    // and the second tick must fire.
    const zloat steps[] = {Bits(0x3F400000), Bits(0x3E800000), Bits(0x3F400000), Bits(0x3F400000),
        Bits(0x3DCCCCCD)}; // 0.75, 0.25, 0.75, 0.75, 0.1
    std::vector<int> fired;
    for (zloat step : steps) {
        world.log.clear();
        world.engine.Tick(step);
        fired.push_back(int(std::count(world.log.begin(), world.log.end(), "script ProcessTick")));
    }
    // 0.75 + 0.25 reaches 0; the timer restarts at 1 and drops the excess of later steps.
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 0, 1, 0}));
    // The progress call is tied to ticks, not to the one-second timer, so it comes five times.
    EXPECT_EQ(world.script->progressCalls, 5);
}

// Follows a player's creature from alive to removed. Removal clears the engine's player pointer,
// and from then on each tick tells the script of the death and then fails the level.
TEST(GameEngine, PlayerDeathCheck)
{
    EngineFixture world;
    ProbeObject& creature = world.Add("aphid", Z(10), Z(10));
    world.engine.AttachPlayer(&creature);
    world.log.clear();
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "viewer fail - -"), 0);
    world.engine.RemoveObject(&creature);
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.engine.GetPlayerCreature(), nullptr);
    world.log.clear();
    // Requested just before the tick so that the zero below means something: a dead player stops
    // slow motion even when it has been asked for.
    world.engine.SetSlowMotionRequested(true);
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.log, (std::vector<std::string>{"script players_creature_is_dead -1  -1 ", "viewer fail - -"}));
    EXPECT_EQ(world.engine.GetSlowMotionAmount(), Z(0));
    world.log.clear();
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.log.size(), 2u) << "repeats until the world is paused";
}

// The script hears of the death before the level fails and may attach a new creature in answer.
// The engine therefore has to look at the player again after the event, and not act on what it
// found before.
TEST(GameEngine, ScriptMayReattachThePlayerInsideTheDeathCallback)
{
    EngineFixture world;
    ProbeObject& spare = world.Add("spare", Z(10), Z(10));
    world.script->onWatchEvent = [&](const std::string&) { world.engine.AttachPlayer(&spare); };
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "viewer fail - -"), 0);
    EXPECT_EQ(world.engine.GetPlayerCreature(), &spare);
}

TEST(GameEngine, AliveTestDecidesForRegisteredKinds)
{
    EngineFixture world;
    // Probes added without a kind are NOTHING, so this test judges them. The head is still in its
    // layer, but its name is not "intact", so it counts as dead and the level fails.
    world.engine.GetFactory().RegisterAliveTest(NOTHING, [](const Object& o) { return o.GetName() == "intact"; });
    ProbeObject& head = world.Add("broken", Z(10), Z(10));
    world.engine.AttachPlayer(&head);
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "viewer fail - -"), 1);
}

TEST(GameEngine, MapWithoutPlayerNeverFails)
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    for (int i = 0; i < 3; ++i)
        world.engine.Tick(TenthSecond);
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "viewer fail - -"), 0);
}

// Hooks run only for objects with FlagCreature, the old creature's detach before the new one's
// attach. Moving to "plain" therefore detaches "b" and attaches nothing.
TEST(GameEngine, AttachPlayerCallsTheCreatureHooks)
{
    EngineFixture world;
    std::vector<std::string> hooks;
    world.engine.GetFactory().RegisterPlayerHooks([&](Object& o) { hooks.push_back("attach " + o.GetName()); },
        [&](Object& o) { hooks.push_back("detach " + o.GetName()); });
    ProbeObject& a = world.Add("a", Z(10), Z(10));
    ProbeObject& b = world.Add("b", Z(10), Z(10));
    ProbeObject& plain = world.Add("plain", Z(10), Z(10));
    a.AddFlags(FlagCreature);
    b.AddFlags(FlagCreature);
    world.engine.SetSlowMotionRequested(true);
    world.engine.AttachPlayer(&a);
    // Changing the player cancels a slow motion request, so it does not carry over to the new
    // creature.
    EXPECT_FALSE(world.engine.IsSlowMotionRequested());
    world.engine.AttachPlayer(&b);
    world.engine.AttachPlayer(&plain);
    EXPECT_EQ(hooks, (std::vector<std::string>{"attach a", "detach a", "attach b", "detach b"}));
}

// A fixed little world run twice on fresh engines: same hash, pinned.
uint32_t RunFixedWorld()
{
    EngineFixture world;
    world.script->mapWithoutPlayer = true;
    for (int32_t i = 0; i < 20; ++i) {
        // Position and radius grow with the index: the last probe, with i = 19, is at 1900, 950
        // and has radius 29.
        ProbeObject& probe = world.Add("p" + std::to_string(i), Z(100 * i), Z(50 * i), Z(10 + i));
        // The draws belong to the result: Random first and Jitter second for each probe. Another
        // order, or one more draw anywhere before, would change the speeds and with them the hash.
        probe.velocityX = ZloatFromInt(world.engine.Random(100) - 50);
        probe.velocityY = world.engine.Jitter(Z(20), Bits(0x3F000000));
    }
    // Thirty steps of 1/60 s make half a second of game time.
    for (int i = 0; i < 30; ++i)
        world.engine.Tick(Bits(0x3C888889)); // 1 / 60
    return BoxStateHash(world.engine);
}

TEST(GameEngine, FixedWorldStateHash)
{
    uint32_t first = RunFixedWorld();
    // A second world in the same process must give the same hash, which rules out leftovers from
    // the first run or a dependence on memory addresses.
    EXPECT_EQ(first, RunFixedWorld());
    // Holds the simulation to its exact bits: a change in rounding or in the order of operations
    // fails here even if the movement looks the same. The message prints the hash that was found.
    EXPECT_EQ(first, 0x08E68973u) << "actual state hash " << Hex(first);
}

} // namespace
} // namespace Vermora::Game::Testing
