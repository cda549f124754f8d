/*
 * Checks what a worm may eat, how its stomach takes in, digests and releases food, and how bites
 * are recorded by colour. The stomach tests place worms, food, eggs and a blob in a large world
 * and call the stomach directly, without running ticks, so positions and timing don't interfere.
 * Swallowed objects stay in the world while the stomach holds entries for them, which is why the
 * tests can go on reading a food after it was eaten. The bite record needs no world and is
 * advanced by its own Tick.
 */
#include "game/objects/worm/WormStomach.h"

#include "game/objects/creatures/Blob.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/worm/WormBiteRecord.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "tests/game/objects/WormWorld.h"
#include "tests/game/support/TestFood.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Zero;
constexpr zloat Big = zloat::FromBits(0x3ECCCCCD); // 0.4

zloat Z(int value)
{
    return ZloatFromInt(value);
}

// Passes the new object to the engine and returns it under its concrete type, so the tests can
// keep using it without ever deleting it.
template <typename T> T& Adopt(WormWorld& world, T* object)
{
    world.engine.AdoptObject(object);
    return *object;
}

TestFood& AddFood(WormWorld& world, int x, int y, zloat size = ZloatFromInt(1))
{
    return Adopt(world, new TestFood(ObjectParams(GREENAPHID, Z(x), Z(y), size, Zero, Zero), &world.engine));
}

// The eggs share y 3000 and size 0.1, small enough that the edibility cases turn on kind and
// mother and not on bulk. The kind goes into both the parameters and the constructor, and the two
// must agree.
Egg& AddEgg(WormWorld& world, ObjectKind kind, int x, Object* mother)
{
    ObjectParams params(kind, Z(x), Z(3000), zloat::FromBits(0x3DCCCCCD), Zero, Zero);
    return Adopt(world, new Egg(kind, params, &world.engine, false, mother));
}

// Puts a food into the eaten state with no eater named. Unlike WormStomach::Swallow, this adds no
// entry to a stomach.
void Swallow(Food& food)
{
    food.Eaten(nullptr, Zero, zloat::FromBits(0x3E99999A), Zero, Zero);
}

} // namespace

TEST(WormStomach, CanEatByKindColourAndEatingMode)
{
    WormWorld world(8000, 8000);
    WormHead& black = world.AddWorm("black", Z(500), Z(500), Zero, false);
    WormHead& green = world.AddWorm("green", Z(1500), Z(500), Zero, false, GREENWORMHEAD);
    WormHead& red = world.AddWorm("red", Z(2500), Z(500), Zero, false, REDWORMHEAD);
    // At size 0.4 the three eaters have room for the heads they are offered, so a refusal comes
    // from the kind, colour or mode rule.
    for (WormHead* eater : {&black, &green, &red})
        eater->SetSize(Big);
    // Mode 2 is the eating mode the cases call other colours only; the targeting mode is passed
    // back unchanged. otherRed keeps its default and stands for a red worm that eats any worms.
    red.SetModes(red.GetTargetingMode(), 2);
    WormHead& otherBlack = world.AddWorm("otherBlack", Z(500), Z(1500), Zero, false);
    WormHead& otherRed = world.AddWorm("otherRed", Z(2500), Z(1500), Zero, false, REDWORMHEAD);
    WormHead& cutRed = world.AddWorm("cutRed", Z(2500), Z(2500), Zero, false, REDWORMHEAD);
    // The reference is taken while the segment still hangs on its head, because eating the head
    // cuts it loose. The loose segment cases rest on that, hence the assertion.
    WormSegment& looseRedSegment = *cutRed.GetFirstSegment();
    Swallow(cutRed);
    ASSERT_EQ(looseRedSegment.GetHead(), nullptr);

    TestFood& food = AddFood(world, 4000, 500);
    TestFood& hidden = AddFood(world, 4000, 1000);
    Swallow(hidden);
    Egg& blackEgg = AddEgg(world, WHITEEGG, 500, &black);
    Egg& strayWhiteEgg = AddEgg(world, WHITEEGG, 1000, nullptr);
    Egg& strayRedEgg = AddEgg(world, REDEGG, 1500, nullptr);
    Egg& redsEgg = AddEgg(world, REDEGG, 2000, &red);
    Blob& blob =
        Adopt(world, new Blob(ObjectParams(BLOB, Z(5000), Z(5000), Z(1), Zero, Zero), &world.engine, false, false));

    struct Case
    {
        const char* what;
        WormHead& eater;
        const Object* object;
        bool edible;
    };
    // Pairs of cases differ in one thing. A red segment with a head is refused in mode 2 but a
    // loose one is accepted, while green refuses both heads and loose segments. For eggs both the
    // mother and the colour count: black refuses its own white egg but takes a stray one, and red
    // in mode 2 refuses a red egg even without a mother.
    const Case cases[] = {
        {"nothing", black, nullptr, false},
        {"itself", black, &black, false},
        {"its own segment", black, black.GetFirstSegment(), false},
        {"a food", black, &food, true},
        {"a food in a mouth", black, &hidden, false},
        {"a blob, however big", black, &blob, true},
        {"another black head", black, &otherBlack, true},
        {"another black segment", black, otherBlack.GetFirstSegment(), true},
        {"a red head", black, &otherRed, true},
        {"green eats no worm head", green, &otherBlack, false},
        {"green eats no loose segment", green, &looseRedSegment, false},
        {"green eats food", green, &food, true},
        {"other colours only: a red head", red, &otherRed, false},
        {"other colours only: a red segment", red, otherRed.GetFirstSegment(), false},
        {"other colours only: a loose red segment", red, &looseRedSegment, true},
        {"other colours only: a black head", red, &otherBlack, true},
        {"the egg it laid", black, &blackEgg, false},
        {"another worm's egg", red, &blackEgg, true},
        {"a stray white egg", black, &strayWhiteEgg, true},
        {"other colours only: a red egg", red, &strayRedEgg, false},
        {"other colours only: a white egg", red, &strayWhiteEgg, true},
        {"any worms: a red egg", otherRed, &strayRedEgg, true},
        {"any worms: red's own egg", otherRed, &redsEgg, true},
        {"other colours only: its own egg", red, &redsEgg, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.eater.GetStomach().CanEat(c.object), c.edible) << c.what;
}

TEST(WormStomach, AHeadCountsFifteenPercentLarger)
{
    WormWorld world(8000, 8000);
    WormHead& eater = world.AddWorm("eater", Z(500), Z(500), Zero, false);
    eater.SetSize(zloat::FromBits(0x3E99999A)); // 0.3: limit 1.28 x 0.21 = 0.2688 of its bulk
    WormHead& small = world.AddWorm("small", Z(1500), Z(500), Zero, false);
    WormHead& large = world.AddWorm("large", Z(2500), Z(500), Zero, false);
    small.SetSize(zloat::FromBits(0x3E6147AE)); // 0.22
    large.SetSize(zloat::FromBits(0x3E75C28F)); // 0.24
    // Foods with the bulk of the large head: 190 x 0.24 / 10.
    TestFood& sameBulk = AddFood(world, 3500, 500, zloat::FromBits(0x4091EB85));
    // Measured against the limit of 0.2688, the small head counts 1.15 x 0.22 = 0.253 and fits,
    // and the large one 1.15 x 0.24 = 0.276 and doesn't. The food has the large head's bulk but no
    // such factor, so it counts 0.24 and fits.
    const WormStomach& stomach = eater.GetStomach();
    EXPECT_TRUE(stomach.CanEat(&small));
    EXPECT_FALSE(stomach.CanEat(&large)) << "1.15 x its ratio is above the limit";
    EXPECT_TRUE(stomach.CanEat(&sameBulk)) << "a food of that bulk fits";
}

TEST(WormStomach, SwallowingAHeadTakesOverItsStomachAndDeathReleasesTheFreshFood)
{
    WormWorld world(8000, 8000);
    WormHead& biter = world.AddWorm("biter", Z(500), Z(500), Zero, false);
    biter.SetSize(Big);
    WormHead& victim = world.AddWorm("victim", Z(600), Z(500), Zero, false);
    TestFood& first = AddFood(world, 2000, 2000);
    TestFood& second = AddFood(world, 2100, 2000);
    // The first food is digested for a while before the second arrives, so the victim holds one
    // entry with progress and one without. The assertion makes sure that the later reset to zero
    // has something to reset.
    victim.GetStomach().Swallow(first);
    victim.GetStomach().Digest(ZloatFromInt(1));
    zloat firstProgress = first.GetProgress();
    ASSERT_LT(Zero, firstProgress);
    victim.GetStomach().Swallow(second);

    // The biter ends up with three entries: the victim's head and the two foods that move over
    // from its stomach.
    biter.GetStomach().Swallow(victim);
    EXPECT_EQ(victim.GetStomach().GetEntryCount(), 0u);
    ASSERT_EQ(biter.GetStomach().GetEntryCount(), 3u);
    EXPECT_EQ(first.GetProgress().Bits(), Zero.Bits()) << "the swallow starts again";
    EXPECT_FALSE(victim.IsNeckIntact());

    biter.GetStomach().Digest(ZloatFromInt(1));
    zloat progress = first.GetProgress();
    // This fourth entry is the only one with zero progress, so releasing up to zero takes just
    // that one and leaves three.
    biter.GetStomach().Swallow(AddFood(world, 2200, 2000));
    biter.GetStomach().ReleaseAll(Zero);
    EXPECT_EQ(biter.GetStomach().GetEntryCount(), 3u) << "only the food not yet pulled in goes";
    // Entries with progress up to and including the limit are released, so passing the first
    // food's own progress must let it go. It is then out of the mouth and exposed again, yet still
    // counts as eaten.
    biter.GetStomach().ReleaseAll(progress);
    EXPECT_LT(biter.GetStomach().GetEntryCount(), 3u) << "the limit itself is let go";
    EXPECT_FALSE(first.IsInMouth());
    EXPECT_TRUE(first.IsExposed());
    EXPECT_TRUE(first.IsEaten());
}

TEST(WormBiteRecord, RecordsNewColoursShiftingTheSlotsAndMarksThreeInARow)
{
    WormBiteRecord record;
    zloat tick = zloat::FromBits(0x3CA3D70A); // 0.02 s
    record.Add(7);
    record.Add(7);
    EXPECT_EQ(record.GetRecent()[1].colour, 0) << "the same colour within 0.6 s is one bite";
    // 31 ticks of 0.02 s make 0.62 s, just past the 0.6 s in which a repeated colour is ignored.
    for (int i = 0; i < 31; ++i)
        record.Tick(tick);
    record.Add(7);
    record.Add(9);
    // The newest bite comes first, so adding 7, 7 and 9 reads back as 9, 7, 7. The older 7 has
    // faded through the wait, while the 9 is still at full strength.
    const auto& recent = record.GetRecent();
    EXPECT_EQ(recent[0].colour, 9);
    EXPECT_EQ(recent[1].colour, 7);
    EXPECT_EQ(recent[2].colour, 7);
    EXPECT_EQ(recent[0].slot, 0) << "three bites rotate the slots once round";
    EXPECT_EQ(recent[1].slot, 1);
    EXPECT_EQ(recent[2].slot, 2);
    EXPECT_EQ(recent[0].strength.Bits(), ZloatFromInt(1).Bits());
    EXPECT_LT(recent[2].strength, ZloatFromInt(1)) << "faded for 0.62 s";
    EXPECT_EQ(record.GetSpecial().colour, 0);

    record.Add(3);
    record.Add(9);
    record.Add(3);
    EXPECT_EQ(record.GetSpecial().strength.Bits(), Zero.Bits());
    // Together with the 5 added after the loop this leaves 5, 6, 5 as the recent colours, so the
    // two 5s that follow are needed before three stand in a row.
    for (int colour : {5, 6, 5, 6})
        record.Add(colour); // different colours are recorded at once
    record.Add(5);
    for (int i = 0; i < 31; ++i)
        record.Tick(tick);
    record.Add(5);
    for (int i = 0; i < 31; ++i)
        record.Tick(tick);
    record.Add(5);
    EXPECT_EQ(record.GetSpecial().colour, 0) << "the third 5 in a row";
    for (int i = 0; i < 31; ++i)
        record.Tick(tick);
    // The special mark depends on what the record holds before the new bite. The previous 5 only
    // completed the row of three, so it takes this fourth one to set the mark, which has slot 3 to
    // itself beside the rotating slots 0 to 2.
    record.Add(5);
    EXPECT_EQ(record.GetSpecial().colour, 5) << "three strong 5s already held";
    EXPECT_EQ(record.GetSpecial().strength.Bits(), ZloatFromInt(1).Bits());
    EXPECT_EQ(record.GetSpecial().slot, 3);
}

} // namespace Vermora::Game::Testing
