/*
 * A sprayer stands on a separate base object and, when either is touched, releases fans of eight
 * vapour puffs for a short time and then rests. The tests check that the base follows the
 * sprayer's size and leaves with it, that touches during spraying or rest do nothing, and that the
 * puffs spread at even angles. Puffs are counted in the engine's unfiled list.
 */
#include "game/objects/devices/Sprayer.h"

#include "game/objects/devices/SprayerBase.h"
#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vermora::Game::Testing
{

namespace
{

Sprayer& AddSprayer(DeviceScene& scene)
{
    ObjectParams params(SPRAYER, Z(900), Z(700), Bits(0x3F000000), Z(0), Z(0));
    params.name = "sprayer";
    auto* sprayer = new Sprayer(params, &scene.engine);
    scene.engine.AdoptObject(sprayer);
    return *sprayer;
}

} // namespace

TEST(Sprayer, BaseStandsBelowAndFollowsTheSize)
{
    DeviceScene scene;
    Sprayer& sprayer = AddSprayer(scene);
    SprayerBase* base = sprayer.GetBase();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetKind(), SPRAYERBASE);
    EXPECT_TRUE(base->HasFlag(FlagStand) && sprayer.HasFlag(FlagStand));
    EXPECT_EQ(base->GetReach(), Z(70));
    sprayer.SetSize(Z(2));
    EXPECT_EQ(base->GetSize(), Z(2));
    EXPECT_EQ(base->GetX(), Z(900));
    // The base sits 500 x 0.65 x size below the sprayer: at size 2 that is 650, so y is 1350.
    EXPECT_EQ(base->GetY(), Z(700) + (Z(2) * Z(500)) * Bits(0x3F266667));
    // The base saves its own base record first and then the sprayer's full record.
    std::vector<uint8_t> expected = BaseRecordOf(*base);
    std::vector<uint8_t> own = RecordOf(sprayer);
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(RecordOf(*base), expected);
    scene.engine.RemoveObject(&sprayer);
    scene.Run(1);
    EXPECT_TRUE(scene.engine.GetBox()->front.objects.empty());
}

TEST(Sprayer, TouchSpraysOnceThenRests)
{
    DeviceScene scene;
    Sprayer& sprayer = AddSprayer(scene);
    ProbeObject& toucher = scene.Add("worm", Z(100), Z(100));
    scene.log.clear();
    // The touch goes to the base, and the sprayer is the one that starts.
    sprayer.GetBase()->Touch(toucher, Z(1));
    EXPECT_EQ(scene.CountLog("viewer spray_on sprayer sprayer"), 1);
    EXPECT_TRUE(sprayer.IsSpraying());
    // This second touch comes while the sprayer is active and must neither log again nor extend
    // the spray.
    sprayer.Touch(toucher, Z(1));
    const zloat dt = Bits(0x3DCCCCCD); // 0.1 s
    scene.Run(1, dt);
    EXPECT_EQ(scene.UnfiledCount(), 8u) << "one fan of eight";
    int ticks = 1;
    while (!sprayer.IsResting() && ticks < 10)
    {
        scene.Run(1, dt);
        ++ticks;
    }
    EXPECT_EQ(ticks, 4) << "0.3 s of spray at 0.1 s a tick, rounding up";
    // Puffs come in whole fans, so a remainder would mean that a fan was cut short.
    EXPECT_EQ(scene.UnfiledCount() % 8, 0u);
    EXPECT_GE(scene.UnfiledCount(), 24u);
    sprayer.Touch(toucher, Z(1));
    // Once the rest is over a touch works again, which raises the log count from 1 to 2.
    while (sprayer.IsResting())
        scene.Run(1, dt);
    EXPECT_EQ(scene.CountLog("viewer spray_on"), 1) << "no spray while spraying or resting";
    sprayer.Touch(toucher, Z(1));
    EXPECT_EQ(scene.CountLog("viewer spray_on"), 2);
    scene.Run(30);
    EXPECT_STATE_HASH(scene.engine, 0xAAC83D70);
}

TEST(Sprayer, FanLeavesFromMinusAFifthToSixFifthsOfATurnHalf)
{
    DeviceScene scene;
    Sprayer& sprayer = AddSprayer(scene);
    ProbeObject& toucher = scene.Add("worm", Z(100), Z(100));
    sprayer.Touch(toucher, Z(1));
    scene.Run(1, Bits(0x3DCCCCCD));
    // The loop below relies on the puffs lying in the list in the order of their angles.
    const std::vector<Object*>& puffs = scene.engine.GetBox()->unfiled;
    ASSERT_EQ(puffs.size(), 8u);
    // Each puff has drifted one tick outwards along its own heading.
    const float step = AsFloat(ZloatPi * Bits(0x3E4CCCCD));
    float d = -step;
    for (Object* puff : puffs)
    {
        EXPECT_EQ(puff->GetKind(), VAPOR);
        float dx = AsFloat(puff->GetX()) - 900.0f;
        float dy = AsFloat(puff->GetY()) - 700.0f;
        // Dividing by the length leaves only the heading, so the check does not depend on puff
        // speed. It needs the one tick of drift, because a puff still at the centre would have
        // length 0.
        float length = std::sqrt(dx * dx + dy * dy);
        EXPECT_NEAR(dx / length, std::cos(d), 1e-3f);
        EXPECT_NEAR(dy / length, std::sin(d), 1e-3f);
        d += step;
    }
}

} // namespace Vermora::Game::Testing
