/*
 * Follows a berry-bearing root from sprout to withering, in play and in the editor, and checks how
 * a stain answers circle queries. The root owns the timing: it creates its berry part way through
 * sprouting, and it starts to wither only when that berry is gone. Sizes are compared by their
 * bits, because the simulation has to give identical results on each run. World ticks last 0.02 s,
 * from which the tick counts below follow.
 */
#include "game/objects/props/BerryRoot.h"

#include "game/objects/props/Berry.h"
#include "game/objects/props/Stain.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat Middle = ZloatFromInt(1000);

double F(zloat value)
{
    return double(std::bit_cast<float>(value.Bits()));
}

BerryRoot& AddRoot(WormWorld& world, bool editing, int32_t black, zloat size = One)
{
    auto* root =
        new BerryRoot(ObjectParams(BERRYROOT, Middle, Middle, size, Zero, Zero), &world.engine, editing, black);
    world.engine.AdoptObject(root);
    return *root;
}

} // namespace

TEST(BerryRoot, SproutsBearsOneBerryAndWithersOnceItIsEaten)
{
    // Both passes start from a fresh world and must reach the same hash, which shows that nothing
    // carries over from one run to the next.
    for (int run = 0; run < 2; ++run)
    {
        WormWorld world;
        BerryRoot& root = AddRoot(world, false, 1);
        EXPECT_EQ(root.GetSize().Bits(), zloat::FromBits(0x38D1B717).Bits());
        int ticks = 0;
        while (!root.GetBerry() && ticks < 200)
        {
            world.Run(1);
            ++ticks;
        }
        // Sprouting advances by 0.4 a second and so takes 2.5 s; half of that is 1.25 s or 62.5
        // ticks, which makes the 63rd tick the first one past the middle.
        EXPECT_EQ(ticks, 63) << "the berry comes out past half the sprouting";
        auto* berry = static_cast<Berry*>(root.GetBerry());
        ASSERT_NE(berry, nullptr);
        EXPECT_EQ(berry->GetType(), 1);
        EXPECT_EQ(world.engine.GetSplashColor(*berry), 4);
        EXPECT_EQ(berry->GetTargetSize().Bits(), zloat::FromBits(0x3F333333).Bits());
        // Together with the 63 ticks before, this makes 188 ticks or 3.76 s, well past the end of
        // sprouting.
        world.Run(125);
        EXPECT_FALSE(root.IsGrowing());
        EXPECT_EQ(root.GetSize().Bits(), One.Bits());
        EXPECT_NEAR(F(berry->GetSize()), 0.7, 1e-6);
        world.Run(100);
        EXPECT_EQ(world.ObjectsOf(BERRY).size(), 1u) << "one berry only";
        EXPECT_STATE_HASH(world.engine, 0x5BFAD94A);

        berry->Eaten(nullptr, Zero, zloat::FromBits(0x3E99999A), Zero, Zero);
        // 990 ticks are 19.8 s, just short of the full withering time; the 20 after them bring it
        // to 20.2 s.
        world.Run(990);
        EXPECT_FALSE(world.ObjectsOf(BERRYROOT).empty()) << "withering takes 20 s";
        world.Run(20);
        EXPECT_TRUE(world.ObjectsOf(BERRYROOT).empty());
    }
}

TEST(BerryRoot, SproutingThatLandsExactlyOnFullSizeEnds)
{
    WormWorld world;
    BerryRoot& root = AddRoot(world, false, 0);
    // The root is ticked directly with one long step, so progress goes from 0 to 1 without ever
    // exceeding it. An end test that waited for a value above 1 would leave the root growing.
    root.Tick(zloat::FromBits(0x40200000)); // 0.4 x 2.5 rounds to exactly 1
    EXPECT_EQ(root.GetProgress().Bits(), One.Bits());
    EXPECT_FALSE(root.IsGrowing());
    ASSERT_NE(root.GetBerry(), nullptr);
    world.engine.RemoveObject(root.GetBerry());
    world.Run(2);
    EXPECT_LT(root.GetProgress(), One) << "the root withers once its berry is gone";
}

TEST(BerryRoot, EditorShowsThePlantCompleteAndResizesItsBerry)
{
    WormWorld world;
    BerryRoot& editing = AddRoot(world, true, 0, ZloatFromInt(2));
    Object* berry = editing.GetBerry();
    ASSERT_NE(berry, nullptr);
    // The berry is 0.7 of its root: 2 x 0.7 = 1.4 here, and 0.7 once the root is set back to 1.
    EXPECT_EQ(berry->GetSize().Bits(), (ZloatFromInt(2) * zloat::FromBits(0x3F333333)).Bits());
    editing.SetSize(One);
    EXPECT_EQ(berry->GetSize().Bits(), zloat::FromBits(0x3F333333).Bits());

    // In play, resizing the root must leave a berry that has already grown alone; only the editor
    // carries the new size over.
    BerryRoot& playing = AddRoot(world, false, 0);
    world.Run(70);
    Object* grown = playing.GetBerry();
    ASSERT_NE(grown, nullptr);
    zloat before = grown->GetSize();
    playing.SetSize(ZloatFromInt(3));
    EXPECT_EQ(grown->GetSize().Bits(), before.Bits());
    EXPECT_EQ(world.engine.GetSplashColor(*grown), 7);

    world.engine.RemoveObject(&editing);
    world.Run(1);
    EXPECT_EQ(world.ObjectsOf(BERRY).size(), 1u) << "a removed root takes its berry along";
}

TEST(Stain, IsNeverSeenByExposedQueriesAndStays)
{
    WormWorld world;
    auto* stain = new Stain(ObjectParams(STAIN, Middle, Middle, One, Zero, Zero), &world.engine, 2, true);
    world.engine.AdoptObject(stain);
    world.Run(10);
    // The last argument restricts the query to exposed objects. The same circle finds the stain
    // without it, so the empty result comes from exposure and not from position.
    EXPECT_TRUE(world.engine.QueryCircle(Middle, Middle, Zero, ZloatFromInt(50), true).empty());
    EXPECT_EQ(world.engine.QueryCircle(Middle, Middle, Zero, ZloatFromInt(50), false).size(), 1u);
    EXPECT_EQ(world.ObjectsOf(STAIN).size(), 1u);
    EXPECT_EQ(stain->GetBrightness().Bits(), zloat::FromBits(0x3E99999A).Bits());
}

} // namespace Vermora::Game::Testing
