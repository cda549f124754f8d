/*
 * Runs two grate devices in a bare scene and checks them over time: one whose level climbs and
 * falls, and one that opens while nothing lies on it and shuts under a puddle. Each test hands its
 * device to the engine, advances it by ticks and ends with a hash of the engine state, so the
 * number and length of the ticks before the hash are part of the expected value.
 */
#include "game/objects/devices/Ventiduct.h"
#include "game/objects/devices/Ventipane.h"
#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(Ventiduct, PulsesAsATriangleAndPuffsRegardless)
{
    DeviceScene scene;
    ObjectParams params(VENTIDUCT, Z(600), Z(600), Z(1), Z(0), Z(0));
    auto* duct = new Ventiduct(params, &scene.engine, true, false);
    scene.engine.AdoptObject(duct);
    EXPECT_TRUE(duct->IsRusty());
    EXPECT_FALSE(duct->HasMount());
    EXPECT_EQ(duct->GetVariant(), 8);
    const zloat dt = Bits(0x3DCCCCCD); // 0.1 s: 0.12 a tick
    scene.Run(1, dt);
    EXPECT_EQ(duct->GetLevel(), (dt * Z(3)) * Bits(0x3ECCCCCD));
    // Nine steps of 0.12 would add up to 1.08, so the level is held at 1 here and the tenth tick
    // already lowers it.
    scene.Run(8, dt);
    EXPECT_EQ(duct->GetLevel(), Z(1));
    scene.Run(1, dt);
    EXPECT_LT(duct->GetLevel(), Z(1));
    EXPECT_GT(scene.UnfiledCount(), 0u);
    scene.Run(200);
    EXPECT_STATE_HASH(scene.engine, 0xD97EE02D);
}

TEST(Ventipane, OpensWhenClearAndClosesUnderAPuddle)
{
    DeviceScene scene;
    ObjectParams params(VENTIPANE, Z(600), Z(600), Z(1), Z(0), Z(0));
    params.name = "pane";
    auto* pane = new Ventipane(params, &scene.engine, false, true);
    scene.engine.AdoptObject(pane);
    EXPECT_FALSE(pane->IsExposed());
    scene.Run(120);
    EXPECT_TRUE(pane->IsClear());
    EXPECT_EQ(pane->GetOpen(), Z(1));
    EXPECT_GT(pane->GetFan(), Z(0));
    scene.Run(60);
    size_t puffs = scene.UnfiledCount();
    EXPECT_GT(puffs, 0u);
    ProbeObject& puddle = scene.Add("puddle", Z(620), Z(600), Z(20), PUDDLE);
    puddle.SetExposed(false);
    scene.Run(1);
    EXPECT_FALSE(pane->IsClear());
    scene.Run(8);
    EXPECT_EQ(pane->GetOpen(), Z(0));
    // The generator is copied by value, so a single random draw during the next 120 ticks would
    // make the two differ.
    std::mt19937 before = scene.engine.GetRandom();
    scene.Run(120);
    EXPECT_EQ(pane->GetFan(), Z(0));
    EXPECT_EQ(before, scene.engine.GetRandom()) << "a closed grate gives off nothing";
    EXPECT_STATE_HASH(scene.engine, 0x0C1ECF54);
}

} // namespace Vermora::Game::Testing
