/*
 * A ramp lamp lights up while a worm part or a player-driven object is near and fades after it has
 * gone. The tests place or move a probe object with chosen flags and watch the lamp's level, its
 * light and its off state. Brightness is the square of the level, and the lamp counts as off only
 * when the fade has finished.
 */
#include "game/objects/devices/RampLamp.h"

#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(RampLamp, LightsForWormsAndPlayersOnly)
{
    struct Case
    {
        uint32_t flags;
        bool lights;
    };
    // The creature flag alone does not light the lamp; with the player flag added it does.
    const Case cases[] = {{FlagCreature | FlagWalker, false},
                          {FlagWormPart | FlagWormSegment, true},
                          {FlagPlayerDriven | FlagCreature, true}};
    for (const Case& c : cases)
    {
        DeviceScene scene;
        // The kind and size passed in are replaced: the lamp reports RAMPLAMP and size 0.7, and
        // its light is 1.2 times that, 0.84.
        ObjectParams params(NOTHING, Z(500), Z(500), Z(1), Z(0), Z(0));
        auto* lamp = new RampLamp(params, &scene.engine);
        scene.engine.AdoptObject(lamp);
        EXPECT_EQ(lamp->GetKind(), RAMPLAMP);
        EXPECT_EQ(lamp->GetSize(), Bits(0x3F333333));
        ASSERT_NE(lamp->GetLight(), nullptr);
        EXPECT_EQ(lamp->GetLight()->GetSize(), Bits(0x3F333333) * Bits(0x3F99999A));
        ProbeObject& visitor = scene.Add("visitor", Z(700), Z(500));
        visitor.AddFlags(c.flags);
        scene.Run(90);
        EXPECT_EQ(lamp->IsOff(), !c.lights) << c.flags;
        EXPECT_EQ(lamp->GetLight()->GetBrightness(), c.lights ? Z(1) : Z(0)) << c.flags;
        // The probe goes from 200 to 1000 units away. Place sets the position directly, so the
        // engine is then told to refile the probe.
        visitor.Place(Z(1500), Z(500));
        scene.engine.Refile(visitor);
        scene.Run(60);
        if (c.lights)
        {
            EXPECT_FALSE(lamp->IsOff()) << "off only once fully dark";
            EXPECT_EQ(lamp->GetLight()->GetBrightness(), lamp->GetLevel() * lamp->GetLevel());
            // One second of fading takes the level from 1 to 0.6, so the brightness is 0.36 at
            // this point.
            EXPECT_NEAR(AsFloat(lamp->GetLevel()), 0.6f, 0.001f);
        }
        // A full fade at 0.4 a second takes 2.5 s; with the second already run this makes 3 s.
        scene.Run(120);
        EXPECT_TRUE(lamp->IsOff());
        scene.engine.RemoveObject(lamp);
        scene.Run(1);
        EXPECT_TRUE(scene.Front(LIGHT).empty()) << "the light leaves with its lamp";
    }
}

TEST(RampLamp, SceneStateIsPinned)
{
    DeviceScene scene;
    auto* lamp = new RampLamp(ObjectParams(RAMPLAMP, Z(500), Z(500), Z(1), Z(0), Z(0)), &scene.engine);
    scene.engine.AdoptObject(lamp);
    // The worm starts 400 units left of the lamp and moves right at 120, so ten seconds cover both
    // the approach and the departure.
    ProbeObject& worm = scene.Add("worm", Z(100), Z(500));
    worm.AddFlags(FlagWormPart);
    worm.velocityX = Z(120);
    zloat brightest;
    for (int tick = 0; tick < 600; ++tick)
    {
        scene.Run(1);
        if (brightest < lamp->GetLight()->GetBrightness())
            brightest = lamp->GetLight()->GetBrightness();
    }
    EXPECT_EQ(brightest, Z(1)) << "the passing worm lit the lamp fully";
    EXPECT_LT(lamp->GetLevel(), Z(1)) << "and it dims once the worm is far";
    EXPECT_STATE_HASH(scene.engine, 0xB5CBDCBE);
}

} // namespace Vermora::Game::Testing
