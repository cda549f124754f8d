/*
 * Trees come in six types, made by CreateTree, and each puts an anchor into the engine at a
 * distance set by its type and size. Types 3 to 5 are live trees whose branches swing when
 * touched. The tests cover the type table, the swing from start to rest, and the removal of the
 * anchor with its tree.
 */
#include "game/objects/devices/Tree.h"

#include "game/objects/devices/LiveTree.h"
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

float F(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

// Returns the first anchor in the front list, or null if there is none, so it suits fixtures that
// hold a single tree.
Object* FindAnchor(EngineFixture& fixture)
{
    for (Object* object : fixture.engine.GetBox()->front.objects)
        if (object->GetKind() == ANCHOR)
            return object;
    return nullptr;
}

} // namespace

TEST(Tree, EachTypeBuildsItsClassWithItsAnchor)
{
    struct Case
    {
        int32_t type;
        int32_t displayBaseSize;
        int32_t anchorDistance;
    };
    const Case cases[] = {{0, 710, 250}, {1, 700, 400}, {2, 660, 300}, {3, 870, 250}, {4, 860, 500}, {5, 780, 380}};
    for (const Case& c : cases)
    {
        EngineFixture fixture;
        zloat size = zloat::FromBits(0x3FA66666); // 1.3, the largest tree
        // The test owns this tree and never adopts it. The pointer is declared after the fixture,
        // so the tree is destroyed while the engine still exists.
        std::unique_ptr<Tree> tree(
            CreateTree(c.type, ObjectParams(TREE, Z(1000), Z(800), size, Z(0), Z(0)), &fixture.engine, true));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->GetType(), c.type);
        EXPECT_EQ(dynamic_cast<LiveTree*>(tree.get()) != nullptr, c.type >= 3);
        EXPECT_EQ(tree->GetDisplayBaseSize(), Z(c.displayBaseSize));
        EXPECT_TRUE(tree->HasFlag(FlagStand));
        EXPECT_EQ(tree->GetReach(), Z(150));
        Object* anchor = FindAnchor(fixture);
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->GetSize(), size);
        // Type 0 gives 250 x 1.3 = 325. At 135 degrees that is about 230 left and 230 down, so the
        // anchor is near (770, 1030).
        float distance = c.anchorDistance * 1.3f;
        EXPECT_NEAR(F(anchor->GetX()), 1000.0f - distance * std::sqrt(0.5f), 0.5f) << "at 135 degrees";
        EXPECT_NEAR(F(anchor->GetY()), 800.0f + distance * std::sqrt(0.5f), 0.5f);
        // Trees ignore direction changes and stay at 0.
        tree->SetDirection(Z(2));
        EXPECT_EQ(tree->GetDirection(), Z(0));
    }
    EngineFixture fixture;
    // Type 6 is just past the last valid one and gives null, not an exception.
    EXPECT_EQ(CreateTree(6, ObjectParams(TREE, Z(0), Z(0), Z(1), Z(0), Z(0)), &fixture.engine, false), nullptr);
}

TEST(LiveTree, ATouchSwingsEveryBranchAtRestAndOnlyResetsTheStrengthOfRunningOnes)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto* tree = new LiveTree2(ObjectParams(TREE, Z(1000), Z(800), Z(1), Z(0), Z(0)), &fixture.engine, false);
    fixture.engine.AdoptObject(tree);
    ProbeObject& worm = fixture.Add("worm", Z(900), Z(800));

    std::mt19937 expected = fixture.engine.GetRandom();
    tree->Touch(worm, Z(1));
    // Each resting branch takes one random draw for its period.
    expected.discard(LiveTree::BranchCount);
    EXPECT_EQ(expected, fixture.engine.GetRandom());
    for (int i = 0; i < 5; ++i)
        fixture.engine.Tick(Z(1) / Z(10));
    // After half a second every branch must have left its rest value of 0.
    for (size_t branch = 0; branch < LiveTree::BranchCount; ++branch)
        EXPECT_LT(Z(0), tree->GetBranchValue(branch)) << branch;

    zloat before = tree->GetBranchValue(0);
    tree->Touch(worm, Z(1) / Z(2));
    // The generator also has to be untouched by the five ticks, since the expected state was
    // advanced only for the first touch.
    EXPECT_EQ(expected, fixture.engine.GetRandom()) << "every branch still swings: no new periods";
    // A touch of 0.5 scales the current value at once and leaves the phase of the swing alone.
    EXPECT_EQ(tree->GetBranchValue(0), before * (Z(1) / Z(2)));

    // Periods of a touch of 1 are Jitter(2, 0.8): at most 3.6 s.
    for (int i = 0; i < 40; ++i)
        fixture.engine.Tick(Z(1) / Z(10));
    for (size_t branch = 0; branch < LiveTree::BranchCount; ++branch)
        EXPECT_EQ(tree->GetBranchValue(branch), Z(0)) << branch;
    EXPECT_STATE_HASH(fixture.engine, 0x3AB28920);
}

TEST(Tree, RemovingATreeRemovesItsAnchor)
{
    EngineFixture fixture;
    auto* tree = new DryTree3(ObjectParams(TREE, Z(1000), Z(800), Z(1), Z(0), Z(0)), &fixture.engine, false);
    fixture.engine.AdoptObject(tree);
    // The watcher is taken while the anchor still exists. After the removal the anchor pointer
    // must not be used, but the watcher's object field can be read and is null.
    auto anchor = FindAnchor(fixture)->GetWatcher();
    fixture.engine.RemoveObject(tree);
    fixture.engine.Tick(Z(1) / Z(10));
    EXPECT_EQ(anchor->object, nullptr);
    EXPECT_TRUE(fixture.engine.GetBox()->front.objects.empty());
}

} // namespace Vermora::Game::Testing
