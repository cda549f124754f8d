/*
 * Checks the short-lived puffs: spraying, sliding and rising vapor, and dust. Their constructors
 * take random numbers from the engine; after that, each tick moves the puff and changes its alpha
 * until the engine destroys it. A shared helper runs a puff to its end and hands the state after
 * each tick to a check, which is how the rules on speed, alpha and size are tested over a whole
 * life. Vapor goes in as an unfiled object, while dust is adopted like an ordinary one.
 */
#include "game/objects/props/Vapor.h"

#include "game/objects/props/Dust.h"
#include "game/objects/props/RisingVapor.h"
#include "game/objects/props/SlidingVapor.h"
#include "game/objects/props/SprayingVapor.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <memory>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Sixtieth = zloat::FromBits(0x3C888889); // 1/60 s

float F(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

// The same place (1200, 900) and direction of 1 radian serve all puffs, and the later drift checks
// measure from these values.
ObjectParams Record(zloat size, zloat speed)
{
    return ObjectParams(VAPOR, Z(1200), Z(900), size, Z(1), speed);
}

// Ticks until the puff is gone; checks each tick's state on the way.
int TicksToLive(EngineFixture& fixture, Vapor* puff, const std::function<void(const Vapor&)>& check)
{
    // The watcher has to be taken while the puff is alive, since it is the only way to learn that
    // the engine destroyed it. The tick on which the puff vanishes is counted but not checked, and
    // the cap of 10000 ends the loop for a puff that never dies.
    auto watcher = puff->GetWatcher();
    int ticks = 0;
    while (watcher->object && ticks < 10000)
    {
        fixture.engine.Tick(Sixtieth);
        ++ticks;
        if (watcher->object)
            check(*puff);
    }
    return ticks;
}

} // namespace

// Fixed draw counts keep the shared random sequence in step. Each case gets a new engine, so the
// draws of one puff can't hide an error in another, and the puff is freed by its own pointer
// because it is never given to the engine.
TEST(Vapor, EachPuffDrawsItsNumbersInConstruction)
{
    struct Case
    {
        std::function<Object*(GameEngine&)> make;
        int draws;
        const char* what;
    };
    const Case cases[] = {
        {[](GameEngine& e) { return new SprayingVapor(Record(Z(3), Z(1) / Z(2)), &e); }, 6, "spraying"},
        {[](GameEngine& e) { return new SlidingVapor(Record(Z(0), Z(1) / Z(2)), &e); }, 5, "sliding"},
        {[](GameEngine& e) { return new RisingVapor(Record(Z(5), Z(1) / Z(40)), &e, 8); }, 1, "rising"},
        {[](GameEngine& e) { return new Dust(Record(Z(1), Z(300)), &e); }, 1, "dust"},
    };
    for (const Case& c : cases)
    {
        EngineFixture fixture;
        std::mt19937 expected = fixture.engine.GetRandom();
        std::unique_ptr<Object> puff(c.make(fixture.engine));
        expected.discard(c.draws);
        EXPECT_EQ(expected, fixture.engine.GetRandom()) << c.what;
        EXPECT_FALSE(puff->IsExposed()) << c.what;
    }
}

TEST(Vapor, SprayingAndSlidingPuffsSlowToTheirFloorAndFadeOnlyAfterTheySwelled)
{
    struct Case
    {
        Vapor* puff;
        float floorSpeed;
        const char* what;
    };
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    const Case cases[] = {
        {new SprayingVapor(Record(Z(3), Z(1) / Z(2)), &fixture.engine), 60.0f, "spraying"},
        {new SlidingVapor(Record(Z(0), Z(1) / Z(2)), &fixture.engine), 50.0f, "sliding"},
    };
    // Both puffs were built beforehand, but each joins the engine only in its own turn, so the
    // ticks spent on the first don't age the second.
    for (const Case& c : cases)
    {
        fixture.engine.AddUnfiledObject(c.puff);
        EXPECT_EQ(c.puff->GetKind(), VAPOR) << c.what;
        zloat lastAlpha; // the first tick replaces the constructor's alpha of 1
        float lastX = F(c.puff->GetX());
        float lastY = F(c.puff->GetY());
        bool fading = false;
        int ticks = TicksToLive(fixture, c.puff,
                                [&](const Vapor& p)
                                {
                                    // The distance covered in one tick is multiplied by 60 to give
                                    // units per second. At the floor of 60 a spraying puff moves 1
                                    // unit a tick; the factor 0.999 leaves room for rounding in
                                    // the positions.
                                    float step = std::hypot(F(p.GetX()) - lastX, F(p.GetY()) - lastY) * 60.0f;
                                    EXPECT_GT(step, c.floorSpeed * 0.999f) << c.what;
                                    lastX = F(p.GetX());
                                    lastY = F(p.GetY());
                                    // The first fall in alpha sets the flag, and any later tick
                                    // without a fall is then an error. Alpha may therefore climb
                                    // or hold at the start but has to drop on each tick
                                    // afterwards.
                                    if (p.GetAlpha() < lastAlpha)
                                    {
                                        fading = true;
                                    }
                                    else
                                    {
                                        EXPECT_FALSE(fading)
                                            << c.what << ": alpha climbs only before it starts to fall";
                                    }
                                    lastAlpha = p.GetAlpha();
                                });
        EXPECT_TRUE(fading) << c.what;
        EXPECT_GT(ticks, 60) << c.what;
    }
}

TEST(Vapor, RisingPuffKeepsFullAlphaUntilItsReachIsOne)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto* puff = new RisingVapor(Record(Z(5), Z(1) / Z(40)), &fixture.engine, 8);
    fixture.engine.AddUnfiledObject(puff);
    int ticks = TicksToLive(fixture, puff,
                            [](const Vapor& p)
                            {
                                if (p.GetReach() < Z(1))
                                {
                                    EXPECT_EQ(p.GetAlpha(), Z(1));
                                }
                            });
    // 400 ticks of 1/60 s are 6.67 s, the sum of the two phases.
    EXPECT_NEAR(ticks, 400, 2) << "3.3 s of rising, then 3.3 s of fading";

    auto* small = new RisingVapor(Record(Z(1) / Z(20), Z(0)), &fixture.engine, 5);
    fixture.engine.AddUnfiledObject(small);
    EXPECT_EQ(small->GetSize(), Z(1) / Z(20)) << "a record below 0.08 starts at its record size";
    fixture.engine.Tick(Sixtieth);
    EXPECT_EQ(small->GetSize(), Z(1) / Z(20));
}

TEST(Vapor, DustStopsAndDiesWhenItsAlphaRunsOut)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    auto* dust = new Dust(Record(Z(2), Z(300)), &fixture.engine);
    fixture.engine.AdoptObject(dust);
    EXPECT_EQ(dust->GetKind(), DUST);
    int ticks = TicksToLive(fixture, dust, [](const Vapor& p) { EXPECT_LE(p.GetSize(), Z(2)); });
    // From 1, alpha reaches 0 after 1 / 1.5 = 0.667 s, which is 40 ticks.
    EXPECT_NEAR(ticks, 40, 1) << "alpha falls by 1.5 per second";
}

TEST(Vapor, PuffSceneStateIsPinned)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    std::vector<Vapor*> puffs = {new SprayingVapor(Record(Z(3), Z(1) / Z(2)), &fixture.engine),
                                 new SlidingVapor(Record(Z(0), Z(1) / Z(2)), &fixture.engine),
                                 new RisingVapor(Record(Z(5), Z(1) / Z(40)), &fixture.engine, 8)};
    std::vector<std::shared_ptr<Object::Watcher>> watchers;
    for (Vapor* puff : puffs)
    {
        watchers.push_back(puff->GetWatcher());
        fixture.engine.AddUnfiledObject(puff);
    }
    // Dust lives for about 40 ticks, so it is still there after the 30 below and counts toward the
    // hash.
    fixture.engine.AdoptObject(new Dust(Record(Z(1), Z(300)), &fixture.engine));
    for (int i = 0; i < 30; ++i)
        fixture.engine.Tick(Sixtieth);
    for (size_t i = 0; i < puffs.size(); ++i)
    {
        ASSERT_NE(watchers[i]->object, nullptr) << "puff " << i << " lives past half a second";
        EXPECT_GT(F(puffs[i]->GetAlpha()), 0.0f) << "puff " << i;
        float dx = F(puffs[i]->GetX()) - 1200.0f;
        float dy = F(puffs[i]->GetY()) - 900.0f;
        EXPECT_GT(std::hypot(dx, dy), 1.0f) << "puff " << i << " drifted";
        // The first two puffs are the spraying and sliding ones. The rising puff is left out
        // because it keeps its full alpha for the first 3.3 s.
        if (i < 2)
        {
            EXPECT_NEAR(std::atan2(dy, dx), 1.0f, 0.01f) << "puff " << i << " travels along its direction";
            EXPECT_LT(F(puffs[i]->GetAlpha()), 1.0f) << "puff " << i << " fades";
        }
    }
    EXPECT_STATE_HASH(fixture.engine, 0x7BF04317);
}

} // namespace Vermora::Game::Testing
