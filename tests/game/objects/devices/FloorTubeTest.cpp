/*
 * Floor tubes and floor reels treat the level direction differently: a tube reduces it to
 * horizontal or vertical, while a reel drops it and keeps 0. The tube test runs a table of
 * headings, including huge and infinite ones, each in a new scene. The reel test also checks the
 * random draws and the turning of the discs.
 */
#include "game/objects/devices/FloorTube.h"

#include "game/objects/base/Facing.h"
#include "game/objects/devices/FloorReel.h"
#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(FloorTube, LiesAlongTheNearerAxisForAnyLevelDirection)
{
    struct Case
    {
        zloat direction;
        bool vertical;
    };
    const zloat pi = ZloatPi;
    const zloat margin = pi * Bits(0x3D4CCCCD); // pi x 0.05
    const Case cases[] = {
        {Bits(0x3DCCCCCD), false},                // 0.1
        {pi / Z(2) - Bits(0x3DCCCCCD), true},     // pi / 2 - 0.1
        {(pi - margin) - Bits(0x3A83126F), true}, // just below pi - 0.05 pi
        {pi, false},
        {(Z(3) * pi) / Z(2), true},
        {Bits(0x7149F2CA), SnapFacing(Bits(0x7149F2CA)).orientation < 2}, // 1e30
        {Bits(0xFF800000), true},                                         // minus infinity
    };
    for (const Case& c : cases)
    {
        DeviceScene scene;
        ObjectParams params(FLOORTUBE, Z(500), Z(500), Z(1), c.direction, Z(0));
        // The tube is not adopted. Declared after the scene, it is destroyed first, while the
        // engine it points to still exists.
        FloorTube tube(params, &scene.engine, true);
        EXPECT_EQ(tube.IsVertical(), c.vertical) << Hex(c.direction.Bits());
        EXPECT_EQ(tube.GetDirection(), c.vertical ? pi / Z(2) : Z(0)) << Hex(c.direction.Bits());
        EXPECT_FALSE(tube.IsExposed());
    }
}

TEST(FloorReel, IgnoresDirectionsAndTurnsItsDiscs)
{
    DeviceScene scene;
    std::mt19937 expected = scene.engine.GetRandom();
    ObjectParams params(FLOORREEL, Z(500), Z(500), Z(1), Bits(0x7F800000), Z(0));
    params.name = "reel";
    auto* reel = new FloorReel(params, &scene.engine, false);
    scene.engine.AdoptObject(reel);
    expected.discard(2);
    EXPECT_EQ(expected, scene.engine.GetRandom());
    EXPECT_EQ(reel->GetDirection(), Z(0));
    reel->SetDirection(Z(2));
    EXPECT_EQ(reel->GetDirection(), Z(0));
    zloat first = reel->GetFirstAngle();
    scene.Run(1);
    // One tick turns the first disc by 0.5 x TickStep, and the sum is normalized so the angle
    // cannot grow without limit.
    EXPECT_EQ(reel->GetFirstAngle(), NormalizeAngle(first + Bits(0x3F000000) * TickStep));
    scene.Run(600);
    EXPECT_LE(reel->GetSecondAngle(), ZloatPi * Z(2));
    EXPECT_STATE_HASH(scene.engine, 0x54287D4D);
}

} // namespace Vermora::Game::Testing
