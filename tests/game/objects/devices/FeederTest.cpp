#include "game/objects/devices/Feeder.h"

#include "common/Exception.h"
#include "game/objects/devices/FeederStand.h"
#include "game/objects/devices/TriggerFeeder.h"
#include "tests/game/objects/DeviceScene.h"
#include "tests/game/objects/SampleCreatures.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

namespace
{

// A feeder scene breeding sample walkers as green aphids.
class FeederScene : public DeviceScene
{
public:
    FeederScene()
    {
        // Breeding goes through the engine's factory, so registering SampleWalker under GREENAPHID
        // lets the tests read size and heading from a simple creature.
        engine.GetFactory().RegisterObject(GREENAPHID, [](const ObjectParams& params, IObjectService& owner, Object*)
                                           { return static_cast<Object*>(new SampleWalker(params, &owner)); });
    }

    Feeder& AddFeeder(ObjectKind kind = GREENAPHIDFEEDER)
    {
        // The name set below is the one the log lines are searched for, so renaming the feeder
        // would bring those counts to zero. The returned reference stays valid only while the
        // engine keeps the adopted feeder.
        ObjectParams params(kind, Z(1200), Z(900), Z(1), Z(0), Z(0));
        params.name = "farm";
        auto* feeder = new Feeder(kind, params, &engine);
        engine.AdoptObject(feeder);
        return *feeder;
    }
};

// A feeder that decides in its own tick to leave the world.
class LeavingFeeder : public Feeder
{
public:
    using Feeder::Feeder;

    bool Tick(zloat dt) override
    {
        // The flag drops before the base tick runs, and the base result is passed on, so the
        // engine learns of the departure from the feeder's own tick and not from RemoveObject.
        alive = false;
        return Feeder::Tick(dt);
    }
};

} // namespace

TEST(Feeder, BuildsThreeStandsAndFiveSlotLights)
{
    FeederScene scene;
    Feeder& feeder = scene.AddFeeder();
    EXPECT_TRUE(feeder.HasFlag(FlagShelter) && feeder.HasFlag(FlagFeeder));
    EXPECT_EQ(feeder.GetKind(), GREENAPHIDFEEDER);
    ASSERT_EQ(scene.Front(FEEDERSTAND).size(), 3u);
    EXPECT_TRUE(scene.Front(FEEDERSTAND)[0]->HasFlag(FlagStand));
    // At 90 degrees the whole offset falls on y: 345 x 0.58 = 200.1, so the first stand is at
    // about 1100.1.
    EXPECT_NEAR(AsFloat(scene.Front(FEEDERSTAND)[0]->GetY()), 900.0f + 345.0f * 0.58f, 0.05f) << "first at 90 degrees";
    ASSERT_EQ(scene.Front(LIGHT).size(), 5u);
    for (int32_t slot = 0; slot < Feeder::SlotCount; ++slot)
    {
        Light* light = feeder.GetLight(slot);
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->GetColour(), 6);
        EXPECT_EQ(light->GetDeviceKind(), int32_t(GREENAPHIDFEEDER));
        EXPECT_EQ(light->GetSize(), Bits(0x3DF5C290));
        EXPECT_EQ(feeder.GetLightTarget(slot), Z(1));
    }
    // The trigger feeder shares the shelter flag but not the feeder flag, and the Feeder
    // constructor refuses its kind by throwing.
    ObjectParams shelter(TRIGGERFEEDER, Z(100), Z(100), Z(1), Z(0), Z(0));
    Object* trigger = MakeObject(scene.engine, shelter);
    EXPECT_TRUE(trigger->HasFlag(FlagShelter));
    EXPECT_FALSE(trigger->HasFlag(FlagFeeder));
    EXPECT_THROW(Feeder(TRIGGERFEEDER, shelter, &scene.engine), Common::Exception);
}

TEST(Feeder, BreedsUntilFiveWhileTheNextSlotBlinks)
{
    FeederScene scene;
    Feeder& feeder = scene.AddFeeder();
    // The three headings are 150, 270 and 30 degrees. They are compared bit for bit below, so the
    // order of the arithmetic here matters.
    const zloat headings[] = {ZloatPi / Z(6) + (Z(2) * ZloatPi) / Z(3), ZloatPi / Z(6) + (Z(4) * ZloatPi) / Z(3),
                              ZloatPi / Z(6)};
    int blinks = 0;
    for (int second = 0; second < 30; ++second)
    {
        scene.Run(60);
        // CountLog searches the whole log, so this is assigned and not added up; the last value is
        // the total.
        blinks = scene.CountLog("viewer light_off farm farm");
        // A creature takes five seconds, and the check after exactly 5 s still sees none: second 4
        // gives 4 / 5 = 0, second 5 gives 1. From second 25 on, the count stays at 5.
        EXPECT_EQ(feeder.GetCount(), std::min(5, second / 5)) << "after " << second + 1 << " s";
    }
    EXPECT_GT(blinks, 20);
    std::vector<Object*> made = scene.Front(GREENAPHID);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(scene.CountLog("viewer creature_maked farm"), 5);
    for (Object* creature : made)
    {
        // The divisor is 2.7, which makes a new creature about 0.37 in size.
        EXPECT_EQ(creature->GetSize(), Z(1) / Bits(0x402CCCCD));
        bool known = false;
        for (zloat heading : headings)
            known = known || creature->GetDirection() == heading;
        EXPECT_TRUE(known) << AsFloat(creature->GetDirection());
    }
    for (int32_t slot = 0; slot < Feeder::SlotCount; ++slot)
    {
        EXPECT_EQ(feeder.GetLight(slot)->GetColour(), 7);
        EXPECT_EQ(feeder.GetLight(slot)->GetBrightness(), Z(1));
    }
    EXPECT_STATE_HASH(scene.engine, 0xA1996993);
}

TEST(Feeder, FifthCreatureInTheBlinkTickTouchesNoSixthSlot)
{
    FeederScene scene;
    Feeder& feeder = scene.AddFeeder();
    // Rate 12.5: production and blink both take 0.4 s and fire in the same ticks.
    feeder.SetRate(Bits(0x41480000));
    const zloat dt = Bits(0x3DCCCCCD);
    // Forty ticks of 0.1 s make 4 s, while five creatures at 0.4 s each need about 2 s. The
    // remaining ticks run with all five slots taken, where a blink aimed at the slot after the
    // last would go out of range.
    scene.Run(40, dt);
    EXPECT_EQ(feeder.GetCount(), 5);
    EXPECT_EQ(scene.Front(GREENAPHID).size(), 5u);
    for (int32_t slot = 0; slot < Feeder::SlotCount; ++slot)
        EXPECT_EQ(feeder.GetLightTarget(slot), Z(1));
    EXPECT_EQ(feeder.GetRate(), Bits(0x41480000));
    EXPECT_STATE_HASH(scene.engine, 0xE7952DBA);
}

TEST(Feeder, LossesFreeOneSlotPerTick)
{
    FeederScene scene;
    Feeder& feeder = scene.AddFeeder();
    feeder.SetRate(Bits(0x41480000));
    scene.Run(40, Bits(0x3DCCCCCD));
    ASSERT_EQ(feeder.GetCount(), 5);
    std::vector<Object*> made = scene.Front(GREENAPHID);
    // Creatures from the middle of the list are removed, yet the slots empty from the top: light 4
    // goes back to colour 6 first, then light 3.
    scene.engine.RemoveObject(made[1]);
    scene.engine.RemoveObject(made[3]);
    // The feeder ticks before the removed creatures are deleted, so it notices the loss one tick
    // later.
    scene.Run(1);
    EXPECT_EQ(feeder.GetCount(), 5) << "deleted at the end of the pass";
    scene.Run(1);
    EXPECT_EQ(feeder.GetCount(), 4);
    EXPECT_EQ(feeder.GetLight(4)->GetColour(), 6);
    EXPECT_EQ(feeder.GetLight(3)->GetColour(), 7);
    scene.Run(1);
    EXPECT_EQ(feeder.GetCount(), 3);
    EXPECT_EQ(feeder.GetLight(3)->GetColour(), 6);
}

TEST(Feeder, PowerOffDimsTheLightsAtOnceOrWithItsLevel)
{
    for (bool announce : {false, true})
    {
        FeederScene scene;
        Feeder& feeder = scene.AddFeeder();
        scene.log.clear();
        // Without the announcement the level falls to 0 at once. With it the level fades by 2 a
        // second, so 15 ticks (0.25 s) leave 0.5.
        feeder.SetPower(false, announce);
        EXPECT_EQ(scene.CountLog("viewer power_off farm farm"), announce ? 1 : 0);
        EXPECT_EQ(feeder.GetPowerLevel(), announce ? Z(1) : Z(0));
        EXPECT_EQ(feeder.GetLight(0)->GetBrightness(), announce ? Z(1) : Z(0));
        scene.Run(15);
        EXPECT_NEAR(AsFloat(feeder.GetPowerLevel()), announce ? 0.5f : 0.0f, 0.001f);
        EXPECT_EQ(feeder.GetLight(2)->GetBrightness(), feeder.GetPowerLevel());
        // Ten seconds would be enough for a first creature if the feeder had power.
        scene.Run(600);
        EXPECT_EQ(feeder.GetCount(), 0) << "no production without power";
        feeder.SetPower(true, true);
        // Power returns more slowly than it fades: one second brings the level to only 0.5.
        scene.Run(60);
        EXPECT_NEAR(AsFloat(feeder.GetPowerLevel()), 0.5f, 0.001f);
    }
}

TEST(Feeder, LeavingByItsOwnTickTakesItsLights)
{
    FeederScene scene;
    ObjectParams params(GREENAPHIDFEEDER, Z(1200), Z(900), Z(1), Z(0), Z(0));
    scene.engine.AdoptObject(new LeavingFeeder(GREENAPHIDFEEDER, params, &scene.engine));
    ASSERT_EQ(scene.Front(LIGHT).size(), 5u);
    scene.Run(1);
    EXPECT_TRUE(scene.Front(GREENAPHIDFEEDER).empty());
    EXPECT_TRUE(scene.Front(LIGHT).empty());
    // The lights go in the same tick as their feeder, but the stands are left behind in the front
    // list.
    EXPECT_EQ(scene.Front(FEEDERSTAND).size(), 3u) << "stands stay, as with a removal";
}

} // namespace Vermora::Game::Testing
