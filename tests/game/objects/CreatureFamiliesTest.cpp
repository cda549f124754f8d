/*
 * Plays short scenes with blobs, bugs and larvae and checks how they eat, are eaten and divide.
 * The tests place creatures in an EngineFixture, advance it by ticks where time matters, and then
 * look at logged viewer events, creature state or watchers. A watcher's object becomes null once
 * its creature is gone, so it can still be asked when a raw pointer may be stale. State hashes
 * depend on the run up to that point, so ticks or objects added before one can change its value.
 */
#include "game/objects/creatures/Aphid.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/creatures/BugBody.h"
#include "game/objects/creatures/BugHead.h"
#include "game/objects/creatures/FireBug.h"
#include "game/objects/creatures/FireBugBody.h"
#include "game/objects/creatures/GreenBug.h"
#include "game/objects/creatures/LarvaHead.h"
#include "tests/game/objects/CreatureScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Blob, EngulfsFoodThenDividesIntoOffspring)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    MakeCreature<Blob>(fixture, BLOB, Z(1000), Z(900), Z(1), "blob");
    auto& aphid = MakeCreature<Aphid>(fixture, GREENAPHID, Z(1010), Z(900), Bits(0x3DA3D70A), "aphid");
    TickScene(fixture, 90);
    EXPECT_EQ(CountLines(fixture.log, "viewer rise blob blob"), 1);
    EXPECT_EQ(CountLines(fixture.log, "viewer drop blob blob"), 1);
    EXPECT_TRUE(aphid.IsEaten());
    EXPECT_EQ(CountLines(fixture.log, "viewer eaten aphid blob"), 1);
    // The longer run comes after the meal is checked. Offspring are checked with a lower bound, so
    // dividing more than once is fine.
    TickScene(fixture, 60 * 4);
    EXPECT_GE(CountLines(fixture.log, "viewer start_reproduction blob blob"), 1);
    EXPECT_GE(fixture.engine.GetCountOf(BLOB, ""), 2);
    EXPECT_STATE_HASH(fixture.engine, 0xC6DC1690);
}

TEST(Blob, DropBeginsAsTheRiseEndsAndTheSquashRelaxesDuringARise)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    // Too small to divide, which would hold back the second rise.
    auto& blob = MakeCreature<Blob>(fixture, BLOB, Z(1000), Z(900), Bits(0x3F000000), "blob");
    MakeCreature<Aphid>(fixture, GREENAPHID, Z(1005), Z(900), Bits(0x3D23D70A), "first");
    int ticks = 0;
    // Ticking one at a time stops right in the tick that logs the drop, which the lift check below
    // needs. The limit keeps a blob that never drops from hanging the test.
    while (CountLines(fixture.log, "viewer drop blob blob") == 0 && ++ticks < 120)
        TickScene(fixture, 1);
    ASSERT_LT(ticks, 120) << "the blob rose over the aphid";
    EXPECT_LT(blob.GetLiftShape(), Z(1)) << "the drop runs in the tick the rise ends";
    while (blob.GetLiftShape() != Z(0) && ++ticks < 240)
        TickScene(fixture, 1);
    ASSERT_GT(blob.GetSquash(), Z(0)) << "the drop squashed the blob";
    // The second aphid is put right at the blob so that it rises again while the squash from the
    // first drop has not yet worn off.
    MakeCreature<Aphid>(fixture, GREENAPHID, blob.GetX(), blob.GetY(), Bits(0x3D23D70A), "second");
    TickScene(fixture, 2);
    ASSERT_TRUE(blob.IsRising());
    zloat squash = blob.GetSquash();
    TickScene(fixture, 1);
    EXPECT_LT(blob.GetSquash(), squash) << "the squash relaxes while the blob rises";
}

TEST(Blob, TearsOneDropPerCooldownAndLetsGoWhenEaten)
{
    EngineFixture fixture;
    auto& blob = MakeCreature<Blob>(fixture, BLOB, Z(1000), Z(900), Bits(0x3F000000), "blob");
    auto& biter = MakeCreature<Aphid>(fixture, GREENAPHID, Z(1100), Z(900), Bits(0x3E99999A), "biter");
    EXPECT_NE(blob.TearDrop(biter), nullptr);
    // No tick runs between the two calls, so the timer started by the first cannot have run down.
    EXPECT_EQ(blob.TearDrop(biter), nullptr) << "the tear timer still runs";
    ProbeObject& eater = fixture.Add("eater", Z(900), Z(900));
    blob.Eaten(&eater, Z(0), Bits(0x3E99999A), Z(0), Z(0));
    EXPECT_EQ(blob.GetEngulfedCount(), 0u);
}

TEST(Blob, NoOffspringWithEightBlobs)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    // The blobs stand 250 apart, from x = 200 to 1950, and start at the size of the blob that
    // divides in the first test.
    for (int i = 0; i < 8; ++i)
        MakeCreature<Blob>(fixture, BLOB, Z(200 + 250 * i), Z(1500), Z(1), "blob" + std::to_string(i));
    TickScene(fixture, 120);
    EXPECT_EQ(fixture.engine.GetCountOf(BLOB, ""), 8);
}

TEST(Bug, FireBugBurnsAndItsLightLeavesWithTheEatenBody)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& bug = MakeCreature<FireBug>(fixture, FIREBUG, Z(1000), Z(900), Bits(0x3F000000), "firebug");
    auto* body = static_cast<FireBugBody*>(bug.GetBody());
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetLight(), nullptr);
    bug.SetPendingInput(4, true);
    TickScene(fixture, 120);
    EXPECT_TRUE(body->IsLit());
    EXPECT_GT(body->GetLight()->GetBrightness(), Z(0));
    EXPECT_STATE_HASH(fixture.engine, 0x0791550A);

    // Both watchers are taken before the bite, while the light and the body still exist.
    auto light = body->GetLight()->GetWatcher();
    auto bodyWatcher = body->GetWatcher();
    ProbeObject& eater = fixture.Add("eater", Z(900), Z(900));
    body->Eaten(&eater, Z(0), Z(2), Z(0), Z(0));
    EXPECT_EQ(CountLines(fixture.log, "viewer eaten firebug eater"), 1);
    for (int i = 0; i < 60 && light->object; ++i)
    {
        // The watcher is asked first, so body is not touched once it is gone. Each pass hands over
        // 1/60, and sixty passes add up to 1.
        if (bodyWatcher->object && body->IsInMouth())
            body->AdvanceSwallow(eater, Z(0), Z(1) / Z(60));
        TickScene(fixture, 1);
    }
    EXPECT_EQ(light->object, nullptr) << "no light stays behind the eaten body";
}

TEST(Bug, FallsApartWhenItsHeadIsEaten)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& bug = MakeCreature<GreenBug>(fixture, GREENBUG, Z(1000), Z(900), Bits(0x3E99999A), "bug");
    auto bugWatcher = bug.GetWatcher();
    BugHead* head = bug.GetHead();
    auto bodyWatcher = bug.GetBody()->GetWatcher();
    TickScene(fixture, 30);
    ProbeObject& eater = fixture.Add("eater", Z(900), Z(900));
    head->Eaten(&eater, Z(0), Bits(0x3E99999A), Z(0), Z(0));
    // The event carries the bug's name although Eaten was called on its head.
    EXPECT_EQ(CountLines(fixture.log, "viewer eaten bug eater"), 1);
    TickScene(fixture, 1);
    EXPECT_EQ(bugWatcher->object, nullptr);
    ASSERT_NE(bodyWatcher->object, nullptr) << "the body stays as food";
    TickScene(fixture, 60);
    EXPECT_STATE_HASH(fixture.engine, 0xE0FF645E);
}

TEST(Bug, EatenWholeLeavesItsPartsAsFood)
{
    EngineFixture fixture;
    auto& bug = MakeCreature<GreenBug>(fixture, GREENBUG, Z(1000), Z(900), Bits(0x3E99999A), "bug");
    auto watched = bug.GetWatcher();
    auto head = bug.GetHead()->GetWatcher();
    auto body = bug.GetBody()->GetWatcher();
    // The size is noted before the bite, to compare with the head after it has been without its
    // bug for 600 ticks.
    zloat headSize = head->object->GetSize();
    ProbeObject& eater = fixture.Add("eater", Z(900), Z(900));
    bug.Eaten(&eater, Z(0), Bits(0x3E99999A), Z(0), Z(0));
    TickScene(fixture, 2);
    EXPECT_EQ(watched->object, nullptr) << "the bug vanishes";
    ASSERT_NE(head->object, nullptr) << "its head stays as food";
    ASSERT_NE(body->object, nullptr) << "its body stays as food";
    TickScene(fixture, 600);
    ASSERT_NE(head->object, nullptr);
    EXPECT_LT(head->object->GetSize(), headSize) << "the green head shrinks once its bug is gone";
}

TEST(Larva, CrawlsAndHandsTheLeadToItsRearWhenBlocked)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto& larva = MakeCreature<LarvaHead>(fixture, LARVAHEAD, Z(1000), Z(900), Bits(0x3E4CCCCD), "larva");
    // The path starts at the head and leads towards smaller x. The body is laid out on that side,
    // so the rear must end up left of the head.
    larva.SetPath({{Z(1000), Z(900)}, {Z(900), Z(900)}, {Z(800), Z(900)}});
    larva.SetPosition(Z(1000), Z(900));
    LarvaPart* rear = larva.GetPart(6);
    ASSERT_NE(rear, nullptr);
    EXPECT_LT(rear->GetX(), Z(1000)) << "the body is laid out behind the front head";
    TickScene(fixture, 120);
    // The wall stands 10 to the right of the front head, on the side away from its body, and so
    // blocks its way forward.
    fixture.Add("wall", larva.GetX() + Z(10), larva.GetY(), Z(20));
    TickScene(fixture, 10);
    EXPECT_FALSE(larva.IsLeading());
    // The cast is not checked at run time; it relies on part 6 being the head at the other end.
    EXPECT_TRUE(static_cast<LarvaHead*>(rear)->IsLeading());
    EXPECT_STATE_HASH(fixture.engine, 0xCA518FFF);
}

TEST(Larva, EatenFrontHeadDiesAndTheRearFollows)
{
    EngineFixture fixture;
    auto& larva = MakeCreature<LarvaHead>(fixture, LARVAHEAD, Z(1000), Z(900), Bits(0x3E4CCCCD), "larva");
    auto* rear = static_cast<LarvaHead*>(larva.GetPart(6));
    ProbeObject& eater = fixture.Add("eater", Z(900), Z(900));
    larva.Eaten(&eater, Z(0), Bits(0x3E99999A), Z(0), Z(0));
    EXPECT_EQ(CountLines(fixture.log, "viewer death larva eater"), 1);
    // One tick after the front head's death the rear must have stopped being active.
    TickScene(fixture, 1);
    EXPECT_FALSE(rear->IsActive());
}

} // namespace Vermora::Game::Testing
