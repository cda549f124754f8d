/*
 * Plays the first level from the data archive for 3000 fixed steps under a scripted set of inputs
 * and reduces the result to a state hash, a progress line and the viewer's log. PlayFirstLevel
 * builds its own engine and fakes on each call, so the test can run it twice and compare.
 * LevelScript's services are static: they must be set before LoadBox and cleared before the locals
 * they point to are destroyed.
 */
#include "common/GameFiles.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "game/objects/base/Controllable.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/FakeScriptServices.h"
#include "tests/game/support/FakeViewer.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Step = zloat::FromBits(0x3CA3D70A); // 0.02 s
constexpr int Ticks = 3000;                         // 60 s of game time

// Player 1's inputs: from this tick on, input number is held or released.
struct InputChange
{
    int tick;
    int input;
    bool held;
};

// Keep the entries in rising tick order. The play loop compares just the next entry with the
// current tick, so an entry whose tick has already passed would never match and would block those
// after it.
constexpr InputChange Inputs[] = {
    {0, 1, true},     {150, 2, true},   {260, 2, false},  {400, 3, true},  {470, 3, false},
    {900, 2, true},   {1400, 2, false}, {1500, 1, false}, {1600, 1, true}, {1700, 4, true},
    {1760, 4, false}, {2200, 3, true},  {2600, 3, false}, {2800, 5, true}, {2900, 5, false},
};

struct Outcome
{
    uint32_t hash;
    std::string progress;
    std::vector<std::string> log;
};

// The first level of the data set, read from the archive alone, played for a minute.
Outcome PlayFirstLevel()
{
    Vermora::Testing::DataFolder emptyGameFolder;
    GameFiles files("", VERMORA_BINARY_DIR "/Vermora.dat");
    FakeConstants constants;
    constants.texts["Green aphids left"] = "Green aphids left";
    constants.texts["Time"] = "Time";
    FakeOtherScriptService other;
    Outcome outcome;
    FakeViewer viewer(outcome.log);
    GameEngine engine(&files);
    engine.SetViewer(&viewer);
    LevelScript::SetServices({&engine, &other, &files, &constants});

    Box& box = engine.LoadBox("Levels/level1.xml");
    engine.SetPaused(false);
    auto& script = static_cast<LevelScript&>(*box.GetScript());
    EXPECT_TRUE(script.IsInitialised());
    EXPECT_EQ(script.GetMusic(), "level_calm");
    size_t next = 0;
    for (int tick = 0; tick < Ticks; ++tick)
    {
        // Changes go in before the step of their tick. When no Controllable is being played the
        // change is dropped, yet the index still moves on.
        for (; next < std::size(Inputs) && Inputs[next].tick == tick; ++next)
            if (auto* player = dynamic_cast<Controllable*>(engine.GetPlayerCreature()))
                player->SetPendingInput(Inputs[next].input, Inputs[next].held);
        engine.Tick(Step);
    }
    outcome.hash = BoxStateHash(engine);
    outcome.progress = script.GetProgressLines()[0];
    LevelScript::SetServices({});
    return outcome;
}

} // namespace

TEST(FirstLevel, PlaysTheSameMinuteFromTheArchive)
{
    Outcome first = PlayFirstLevel();
    Outcome second = PlayFirstLevel();
    EXPECT_EQ(first.hash, second.hash) << "nothing leaks from one world into the next";
    EXPECT_EQ(first.progress, "Green aphids left: 8");
    EXPECT_NE(std::find(first.log.begin(), first.log.end(), "viewer jumping  "), first.log.end())
        << "the inputs reached the worm";
    EXPECT_EQ(first.log, second.log);

    // Both runs could change in the same way and still agree; the fixed hash catches that.
    EXPECT_EQ(first.hash, 0xB5C93623u) << "actual state hash " << Hex(first.hash);
}

} // namespace Vermora::Game::Testing
