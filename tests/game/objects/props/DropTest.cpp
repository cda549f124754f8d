/*
 * Throws a single drop and follows it through flight to the splash it leaves. Four ticks of a
 * quarter flight each cover the whole arc, so the checks sit at exactly a half, three quarters and
 * the end. The drop is destroyed on the last tick; from then on only its watcher may be used.
 */
#include "game/objects/props/Drop.h"

#include "game/objects/props/Puddle.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace Vermora::Game::Testing
{

TEST(Drop, FliesAnArcAndLandsAsASplashPuddle)
{
    EngineFixture fixture;
    fixture.script->mapWithoutPlayer = true;
    fixture.engine.SpawnDrop(Z(500), Z(500), Z(1) / Z(4), Z(0), 4);
    Layer& layer = fixture.engine.GetBox()->front;
    ASSERT_EQ(layer.objects.size(), 1u);
    auto* drop = static_cast<Drop*>(layer.objects[0]);
    auto watcher = drop->GetWatcher();
    EXPECT_FALSE(drop->IsExposed());

    zloat tenth = zloat::FromBits(0x3DCCCCCD); // 2.5 x 0.1 is exactly a quarter of the flight
    fixture.engine.Tick(tenth);
    fixture.engine.Tick(tenth);
    EXPECT_EQ(drop->GetElevation(), Z(30)) << "top of the arc halfway";
    fixture.engine.Tick(tenth);
    float landingX = std::bit_cast<float>(drop->GetX().Bits());
    // The path across the ground slows toward its end: at three quarters of the flight it has
    // covered 1 - 0.25 x 0.25 = 0.9375 of 80 units, which gives x = 575.
    EXPECT_NEAR(landingX, 500.0f + 80.0f * 0.9375f, 0.05f);
    fixture.engine.Tick(tenth);
    EXPECT_EQ(watcher->object, nullptr);

    ASSERT_FALSE(layer.objects.empty());
    EXPECT_TRUE(
        std::all_of(layer.objects.begin(), layer.objects.end(), [](Object* o) { return o->GetKind() == PUDDLE; }));
    auto* splash = static_cast<Puddle*>(layer.objects[0]);
    EXPECT_TRUE(splash->IsSplash());
    EXPECT_EQ(splash->GetColour(), 4);
    // The position read after the third tick has to match bit for bit, so the final tick turns the
    // drop into a splash without moving it further.
    EXPECT_EQ(std::bit_cast<float>(splash->GetX().Bits()), landingX) << "where the drop came down";
}

} // namespace Vermora::Game::Testing
