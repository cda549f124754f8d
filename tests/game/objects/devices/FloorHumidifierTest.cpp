/*
 * A floor humidifier snaps its direction to a quarter turn and places an anchor at a distance that
 * depends on that quarter and on its size. The first test follows the anchor through turning,
 * resizing, saving and removal. The second feeds in extreme directions and pins the resulting
 * state.
 */
#include "game/objects/devices/FloorHumidifier.h"

#include "tests/game/objects/DeviceScene.h"
#include "tests/game/support/StateHash.h"
#include "zloat/ZloatHelpers.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing
{

TEST(FloorHumidifier, FacingPlacesTheAnchor)
{
    DeviceScene scene;
    std::mt19937 expected = scene.engine.GetRandom();
    const zloat size = Bits(0x3F000000); // 0.5
    ObjectParams params(FLOORHUMIDIFIER, Z(800), Z(800), size, Z(0), Z(0));
    auto* humidifier = new FloorHumidifier(params, &scene.engine);
    scene.engine.AdoptObject(humidifier);
    // Construction must take exactly two draws from the engine's generator; one more or fewer
    // would shift every later random result in a level.
    expected.discard(2);
    EXPECT_EQ(expected, scene.engine.GetRandom()) << "Random(8), then Jitter";
    EXPECT_EQ(humidifier->GetOrientation(), 3);
    std::vector<Object*> anchors = scene.Front(ANCHOR);
    ASSERT_EQ(anchors.size(), 1u);
    Object& anchor = *anchors[0];
    EXPECT_EQ(anchor.GetDisplayBaseSize(), Z(400));
    auto distance = [&] { return AsFloat(Distance(Z(800), Z(800), anchor.GetX(), anchor.GetY())); };
    // The distance is 650 x size for orientation 3 and 920 x size for orientation 1, here 325 and
    // then 460.
    EXPECT_NEAR(distance(), 650.0f * 0.5f, 0.05f);
    humidifier->SetDirection(ZloatPi / Z(2));
    EXPECT_EQ(humidifier->GetOrientation(), 1);
    EXPECT_NEAR(distance(), 920.0f * 0.5f, 0.05f);
    // At size 0.7 a fresh placement would give 644, but only SetDirection moves the anchor, so 460
    // remains.
    humidifier->SetSize(Bits(0x3F333333));
    EXPECT_NEAR(distance(), 920.0f * 0.5f, 0.05f) << "a size change alone leaves the anchor";
    // The anchor's record is its own base record followed by the full record of its humidifier, in
    // that order.
    std::vector<uint8_t> record = BaseRecordOf(anchor);
    std::vector<uint8_t> own = RecordOf(*humidifier);
    record.insert(record.end(), own.begin(), own.end());
    EXPECT_EQ(RecordOf(anchor), record);
    scene.engine.RemoveObject(humidifier);
    scene.Run(1);
    EXPECT_TRUE(scene.engine.GetBox()->front.objects.empty());
}

TEST(FloorHumidifier, HugeLevelDirectionLoadsAndTicks)
{
    DeviceScene scene;
    // The values are 1e30, -1e30, the largest finite float and infinity.
    for (uint32_t bits : {0x7149F2CAu, 0xF149F2CAu, 0x7F7FFFFFu, 0x7F800000u})
    {
        ObjectParams params(FLOORHUMIDIFIER, Z(800), Z(800), Bits(0x3F000000), Bits(bits), Z(0));
        scene.engine.AdoptObject(new FloorHumidifier(params, &scene.engine));
    }
    scene.Run(300);
    EXPECT_EQ(scene.Front(FLOORHUMIDIFIER).size(), 4u);
    EXPECT_STATE_HASH(scene.engine, 0xF7D1E416);
}

} // namespace Vermora::Game::Testing
