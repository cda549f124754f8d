/*
 * Checks the conversions between menu item indices and stored settings, in both directions.
 * Sliders must survive the round trip, while button lists differ between mouse and gamepad.
 */
#include "core/MenuValues.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace Vermora::Virevoru
{

TEST(MenuValues, SlidersShowWhatTheyStored)
{
    // The 13 slider positions; 6 is volume 0.5 but sensitivity 1.0, as the latter runs up to 2.0.
    for (int32_t index = 0; index <= 12; ++index)
    {
        EXPECT_EQ(IndexOfVolume(VolumeOfIndex(index)), index);
        EXPECT_EQ(IndexOfSensitivity(SensitivityOfIndex(index)), index);
    }
    EXPECT_EQ(std::bit_cast<uint32_t>(VolumeOfIndex(6)), 0x3F000000u) << "exactly 0.5";
    EXPECT_EQ(VolumeOfIndex(12), 1.0f);
    EXPECT_EQ(SensitivityOfIndex(6), 1.0f);
    EXPECT_EQ(IndexOfSensitivity(2.0f), 12);
}

TEST(MenuValues, ButtonActions)
{
    struct Case
    {
        int32_t index, mouse, gamepad;
    };
    // Each row is an index with its mouse and gamepad action. Indices outside the list, such as 5
    // and -1, give action 0.
    const Case cases[] = {{0, 1, 1}, {1, 4, 4}, {2, 5, 5}, {3, 6, 0}, {4, 0, 0}, {5, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(MouseActionOfIndex(c.index), c.mouse) << c.index;
        EXPECT_EQ(GamepadActionOfIndex(c.index), c.gamepad) << c.index;
    }
    EXPECT_EQ(IndexOfMouseAction(6), 3);
    EXPECT_EQ(IndexOfMouseAction(0), 4);
    EXPECT_EQ(IndexOfMouseAction(2), -1) << "codes without an item show no value";
    EXPECT_EQ(IndexOfGamepadAction(6), -1) << "gamepads have no menu key";
    EXPECT_EQ(IndexOfGamepadAction(0), 3);
}

} // namespace Vermora::Virevoru
