/*
 * Runs XInputGamepad against a virtual pad: finding it, turning its state into event codes, losing
 * it, and driving its rumble. IsConnected picks up a pad, Poll reports what changed since the last
 * poll, and a failed read drops the pad again. The last test takes the same path through the whole
 * input layer.
 */
#include "input/XInputGamepad.h"

#include "input/GamepadEvent.h"
#include "input/Gamepads.h"
#include "tests/input/InputFixture.h"

#include <XInputShimTesting.h>
#include <gtest/gtest.h>

namespace Vermora::UserInput::Testing
{
namespace
{
using namespace GamepadEvent;
using Codes = std::vector<int32_t>;
using XInputShim::Testing::VirtualPad;

Codes Poll(XInputGamepad& gamepad)
{
    Codes codes;
    gamepad.Poll(codes);
    return codes;
}

TEST(XInputGamepad, ThePlugSeenIsPolledUntilItsReadFails)
{
    XInputGamepad gamepad;
    EXPECT_FALSE(gamepad.IsConnected());
    // Held by pointer so that reset can unplug it in the middle of the test.
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->IsPlugged());
    ASSERT_TRUE(gamepad.IsConnected());
    EXPECT_EQ(gamepad.GetPadIndex(), 0);
    // The first poll has no earlier state to compare with, so it reports every axis as centred.
    EXPECT_EQ(Poll(gamepad), (Codes{LeftStickXCentre, LeftStickYCentre, RightStickXCentre, RightStickYCentre,
                                    PadXCentre, PadYCentre}));

    pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -20000); // SDL's up
    pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // Codes come in the order the pad is read, trigger first and button last, not in the order
    // they were set.
    EXPECT_EQ(Poll(gamepad), (Codes{RtPressed, LeftStickLeft, LeftStickUp, APressed}));
    EXPECT_TRUE(Poll(gamepad).empty());

    pad.reset();
    // This failed read gives no codes and clears the pad index.
    EXPECT_TRUE(Poll(gamepad).empty());
    EXPECT_EQ(gamepad.GetPadIndex(), XInputGamepad::NoPad);
    EXPECT_FALSE(gamepad.IsConnected());
}

TEST(XInputGamepad, VibrationIsClampedBeforeItIsScaled)
{
    struct Case
    {
        float left, right;
        Uint16 low, high;
    };
    // Left drives the low motor and right the high one, each clamped to 0..1, scaled by 65535 and
    // cut to a whole number: 0.5 gives 32767.5 and so 32767, while 2.0 counts as 1 and -1.0 as 0.
    const Case cases[] = {
        {1.0f, 0.5f, 65535, 32767},
        {2.0f, -1.0f, 65535, 0},
        {0.25f, 0.0f, 16383, 0},
    };
    VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged());
    XInputGamepad gamepad;
    ASSERT_TRUE(gamepad.IsConnected());
    for (const Case& c : cases)
    {
        gamepad.Vibrate(c.left, c.right);
        EXPECT_EQ(pad.GetRumble().low, c.low) << c.left;
        EXPECT_EQ(pad.GetRumble().high, c.high) << c.right;
    }
}
TEST(XInputGamepad, APadPluggedInSteersTheWormAndCarriesItsVibration)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged());
    InputFixture fixture(MakeGamepads());
    EXPECT_EQ(fixture.indicator.GetDefaultDevice(), InputDeviceIndicator::Gamepad);
    fixture.creature->MakeWorm();
    fixture.core.Switch(Virevoru::ModeGame);
    fixture.input.Update(0.0f); // the first poll centres every axis

    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    pad.SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    fixture.input.Update(0.0f);
    EXPECT_EQ(fixture.creature->Pending(), "00110") << "right turn, and RB's default action: control 4";
    EXPECT_EQ(fixture.indicator.GetCurrent(), InputDeviceIndicator::Gamepad);

    // Vibration asked of the input layer reaches this pad with the same scaling.
    fixture.input.Vibrate(0.5f, 1.0f);
    EXPECT_EQ(pad.GetRumble().low, 32767);
    EXPECT_EQ(pad.GetRumble().high, 65535);
}
} // namespace
} // namespace Vermora::UserInput::Testing
