/*
 * Checks which objects GetCountOf counts for a kind and a filter string. One world is filled with
 * worms, eggs, bugs and blobs, some of them dead, cracked or eaten, and the table of cases is then
 * asked against that same world. A new object in the setup can therefore change the expected count
 * of several rows.
 */
#include "game/CountRules.h"

#include "game/objects/worm/Egg.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/ProbeObject.h"
#include "tests/game/support/TestFood.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);

// The default size is about 0.26, small enough for an egg to stay whole through the test's single
// tick.
Egg& AddEgg(WormWorld& world, ObjectKind kind, zloat x, zloat size = zloat::FromBits(0x3E851EB8))
{
    ObjectParams params(kind, x, ZloatFromInt(3000), size, Zero, Zero);
    auto* egg = new Egg(kind, params, &world.engine, false, nullptr);
    world.engine.AdoptObject(egg);
    return *egg;
}

// Takes the size as raw float bits so that it can sit right beside a limit. The bugs share one
// spot, which does no harm as no tick follows.
ProbeObject& AddBug(WormWorld& world, ObjectKind kind, uint32_t sizeBits)
{
    ObjectParams params(kind, ZloatFromInt(3500), ZloatFromInt(3500), zloat::FromBits(sizeBits), Zero, Zero);
    auto* bug = new ProbeObject(params, &world.engine, nullptr);
    world.engine.AdoptObject(bug);
    return *bug;
}

struct CountCase
{
    ObjectKind kind;
    const char* filter;
    int32_t count;
    const char* what;
};

// BigOnly compares size with a limit per kind: 0.49 x 0.7 = 0.343 lets the green bug of 0.34375 in
// and keeps 0.25 out, while 0.721 x 0.7 = 0.5047 keeps the red one of 0.5 out.
const CountCase CountCases[] = {
    {BLACKWORMHEAD, "", 1, "the worm whose neck was eaten is dead"},
    {GREENWORMHEAD, "", 1, "the filter does not matter for worms"},
    {REDEGG, "", 1, "the cracked red egg is gone"},
    {REDEGG, "Red", 1, "its colour"},
    {REDEGG, "Green", 0, "another colour"},
    {GREENEGG, "Green", 1, ""},
    {WHITEEGG, "White", 2, ""},
    {WHITEEGG, "white", 0, "colours are exact"},
    {GREENBUG, "", 2, "small and big"},
    {GREENBUG, "BigOnly", 1, "above 0.49 x 0.7"},
    {GREENBUG, "Big", 0, "another filter counts none"},
    {REDBUG, "BigOnly", 0, "0.5 is below 0.721 x 0.7"},
    {REDBUG, "", 1, ""},
    {BLOB, "", 1, "the blob in a mouth is not counted"},
    {FLY, "anything", 1, "other kinds always count"},
};

} // namespace

TEST(CountRules, GetCountOf)
{
    WormWorld world;
    world.AddWorm("alive", ZloatFromInt(500), ZloatFromInt(500), Zero, false);
    WormHead& dead = world.AddWorm("dead", ZloatFromInt(1500), ZloatFromInt(500), Zero, false);
    dead.Eaten(nullptr, Zero, One, Zero, Zero);
    world.AddWorm("green", ZloatFromInt(2500), ZloatFromInt(500), Zero, false, GREENWORMHEAD);

    AddEgg(world, REDEGG, ZloatFromInt(500));
    Egg& cracked = AddEgg(world, REDEGG, ZloatFromInt(1000), One);
    world.engine.Tick(WormWorld::Step);
    // Without this, a wrong red egg count could come from an egg that never cracked rather than
    // from the counting.
    ASSERT_TRUE(cracked.IsCracked());
    AddEgg(world, GREENEGG, ZloatFromInt(1500));
    AddEgg(world, WHITEEGG, ZloatFromInt(2000));
    AddEgg(world, WHITEEGG, ZloatFromInt(2500));

    AddBug(world, GREENBUG, 0x3E800000); // 0.25
    AddBug(world, GREENBUG, 0x3EB00000); // 0.34375, above 0.343
    AddBug(world, REDBUG, 0x3F000000);   // 0.5
    AddBug(world, FLY, 0x3F000000);
    ObjectParams blobParams(BLOB, ZloatFromInt(3600), ZloatFromInt(3600), One, Zero, Zero);
    for (int i = 0; i < 2; ++i)
    {
        auto* blob = new TestFood(blobParams, &world.engine);
        world.engine.AdoptObject(blob);
        // No tick follows, so the eaten blob hasn't been through another update when the counts
        // are taken.
        if (i == 0)
            blob->Eaten(nullptr, Zero, One, Zero, Zero);
    }

    for (const CountCase& c : CountCases)
        EXPECT_EQ(world.engine.GetCountOf(c.kind, c.filter), c.count) << ObjectKindName(c.kind) << " " << c.what;
}

} // namespace Vermora::Game::Testing
