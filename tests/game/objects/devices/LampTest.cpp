/*
 * Lamp tests cover how a lamp snaps its direction, owns a light and an anchor, and drives that
 * light's brightness through script modes and flicker. In mode 0 the light rises, in mode 1 it
 * falls, and mode 2 blinks without stopping a ramp already under way. Flicker runs on a random
 * pause, so the tests that depend on it count ticks from scene creation and rely on equal seeds.
 */
#include "game/objects/devices/Lamp.h"

#include "game/objects/devices/Light.h"
#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

const zloat FlickerLow = Bits(0x3E4CCCCD); // 0.2

// The engine owns the lamp, and the reference is good until the lamp is removed.
Lamp& AddLamp(DeviceScene& scene, zloat direction)
{
    ObjectParams params(LAMP, Z(800), Z(600), Bits(0x3F000000), direction, Z(0));
    params.name = "lamp";
    auto* lamp = new Lamp(params, &scene.engine);
    scene.engine.AdoptObject(lamp);
    return *lamp;
}

} // namespace

TEST(Lamp, FacesTheQuarterOfItsDirectionWhateverItsSize)
{
    struct Case
    {
        zloat direction;
        int32_t orientation;
        zloat snapped;
    };
    // The quarters are 3 for 0, 1 for pi / 2, 2 for pi and 0 for 3 pi / 2. A heading of 0.46 pi
    // already counts as pi / 2, but 1.96 pi stays at 3 pi / 2 and does not wrap round to 0.
    // Infinity and NaN also end in quarter 0, so bad level data still gives a usable direction.
    const zloat pi = ZloatPi;
    const Case cases[] = {
        {pi * Bits(0x3D23D70A), 3, Z(0)},               // 0.04 pi
        {pi * Bits(0x3EEB851F), 1, pi / Z(2)},          // 0.46 pi
        {pi * Bits(0x3FFAE148), 0, (Z(3) * pi) / Z(2)}, // 1.96 pi
        {pi, 2, pi},
        {Z(0) - pi / Z(2), 0, (Z(3) * pi) / Z(2)},
        {Bits(0x7149F2CA), SnapFacing(Bits(0x7149F2CA)).orientation, SnapFacing(Bits(0x7149F2CA)).direction}, // 1e30
        {Bits(0x7F800000), 0, (Z(3) * pi) / Z(2)}, // infinity
        {Bits(0x7FC00000), 0, (Z(3) * pi) / Z(2)}, // NaN
    };
    for (const Case& c : cases)
    {
        DeviceScene scene;
        Lamp& lamp = AddLamp(scene, c.direction);
        EXPECT_EQ(lamp.GetOrientation(), c.orientation) << Hex(c.direction.Bits());
        EXPECT_EQ(lamp.GetDirection(), c.snapped) << Hex(c.direction.Bits());
    }
}

TEST(Lamp, LightBelongsToTheLampAndLeavesWithIt)
{
    DeviceScene scene;
    Lamp& lamp = AddLamp(scene, Z(0));
    Light* light = lamp.GetLight();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->IsStandalone());
    EXPECT_EQ(light->GetDeviceKind(), int32_t(LAMP));
    EXPECT_EQ(light->GetBrightness(), Z(0));
    // The light is 1.5 times the lamp's size, so 0.75 here.
    EXPECT_EQ(light->GetSize(), lamp.GetSize() * Bits(0x3FC00000));
    EXPECT_FALSE(light->IsExposed());
    // A light created through the engine without a lamp is standalone and has device kind 0.
    // Removing it must leave the lamp's own light and anchor in place.
    Object* free = scene.engine.CreateObject(ObjectParams(LIGHT, Z(10), Z(10), Z(1), Z(0), Z(0)), nullptr);
    auto* standalone = dynamic_cast<Light*>(free);
    ASSERT_NE(standalone, nullptr);
    EXPECT_TRUE(standalone->IsStandalone());
    EXPECT_EQ(standalone->GetDeviceKind(), 0);
    scene.engine.RemoveObject(free);
    scene.Run(1);
    EXPECT_EQ(scene.Front(LIGHT).size(), 1u);
    EXPECT_EQ(scene.Front(ANCHOR).size(), 1u);
    scene.engine.RemoveObject(&lamp);
    scene.Run(1);
    EXPECT_TRUE(scene.engine.GetBox()->front.objects.empty());
}

TEST(Lamp, ScriptModesSetTheRamps)
{
    DeviceScene scene;
    Lamp& lamp = AddLamp(scene, Z(0));
    EXPECT_EQ(lamp.GetLampState(), 1);
    lamp.SetLampState(0);
    scene.Run(30);
    EXPECT_EQ(lamp.GetLampState(), 0);
    zloat half = lamp.GetLight()->GetBrightness();
    // The rise is 0.8 a second, so half a second gives 0.4.
    EXPECT_NEAR(AsFloat(half), 0.4f, 0.01f);
    lamp.SetLampState(2);
    scene.Run(6);
    EXPECT_GT(lamp.GetLight()->GetBrightness(), half) << "mode 2 leaves the rise running";
    lamp.SetLampState(1);
    scene.Run(90);
    EXPECT_EQ(lamp.GetLight()->GetBrightness(), Z(0));
}

TEST(Lamp, DarkLampMissesItsFlickerForGood)
{
    DeviceScene scene;
    Lamp& lamp = AddLamp(scene, Z(0));
    // The flicker comes due while the light is dark and is lost, not postponed. The 30 seconds at
    // full brightness below show that no later one takes its place.
    scene.Run(11 * 60); // past the longest first pause, 10.8 s, while dark
    lamp.SetLampState(0);
    scene.Run(2 * 60);
    for (int tick = 0; tick < 30 * 60; ++tick)
    {
        scene.Run(1);
        ASSERT_EQ(lamp.GetLight()->GetBrightness(), Z(1)) << "tick " << tick;
    }
}

TEST(Lamp, FlickerFreezesTheRiseAndRestoresTheBrightness)
{
    // The same seed gives the same flicker pause: find it with a lit lamp, then rise through it.
    int firstFlicker = 0;
    {
        DeviceScene scene;
        Lamp& lamp = AddLamp(scene, Z(0));
        // The light is lit directly, without a ramp, so the first flicker shows as a jump to
        // exactly 0.2. The 20 second limit ends the search if none comes.
        lamp.GetLight()->SetBrightness(Z(1));
        while (lamp.GetLight()->GetBrightness() != FlickerLow && firstFlicker < 20 * 60)
        {
            scene.Run(1);
            ++firstFlicker;
        }
    }
    // The second run starts 11 ticks before the flicker, so the tick found must be well above 11.
    ASSERT_GT(firstFlicker, 60);
    DeviceScene scene;
    Lamp& lamp = AddLamp(scene, Z(0));
    // Ten ticks of rise from 0.05 give 0.05 + 10 x 0.8 / 60 = 0.183, still below 0.2. The eleventh
    // tick is the flicker, so a reading of exactly 0.2 cannot come from the rise.
    scene.Run(firstFlicker - 11);
    lamp.GetLight()->SetBrightness(Bits(0x3D4CCCCD)); // 0.05
    lamp.SetLampState(0);
    scene.Run(10);
    zloat before = lamp.GetLight()->GetBrightness();
    scene.Run(1);
    ASSERT_EQ(lamp.GetLight()->GetBrightness(), FlickerLow);
    int steps = 0;
    // During a flicker the light reads either 0.2 or 0; the first other value marks its end.
    while (lamp.GetLight()->GetBrightness() == FlickerLow || lamp.GetLight()->GetBrightness() == Z(0))
    {
        scene.Run(1);
        ++steps;
    }
    EXPECT_GE(steps, 10); // seven steps of 0.03 s
    // The brightness continues from the value before the flicker plus one step, about 0.197, so
    // the flicker's duration adds nothing to the rise.
    EXPECT_EQ(lamp.GetLight()->GetBrightness(), before + Bits(0x3F4CCCCD) * TickStep);
}

TEST(Lamp, BlinkingSceneStateIsPinned)
{
    DeviceScene scene;
    Lamp& lamp = AddLamp(scene, ZloatPi);
    lamp.SetLampState(0);
    // Two seconds are enough for the full rise, which takes 1.25 s, so blinking starts from a
    // fully lit lamp.
    scene.Run(120);
    lamp.SetLampState(2);
    zloat dimmest = Z(100);
    zloat brightest;
    for (int tick = 0; tick < 40 * 60; ++tick)
    {
        scene.Run(1);
        zloat brightness = lamp.GetLight()->GetBrightness();
        dimmest = brightness < dimmest ? brightness : dimmest;
        brightest = brightest < brightness ? brightness : brightest;
    }
    EXPECT_LT(dimmest, brightest) << "a blinking lamp's light goes up and down";
    EXPECT_EQ(lamp.GetOrientation(), 2);
    EXPECT_STATE_HASH(scene.engine, 0x7A50A3A5);
}

} // namespace Vermora::Game::Testing
