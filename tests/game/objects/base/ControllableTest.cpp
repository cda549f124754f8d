/*
 * Checks that inputs written between ticks stay pending and reach the creature as SetInput calls
 * in the next tick. The creature logs each call as text, so order and count can be compared.
 */
#include "game/objects/base/Controllable.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

using Calls = std::vector<std::string>;

TEST(Controllable, BeginTickAppliesOnlyChangedInputsInOrder)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    Calls calls;
    auto* creature =
        new SampleCreature(ObjectParams(GREENAPHID, Z(100), Z(100), Z(1), Z(0), Z(0)), &fixture.engine, &calls);
    fixture.engine.AdoptObject(creature);

    creature->SetPendingInput(3, true);
    creature->SetPendingInput(1, true);
    creature->SetPendingInput(2, true);
    creature->SetPendingInput(2, false); // written twice, back to the current value
    fixture.engine.Tick(Z(1) / Z(60));
    // Input 3 was written before input 1 but is applied after it, so the order follows the input
    // number and not the time of writing.
    EXPECT_EQ(calls, (Calls{"SetInput1 true", "SetInput3 true"}));
    EXPECT_TRUE(creature->GetInput1());
    EXPECT_TRUE(creature->GetInput3());

    calls.clear();
    fixture.engine.Tick(Z(1) / Z(60));
    EXPECT_TRUE(calls.empty());

    creature->SetPendingInput(5, true);
    creature->SetPendingInput(1, false);
    fixture.engine.Tick(Z(1) / Z(60));
    EXPECT_EQ(calls, (Calls{"SetInput1 false", "SetInput5 true"}));

    calls.clear();
    creature->ReapplyHeldInputs();
    // Input 1 was released in the last tick, so it is left out.
    EXPECT_EQ(calls, (Calls{"SetInput3 true", "SetInput5 true"}));
}

} // namespace Vermora::Game::Testing
