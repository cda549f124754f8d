/*
 * Checks two kinds of creature state that are driven from outside: the fright countdown, which
 * runs with the engine's ticks, and the flag that follows the attached player.
 */
#include "game/objects/base/Creature.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Creature, FrightWhileFrightenedRestartsTheHalfSecond)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    ProbeObject& worm = fixture.Add("worm", Z(0), Z(0));
    auto* creature = new SampleCreature(ObjectParams(GREENAPHID, Z(100), Z(100), Z(1), Z(0), Z(0)), &fixture.engine);
    fixture.engine.AdoptObject(creature);
    zloat quarter = Z(1) / Z(4);

    creature->Frighten(worm);
    fixture.engine.Tick(quarter);
    // By now 0.25 s of the 0.5 s are used up. The second fright starts the count afresh, so the
    // creature is still frightened at 0.5 s in total and calm at 0.75 s.
    creature->Frighten(worm);
    fixture.engine.Tick(quarter);
    EXPECT_TRUE(creature->IsFrightened());
    fixture.engine.Tick(quarter);
    EXPECT_FALSE(creature->IsFrightened());
    EXPECT_FALSE(creature->GetFrightTimer().IsRunning());
}

TEST(Creature, PlayerAttachAndDetachSetAndClearThePlayerFlag)
{
    EngineFixture fixture;
    auto* first = new SampleCreature(ObjectParams(GREENAPHID, Z(100), Z(100), Z(1), Z(0), Z(0)), &fixture.engine);
    auto* second = new SampleCreature(ObjectParams(REDAPHID, Z(300), Z(100), Z(1), Z(0), Z(0)), &fixture.engine);
    fixture.engine.AdoptObject(first);
    fixture.engine.AdoptObject(second);

    fixture.engine.AttachPlayer(first);
    EXPECT_TRUE(first->HasFlag(FlagPlayerDriven));
    // No detach is called for the first creature; attaching the second must release it.
    fixture.engine.AttachPlayer(second);
    EXPECT_FALSE(first->HasFlag(FlagPlayerDriven));
    EXPECT_TRUE(second->HasFlag(FlagPlayerDriven));
    EXPECT_TRUE(first->HasFlag(FlagCreature | FlagEdible));
}

} // namespace Vermora::Game::Testing
