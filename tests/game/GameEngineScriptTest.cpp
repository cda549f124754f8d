/*
 * Checks the calls a level script makes into the engine, mostly through IEngineScriptService, by
 * running them on a small test world and then reading the engine back. Most tests build a fresh
 * EngineFixture, add named objects, call the service by name, and compare object state or
 * world.log, where fake viewer and script write their lines in call order. The two tests of random
 * creation also compare the generator, since the number of draws is part of the behaviour. The
 * last test runs a real Lua script against a bare GameEngine and has to set up and clear the
 * shared script services itself.
 */
#include "common/GameFiles.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "game/Viewport.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/devices/Lamp.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/ErrorOf.h"
#include "tests/game/support/TestFood.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Vermora::Game::Testing
{

using Vermora::Testing::ErrorOf;

namespace
{

// 0x3DCCCCCD is the binary32 value nearest 0.1, written as bits so that no decimal conversion can
// change the step.
const zloat TenthSecond = Bits(0x3DCCCCCD);

struct ClockCase
{
    // Kept as raw bits so that the clock holds exactly this value when it is split into parts.
    uint32_t clockBits;
    int32_t minutes, seconds, tenths;
    const char* what;
};

constexpr ClockCase ClockCases[] = {
    {0x4296B852, 1, 15, 3, "75.36 s"},
    {0x00000000, 0, 0, 0, "the start"},
    {0x44160000, 10, 0, 0, "600 s"},
    {0x42740000, 1, 1, 0, "61 s"},
};

} // namespace

TEST(GameEngineScript, TimeCounter)
{
    EngineFixture world;
    IEngineScriptService& service = world.engine;
    for (const ClockCase& c : ClockCases)
    {
        world.engine.SetGameClock(Bits(c.clockBits));
        // No expected part is negative, so an output the call leaves unwritten shows up as -1.
        int32_t minutes = -1, seconds = -1, tenths = -1;
        service.GetTimeCounter(minutes, seconds, tenths);
        EXPECT_EQ(minutes, c.minutes) << c.what;
        EXPECT_EQ(seconds, c.seconds) << c.what;
        EXPECT_EQ(tenths, c.tenths) << c.what;
    }
    // The last row left the clock at 61 s, so reading zero here shows that starting the counter
    // resets the game clock.
    service.StartTimeCounter();
    EXPECT_EQ(world.engine.GetGameClock().Bits(), 0u);
}

// The tracked list accepts the same object twice, and a stop drops all entries of that name. The
// size of 2 is "boss" counted twice, as the unknown "nobody" adds nothing.
TEST(GameEngineScript, TrackingTwiceIsUndoneByOneStop)
{
    EngineFixture world;
    world.Add("boss", Z(100), Z(100));
    world.Add("other", Z(300), Z(100));
    IEngineScriptService& service = world.engine;
    service.StartTracking("boss");
    service.StartTracking("boss");
    service.StartTracking("nobody");
    EXPECT_EQ(world.engine.GetBox()->trackedList.size(), 2u);
    service.StopTracking("boss");
    EXPECT_TRUE(world.engine.GetBox()->trackedList.empty());
}

// Winning sends one line to the viewer and leaves the engine running; pausing is not part of the
// call.
TEST(GameEngineScript, WinAndFailOnlyTellThePresentation)
{
    EngineFixture world;
    IEngineScriptService& service = world.engine;
    service.Win();
    EXPECT_EQ(world.log, (std::vector<std::string>{"viewer win - -"}));
    EXPECT_FALSE(world.engine.IsPaused());
}

// A level ends one way: once won it never also fails (by the script or by the player's death), and its
// clock stands still; a failed level is never won after. A new box starts again.
TEST(GameEngineScript, AnEndedLevelKeepsItsEndAndStopsItsClock)
{
    // The first half ends the level by failure and the second, on a new box, by winning, so both
    // orders of the two endings are covered.
    EngineFixture world;
    IEngineScriptService& service = world.engine;
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.log.back(), "viewer fail - -") << "no player: the death check fails the level";
    // Emptied so that the comparison below holds only what Win and the next tick add: no "viewer
    // win" line may appear in it.
    world.log.clear();
    service.Win();
    world.engine.Tick(TenthSecond);
    EXPECT_EQ(world.log, (std::vector<std::string>{"script players_creature_is_dead -1  -1 ", "viewer fail - -"}))
        << "a failed level is not won; the death check still repeats";

    // Creating a box clears the ended state of the failed level; without that, the Win below would
    // be ignored like the one above.
    world.engine.CreateBox(Z(2400), Z(1920), std::make_unique<FakeLevelScript>(world.log));
    service.StartTimeCounter();
    world.log.clear();
    service.Win();
    // Read after the win and before the ticks. Five ticks of 0.1 s would move a running clock by
    // about half a second.
    const zloat wonAt = world.engine.GetGameClock();
    for (int tick = 0; tick < 5; ++tick)
        world.engine.Tick(TenthSecond);
    service.Fail();
    // Covers two sources of failure at once: the death check in the five ticks, which has no
    // player to find, and the explicit Fail call.
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "viewer fail - -"), 0);
    EXPECT_EQ(world.log.front(), "viewer win - -");
    EXPECT_EQ(world.engine.GetGameClock().Bits(), wonAt.Bits());
}

// An object can take the player only if it exists, is of a suitable sort and is still alive. Worm
// heads are judged by the alive test registered here, which looks at the name alone, while the
// food is judged by whether it has been eaten.
TEST(GameEngineScript, AttachingThePlayer)
{
    EngineFixture world;
    world.engine.GetFactory().RegisterAliveTest(BLACKWORMHEAD,
                                                [](const Object& object) { return object.GetName() != "dead"; });
    ProbeObject& worm = world.Add("worm", Z(100), Z(100), Z(5), BLACKWORMHEAD);
    worm.AddFlags(FlagWormHead);
    ProbeObject& deadWorm = world.Add("dead", Z(200), Z(100), Z(5), BLACKWORMHEAD);
    deadWorm.AddFlags(FlagWormHead);
    ObjectParams params(GREENAPHID, Z(300), Z(100), Z(1), Z(0), Z(0));
    params.name = "food";
    // Created by hand because the test needs the TestFood pointer later to have it eaten. The
    // engine files it through AdoptObject, and the test does not delete it.
    auto* food = new TestFood(params, &world.engine);
    world.engine.AdoptObject(food);
    // A second object named "food", added after the first. It stays intact, so the later refusal
    // shows that the lookup stops at the first match and does not go on to a usable one.
    world.Add("food", Z(400), Z(100));

    IEngineScriptService& service = world.engine;
    EXPECT_TRUE(service.CanAttachPlayerTo("worm"));
    EXPECT_FALSE(service.CanAttachPlayerTo("dead"));
    EXPECT_FALSE(service.CanAttachPlayerTo("nobody"));
    EXPECT_TRUE(service.CanAttachPlayerTo("food"));
    food->Eaten(nullptr, Z(0), Z(1), Z(0), Z(0));
    EXPECT_FALSE(service.CanAttachPlayerTo("food")) << "the first object of the name decides";

    // An unknown name is ignored without an exception, and the player stays unattached.
    service.AttachPlayerTo("nobody");
    EXPECT_EQ(world.engine.GetPlayerCreature(), nullptr);
    service.AttachPlayerTo("worm");
    EXPECT_EQ(world.engine.GetPlayerCreature(), &worm);
}

// Name lookups also check what they find. "screen" has the kind DISPLAY but is a plain probe
// object, so a service that trusted the kind and cast blindly would read the wrong type.
TEST(GameEngineScript, DevicesByName)
{
    EngineFixture world;
    world.Add("screen", Z(100), Z(100), Z(5), DISPLAY);
    IEngineScriptService& service = world.engine;
    // The values 9 and "kept" are markers: a lookup that returns false must leave the caller's
    // variables as they were.
    uint8_t on = 9;
    std::string text = "kept";
    EXPECT_FALSE(service.GetDisplayState("screen", on, text)) << "a display kind that is no display";
    EXPECT_EQ(on, 9);
    EXPECT_EQ(text, "kept");
    uint8_t mode = 9;
    EXPECT_FALSE(service.GetLampState("screen", mode));
    int32_t length = 0;
    EXPECT_FALSE(service.GetWormLength("screen", length));
    // Setters have no result to report with, so an unknown name must pass silently: no exception
    // and no line in the log.
    service.SetDisplayState("nobody", 1, "x", 1);
    service.SetLampState("nobody", 0);
    service.SetFeederState("nobody", true, false, Z(1));
    EXPECT_TRUE(world.log.empty());
}

// Drives real devices made by MakeObject, in contrast to the probes of the test before, and
// compares what the service reports with what the objects hold.
TEST(GameEngineScript, DisplaysLampsAndFeeders)
{
    EngineFixture world;
    auto make = [&world](ObjectKind kind, const std::string& name, int32_t x)
    {
        ObjectParams params(kind, Z(x), Z(600), Z(1), Z(0), Z(0));
        params.name = name;
        return MakeObject(world.engine, params);
    };
    auto* display = dynamic_cast<Display*>(make(DISPLAY, "board", 300));
    auto* lamp = dynamic_cast<Lamp*>(make(LAMP, "lamp", 900));
    auto* feeder = dynamic_cast<Feeder*>(make(GREENAPHIDFEEDER, "farm", 1500));
    // A failed cast gives null, so the test stops here before any of the three pointers is used.
    ASSERT_TRUE(display && lamp && feeder);
    world.log.clear();
    IEngineScriptService& service = world.engine;

    service.SetDisplayState("board", 2, "Go!", 1);
    EXPECT_TRUE(display->IsOn());
    EXPECT_EQ(display->GetState(), 2) << "the state byte is kept, so the view can show its colour";
    EXPECT_EQ(display->GetText(), "Go!");
    service.SetDisplayMode("board", 0, 2);
    // Changing the text of a display that is already off stores the text but does not switch it on
    // again; the state read back below is still 0.
    service.SetDisplayText("board", "Stop", 3);
    uint8_t on = 9;
    std::string text;
    EXPECT_TRUE(service.GetDisplayState("board", on, text));
    EXPECT_EQ(on, 0);
    EXPECT_EQ(text, "Stop");
    // Three calls give four lines: switching on and switching off are each told to the viewer
    // first and then to the script, and the text change announces nothing.
    EXPECT_EQ(world.log, (std::vector<std::string>{"viewer triggered_indication board board",
                                                   "script triggered_indication 43 board 43 board",
                                                   "viewer released_indication board board",
                                                   "script released_indication 43 board 43 board"}));

    uint8_t mode = 9;
    service.SetLampState("lamp", 2);
    EXPECT_TRUE(service.GetLampState("lamp", mode));
    EXPECT_EQ(mode, 2);

    // Switching off first makes the next call a real change. The rate of 0.5 given here also
    // differs from the later 1, so the final rate check proves that the second call replaced it.
    service.SetFeederState("farm", false, false, Bits(0x3F000000));
    EXPECT_FALSE(feeder->IsPowerOn());
    service.SetFeederState("farm", true, false, Z(1));
    EXPECT_TRUE(feeder->IsPowerOn());
    EXPECT_EQ(feeder->GetPowerLevel(), Z(1)) << "switched on at once without an announcement";
    EXPECT_EQ(feeder->GetRate(), Z(1));
}

// The length can be asked for by object name or by the slot name "Player1", which leads to the
// worm the player drives. With one player attached, "Player2" finds nothing and returns false.
TEST(GameEngineScript, WormLengthByNameOrPlayerSlot)
{
    WormWorld world;
    WormHead& player = world.AddWorm("hero", Z(500), Z(500), Z(0), true);
    WormHead& other = world.AddWorm("rival", Z(1500), Z(500), Z(0), false, GREENWORMHEAD);
    other.SetSegmentCount(9);
    IEngineScriptService& service = world.engine;
    int32_t length = -5;
    EXPECT_TRUE(service.GetWormLength("Player1", length));
    EXPECT_EQ(length, player.GetSegmentCount());
    EXPECT_TRUE(service.GetWormLength("hero", length));
    EXPECT_TRUE(service.GetWormLength("rival", length));
    EXPECT_EQ(length, 9);
    EXPECT_FALSE(service.GetWormLength("Player2", length));
    EXPECT_TRUE(service.CanAttachPlayerTo("rival"));
    // From here on the rival still has its name but no longer counts as alive, so the same
    // question that was answered with true now gets false.
    other.Eaten(nullptr, Z(0), Z(1), Z(0), Z(0));
    EXPECT_FALSE(service.CanAttachPlayerTo("rival")) << "a worm whose neck was eaten";
}

// Terrain decides where a berry may grow. A first pass on unsuitable ground counts the draws, and
// a second pass with a single suitable cell checks the place.
TEST(GameEngineScript, RandomBerryOnlyOnMudDirtOrGrass)
{
    // 960 by 960 units in cells of 240 give a grid of 4 by 4, which keeps the cell arithmetic at
    // the end short.
    EngineFixture world(960, 960);
    for (TerrainCell& cell : world.engine.GetBox()->front.terrain)
        cell.terrain = 1;
    IEngineScriptService& service = world.engine;
    service.CreateRandomBerry();
    EXPECT_TRUE(world.engine.GetBox()->front.objects.empty());
    // A default-built generator has the same seed as the engine's. Moving it on by 50 * 4 = 200
    // draws must give an equal state, so each failed attempt has to use all four draws.
    std::mt19937 expected;
    expected.discard(200);
    EXPECT_TRUE(world.engine.GetRandom() == expected) << "50 attempts of 4 draws";

    // Cells are stored column by column, so index 5 is column 1, row 1: x and y both from 240 up
    // to 480.
    world.engine.GetBox()->front.terrain[5].terrain = 6;
    for (int i = 0; i < 3; ++i)
        service.CreateRandomBerry();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(world.engine.GetBox()->front.objects.empty());
    for (Object* object : world.engine.GetBox()->front.objects)
    {
        auto* root = dynamic_cast<BerryRoot*>(object);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetBlack(), 1);
        EXPECT_EQ(root->GetSize(), root->GetMinSize());
        // Turns the position back into a cell index. A root at x 300, y 400 gives 1 * 4 + 1 = 5,
        // the only cell changed to terrain 6.
        EXPECT_EQ(Binary32ToInt32(root->GetX() / Z(240)) * 4 + Binary32ToInt32(root->GetY() / Z(240)), 5);
    }
}

// Runs two engines side by side that differ only in the viewport. Where everything is in view no
// aphid may appear, yet both must use up the same draws, or the view size would change later
// random results.
TEST(GameEngineScript, InvisibleAphidsOnlyOutOfSight)
{
    EngineFixture seeing;
    EngineFixture blind;
    seeing.engine.GetViewport().Resize(100000, 100000); // the whole level at zoom 1
    for (int i = 0; i < 20; ++i)
    {
        static_cast<IEngineScriptService&>(seeing.engine).CreateRandomInvisibleAphid();
        static_cast<IEngineScriptService&>(blind.engine).CreateRandomInvisibleAphid();
    }
    EXPECT_TRUE(seeing.engine.GetBox()->front.objects.empty());
    EXPECT_TRUE(seeing.engine.GetRandom() == blind.engine.GetRandom()) << "the same draws either way";
    const std::vector<Object*>& aphids = blind.engine.GetBox()->front.objects;
    ASSERT_FALSE(aphids.empty());
    for (const Object* aphid : aphids)
    {
        EXPECT_EQ(aphid->GetKind(), WHITEAPHID);
        EXPECT_FALSE(aphid->HasFlag(FlagPlayerDriven));
        // The upper bound 0x3E1A0000 is 0.150390625 and is itself excluded; it lies just above the
        // largest expected size, 0.149, and leaves room for rounding.
        EXPECT_TRUE(Bits(0x3DA3D70A) <= aphid->GetSize() && aphid->GetSize() < Bits(0x3E1A0000)) << "0.08 to 0.149";
    }
}

// A script that answers every indication with another one fails the level instead of
// overflowing the stack.
TEST(GameEngineScript, EndlessIndicationFailsTheLevel)
{
    Vermora::Testing::DataFolder folder;
    // Init switches the display on, which raises an indication event; WatchEvent answers by
    // switching it on again, which raises the next one. Each answer runs inside the call before
    // it, so the nesting does not end by itself.
    folder.Write("Levels/loop.lua", "function Init() SetDisplayMode('board', 1, 1) end\n"
                                    "function WatchEvent(event) SetDisplayMode('board', 1, 1) end");
    GameFiles files("", "Vermora.dat");
    GameEngine engine;
    // The services are static and shared by all scripts, so they are set before the script is
    // created and loaded.
    LevelScript::SetServices({&engine, nullptr, &files, nullptr});
    auto script = std::make_unique<LevelScript>();
    // The reference stays valid after the move below, because moving a unique_ptr changes the
    // owner and not the address of the script.
    LevelScript& host = *script;
    engine.CreateBox(Z(2400), Z(2400), std::move(script));
    ObjectParams params(DISPLAY, Z(300), Z(300), Z(1), Z(0), Z(0));
    params.name = "board";
    // The display has to exist before CallInit: with no object named "board" the script's call
    // would do nothing and no event would start the chain.
    MakeObject(engine, params);
    host.Load("Levels/loop.lua");
    std::string error = ErrorOf([&] { host.CallInit(); });
    EXPECT_NE(error.find("stack overflow"), std::string::npos) << error;
    EXPECT_FALSE(host.IsInitialised());
    // The engine and the files are locals of this test, so the shared pointers to them are cleared
    // before they go out of scope.
    LevelScript::SetServices({});
}

} // namespace Vermora::Game::Testing
