/*
 * Follows food through a swallow: it is drawn to the eater's mouth and shrinks until it is
 * removed, or it is let go half way. The eater drives progress through AdvanceSwallow, while
 * engine ticks do the removal. Tests ask the watcher whether the food still exists before they
 * read the food itself.
 */
#include "game/objects/base/Food.h"

#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Sixtieth = zloat::FromBits(0x3C888889);    // 1/60 s
constexpr zloat Tenth = zloat::FromBits(0x3DCCCCCD);       // 0.1 s
constexpr zloat SwallowRate = zloat::FromBits(0x3E99999A); // 0.3 per second

// A swallow in progress at 0.3 per second. The eater heads along +x from (500, 500) and its mouth
// is offset by 40 and -8, which puts the mouth point at (540, 492). The food starts at (560, 530).
struct SwallowScene
{
    SwallowScene()
    {
        fixture.script->mapWithoutPlayer = true;
        eater = &fixture.Add("eater", Z(500), Z(500));
        ObjectParams params(GREENAPHID, Z(560), Z(530), Z(1), Z(1), Z(0));
        food = new SampleCreature(params, &fixture.engine);
        fixture.engine.AdoptObject(food);
        watcher = food->GetWatcher();
        food->Eaten(eater, Z(0), SwallowRate, Z(40), Z(-8));
    }

    // The eater advances the swallow, then the world ticks.
    void Step()
    {
        food->AdvanceSwallow(*eater, Z(0), Sixtieth);
        fixture.engine.Tick(Sixtieth);
    }

    EngineFixture fixture;
    ProbeObject* eater;
    SampleCreature* food;
    // Stays readable after the engine has removed the food, when its object is null and the raw
    // food pointer must not be used.
    std::shared_ptr<Object::Watcher> watcher;
};

} // namespace

TEST(Food, SwallowEndsAtSizeExactlyZeroAndTheNextTickRemovesIt)
{
    SwallowScene scene;
    EXPECT_TRUE(scene.food->IsEaten());
    EXPECT_FALSE(scene.food->IsExposed());

    // Steps of 0.03 overshoot 1 and are clamped; smaller ones could leave a remainder
    // below the living size that ends the food first.
    int steps = 0;
    while (scene.food->GetProgress() < Z(1))
    {
        scene.food->AdvanceSwallow(*scene.eater, Z(0), Tenth);
        ++steps;
        // The tick is left out after the last step, so that the finished food can still be read
        // before a tick removes it.
        if (scene.food->GetProgress() < Z(1))
        {
            scene.fixture.engine.Tick(Tenth);
            ASSERT_NE(scene.watcher->object, nullptr) << "removed early at step " << steps;
        }
    }
    // 33 steps of 0.03 reach 0.99; the 34th would reach 1.02 and is clamped to 1.
    EXPECT_EQ(steps, 34);
    EXPECT_EQ(scene.food->GetProgress().Bits(), 0x3F800000u);
    // Comparing bits rules out a tiny remainder and a negative zero as well.
    EXPECT_EQ(scene.food->GetSize().Bits(), 0u);
    // Drawn into the mouth point, 40 ahead and 8 to the right of the eater.
    EXPECT_NEAR(std::bit_cast<float>(scene.food->GetX().Bits()), 540.0f, 0.01f);
    EXPECT_NEAR(std::bit_cast<float>(scene.food->GetY().Bits()), 492.0f, 0.01f);

    scene.fixture.engine.Tick(Tenth);
    EXPECT_EQ(scene.watcher->object, nullptr);
}

TEST(Food, SwallowSceneStateIsPinned)
{
    uint32_t hashes[2];
    for (uint32_t& hash : hashes)
    {
        SwallowScene scene;
        float before = std::hypot(560.0f - 500.0f, 530.0f - 500.0f);
        // Thirty steps are 0.5 s, which at 0.3 per second is a progress of 0.15.
        for (int i = 0; i < 30; ++i)
            scene.Step();
        ASSERT_NE(scene.watcher->object, nullptr) << "half a second is not enough to swallow it";
        EXPECT_TRUE(scene.food->IsInMouth());
        float now = std::hypot(std::bit_cast<float>(scene.food->GetX().Bits()) - 500.0f,
                               std::bit_cast<float>(scene.food->GetY().Bits()) - 500.0f);
        EXPECT_LT(now, before) << "the swallow draws the food toward the eater";
        EXPECT_STATE_HASH(scene.fixture.engine, 0x9D4AA5BC);
        hash = BoxStateHash(scene.fixture.engine);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST(Food, RelativeAngleLiesInMinusPiToPi)
{
    struct Case
    {
        zloat foodY;
        bool positive;
        bool exactlyPi;
        const char* what;
    };
    // The food lies 10 behind a mouth at the origin, so its angle is close to pi. At y = 0.001 it
    // is about pi - 0.0001; at y = -0.001 it would be pi + 0.0001 and wraps to about -pi + 0.0001.
    // The range includes pi but not -pi.
    const Case cases[] = {
        {Z(0), true, true, "straight behind the mouth stays pi"},
        {Z(1) / Z(1000), true, false, "just short of pi stays positive"},
        {Z(-1) / Z(1000), false, false, "just past pi becomes negative"},
    };
    EngineFixture fixture;
    ProbeObject& eater = fixture.Add("eater", Z(0), Z(0));
    for (const Case& c : cases)
    {
        SampleCreature food(ObjectParams(GREENAPHID, Z(-10), c.foodY, Z(1), Z(0), Z(0)), &fixture.engine);
        food.Eaten(&eater, Z(0), SwallowRate, Z(0), Z(0));
        zloat angle = food.GetRelativeAngle();
        EXPECT_EQ(Z(0) < angle, c.positive) << c.what;
        EXPECT_EQ(angle == ZloatPi, c.exactlyPi) << c.what;
        EXPECT_TRUE(Z(0) - ZloatPi < angle && angle <= ZloatPi) << c.what;
    }
}

TEST(Food, WithoutAnEaterItIsHiddenButNeverMovesOrShrinks)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto* food = new SampleCreature(ObjectParams(GREENAPHID, Z(300), Z(200), Z(1), Z(0), Z(0)), &fixture.engine);
    fixture.engine.AdoptObject(food);
    auto watcher = food->GetWatcher();
    // With no eater nobody calls AdvanceSwallow, so 100 ticks must leave progress, place and size
    // alone, although a rate was given.
    food->Eaten(nullptr, Z(0), SwallowRate, Z(40), Z(0));
    for (int i = 0; i < 100; ++i)
        fixture.engine.Tick(Sixtieth);
    ASSERT_NE(watcher->object, nullptr);
    EXPECT_TRUE(food->IsEaten());
    EXPECT_TRUE(food->IsInMouth());
    EXPECT_FALSE(food->IsExposed());
    EXPECT_EQ(food->GetSize(), Z(1));
    EXPECT_EQ(food->GetX(), Z(300));
    EXPECT_EQ(food->GetY(), Z(200));
}

TEST(Food, LetGoKeepsTheShrunkenSizeAndExposesItAgain)
{
    SwallowScene scene;
    // One second at 0.3 per second brings the swallow to about 0.3, so the food is smaller but
    // still there.
    for (int i = 0; i < 60; ++i)
        scene.Step();
    zloat shrunk = scene.food->GetSize();
    scene.food->LetGo();
    scene.fixture.engine.Tick(Sixtieth);
    // Letting go ends only the stay in the mouth; the food still counts as eaten.
    EXPECT_TRUE(scene.food->IsEaten());
    EXPECT_FALSE(scene.food->IsInMouth());
    EXPECT_TRUE(scene.food->IsExposed());
    EXPECT_EQ(scene.food->GetSize(), shrunk);
    // Mass follows the shrunken size: a size of 0.5 would give 5, the full size 10.
    EXPECT_EQ(scene.food->GetMass(), Z(100) * shrunk / Z(10));
}

} // namespace Vermora::Game::Testing
