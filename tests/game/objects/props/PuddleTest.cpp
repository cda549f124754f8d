/*
 * Checks the life of puddles: how many random numbers one takes, how a creature linked to it keeps
 * it wet, and how drying differs from the fading of a splash. Linked and loose puddles shrink as
 * they dry, while a splash keeps its size and disappears by fading. The tests hold a watcher for
 * each puddle they follow to its end, because the engine destroys the puddle and the raw pointer
 * is then no longer valid.
 */
#include "game/objects/props/Puddle.h"

#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vermora::Game::Testing
{

namespace
{

constexpr zloat Tenth = zloat::FromBits(0x3DCCCCCD); // 0.1 s

Puddle* AddPuddle(EngineFixture& fixture, Object* link, bool splash)
{
    auto* puddle =
        new Puddle(ObjectParams(PUDDLE, Z(800), Z(600), Z(1), Z(0), Z(0)), &fixture.engine, 3, link, nullptr, splash);
    fixture.engine.AdoptObject(puddle);
    return puddle;
}

} // namespace

// The engine's generator is shared, so one draw more or less in the constructor would shift each
// random result after it. The copy is taken first, moved on by four and compared with the real
// one, for both kinds of puddle.
TEST(Puddle, ConstructionDrawsFourNumbers)
{
    EngineFixture fixture;
    for (bool splash : {false, true})
    {
        std::mt19937 expected = fixture.engine.GetRandom();
        Puddle puddle(ObjectParams(PUDDLE, Z(800), Z(600), Z(1), Z(0), Z(0)), &fixture.engine, 5, nullptr, nullptr,
                      splash);
        expected.discard(4);
        EXPECT_EQ(expected, fixture.engine.GetRandom());
        EXPECT_FALSE(puddle.IsExposed());
        EXPECT_LT(puddle.GetVariant(), 8);
    }
}

TEST(Puddle, LinkedPuddleStaysWetUntilItsCreatureIsGoneThenDries)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    ProbeObject& creature = fixture.Add("creature", Z(800), Z(600));
    Puddle* puddle = AddPuddle(fixture, &creature, false);
    auto watcher = puddle->GetWatcher();

    // 30 s is far longer than the 12.5 s of drying, so a puddle that ignored its creature would be
    // gone by now.
    for (int i = 0; i < 300; ++i)
        fixture.engine.Tick(Tenth);
    zloat full = puddle->GetSize();
    EXPECT_LT(Z(1), full) << "grown to about 1.3 x the record size";
    EXPECT_EQ(puddle->GetWet().Bits(), zloat::FromBits(0x3ECCCCCD).Bits()) << "wet stops at 0.4";

    fixture.engine.RemoveObject(&creature);
    int ticks = 0;
    zloat last = full;
    while (watcher->object && ticks < 1000)
    {
        fixture.engine.Tick(Tenth);
        ++ticks;
        // The tick above may have destroyed the puddle, so the watcher is asked again before the
        // pointer is used.
        if (watcher->object)
        {
            EXPECT_LE(puddle->GetSize(), last);
            last = puddle->GetSize();
        }
    }
    // 12.5 s are 125 ticks of 0.1 s; one more is allowed for before the puddle is gone.
    EXPECT_NEAR(ticks, 126, 2) << "dries over 12.5 s once the creature is gone";
}

TEST(Puddle, SplashKeepsItsSizeAndFadesOut)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    Puddle* splash = AddPuddle(fixture, nullptr, true);
    auto watcher = splash->GetWatcher();
    // Growth lasts a third of a second, about 3.3 ticks, so after four the size is final and can
    // serve as the reference for the fading phase.
    for (int i = 0; i < 4; ++i)
        fixture.engine.Tick(Tenth);
    zloat grown = splash->GetSize();
    int ticks = 4;
    while (watcher->object && ticks < 1000)
    {
        EXPECT_EQ(splash->GetSize(), grown);
        fixture.engine.Tick(Tenth);
        ++ticks;
    }
    EXPECT_NEAR(ticks, 129, 2) << "a third of a second of growth, then 12.5 s of fading";
}

TEST(Puddle, PuddleSceneStateIsPinned)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    ProbeObject& creature = fixture.Add("creature", Z(800), Z(600));
    Puddle* linked = AddPuddle(fixture, &creature, false);
    Puddle* splash = AddPuddle(fixture, nullptr, true);
    Puddle* loose = AddPuddle(fixture, nullptr, false);
    std::vector<std::shared_ptr<Object::Watcher>> watchers = {linked->GetWatcher(), splash->GetWatcher(),
                                                              loose->GetWatcher()};
    // All three puddles have to be alive when the sizes are compared and the hash is taken; 50
    // ticks are 5 s, well inside the drying time.
    for (int i = 0; i < 50; ++i)
        fixture.engine.Tick(Tenth);
    for (const auto& watcher : watchers)
        ASSERT_NE(watcher->object, nullptr) << "five seconds is within every puddle's life";
    EXPECT_LT(loose->GetSize(), linked->GetSize()) << "a puddle under a living creature does not dry";
    EXPECT_LT(Z(1), linked->GetSize()) << "grown past the record size";
    EXPECT_TRUE(splash->IsSplash());
    EXPECT_STATE_HASH(fixture.engine, 0xFC2E86CE);
}

} // namespace Vermora::Game::Testing
