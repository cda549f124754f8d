#include "game/objects/base/CircleWalkerAI.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(CircleWalkerAI, ChangesSideThroughThePendingTurnInputs)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto* walker = new SampleWalker(ObjectParams(FLY, Z(1200), Z(900), Z(1) / Z(2), Z(0), Z(0)), &fixture.engine);
    fixture.engine.AdoptObject(walker);
    std::mt19937 expected = fixture.engine.GetRandom();
    CircleWalkerAI ai(*walker, fixture.engine, Z(1) / Z(2), Z(1), Z(3) / Z(10));
    expected.discard(2); // the turn rate and the side period of the first curve
    EXPECT_EQ(expected, fixture.engine.GetRandom());

    // The first side period is at most 0.5 x 1.9; a second of thinking passes it.
    int changes = 0;
    for (int i = 0; i < 60; ++i)
    {
        bool left = walker->GetPendingInput(2);
        bool right = walker->GetPendingInput(3);
        ai.Think(Z(1) / Z(60));
        fixture.engine.Tick(Z(1) / Z(60));
        if (walker->GetPendingInput(2) != left || walker->GetPendingInput(3) != right)
            ++changes;
    }
    EXPECT_GE(changes, 1);
    EXPECT_NE(walker->IsTurningLeft(), walker->IsTurningRight()) << "applied at the begin of tick";
    EXPECT_TRUE(walker->IsWalking());
}

} // namespace Vermora::Game::Testing
