/*
 * Plugs in virtual SDL pads, changes their buttons and axes, and checks what XInputGetState and
 * XInputSetState make of them. State goes from a VirtualPad through the shim to Read, and rumble
 * goes the other way, from XInputSetState to GetRumble. The tests count on starting with no pad
 * connected, so the first pad a test creates is the one at slot 0.
 */
#include <XInputShimTesting.h>
#include <Xinput.h>
#include <gtest/gtest.h>

namespace
{
using XInputShim::Testing::VirtualPad;

// Checks the return code and hands back the state, which starts zeroed. A wrong code is recorded
// with its slot and the test goes on.
XINPUT_STATE Read(DWORD userIndex, DWORD expectedCode = ERROR_SUCCESS)
{
    XINPUT_STATE state{};
    EXPECT_EQ(XInputGetState(userIndex, &state), expectedCode) << "slot " << userIndex;
    return state;
}

TEST(XInput, SlotsWithoutAPadAreNotConnected)
{
    for (DWORD user = 0; user < XUSER_MAX_COUNT; ++user)
        Read(user, ERROR_DEVICE_NOT_CONNECTED);
    XINPUT_VIBRATION stop{};
    EXPECT_EQ(XInputSetState(0, &stop), static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED));
    XINPUT_STATE state{};
    // The first index past the last slot is a bad argument, not an empty slot.
    EXPECT_EQ(XInputGetState(XUSER_MAX_COUNT, &state), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
    // Slot 0 is empty here too, so the null pointer has to be noticed before the missing pad.
    EXPECT_EQ(XInputGetState(0, nullptr), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
}

TEST(XInput, ButtonsMapToTheirBits)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged());
    struct Case
    {
        SDL_GameControllerButton button;
        WORD bit;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, XINPUT_GAMEPAD_DPAD_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_START, XINPUT_GAMEPAD_START},
        {SDL_CONTROLLER_BUTTON_BACK, XINPUT_GAMEPAD_BACK},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, XINPUT_GAMEPAD_LEFT_THUMB},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, XINPUT_GAMEPAD_RIGHT_THUMB},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, XINPUT_GAMEPAD_LEFT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_A, XINPUT_GAMEPAD_A},
        {SDL_CONTROLLER_BUTTON_B, XINPUT_GAMEPAD_B},
        {SDL_CONTROLLER_BUTTON_X, XINPUT_GAMEPAD_X},
        {SDL_CONTROLLER_BUTTON_Y, XINPUT_GAMEPAD_Y},
    };
    // Nothing is pressed at first, so a bit seen in the loop comes from the button just set.
    EXPECT_EQ(Read(0).Gamepad.wButtons, 0);
    for (const Case& c : cases)
    {
        pad.SetButton(c.button, true);
        EXPECT_EQ(Read(0).Gamepad.wButtons, c.bit) << SDL_GameControllerGetStringForButton(c.button);
        // The comparison is with the whole button word, so a button left down would spoil the next
        // case.
        pad.SetButton(c.button, false);
    }
    pad.SetButton(SDL_CONTROLLER_BUTTON_GUIDE, true);
    EXPECT_EQ(Read(0).Gamepad.wButtons, 0) << "XInput has no guide button";
}

TEST(XInput, SticksAndTriggersTakeXInputRanges)
{
    VirtualPad pad;
    struct Case
    {
        SDL_GameControllerAxis axis;
        Sint16 sdl;
        int xinput;
        const char* what;
    };
    // SDL's Y axes are negated: -32768 would become 32768, which a signed 16-bit field can't hold,
    // so 32767 is expected, while 32767 gives -32767. Triggers go from 0..32767 to 0..255 with the
    // fraction dropped: 16384 * 255 / 32767 is 127.5, so 127.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -32768, "left stick full left"},
        {SDL_CONTROLLER_AXIS_LEFTX, 10001, 10001, "left stick just past the dead zone"},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, 32767, "left stick full up: SDL's Y points down"},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, -32767, "left stick full down"},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 32767, "right stick full right"},
        {SDL_CONTROLLER_AXIS_RIGHTY, -10000, 10000, "right stick up to the dead zone"},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 255, "left trigger full"},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384, 127, "right trigger half"},
    };
    for (const Case& c : cases)
    {
        pad.SetAxis(c.axis, c.sdl);
        XINPUT_GAMEPAD state = Read(0).Gamepad;
        // Must stay in the order of SDL_GameControllerAxis, because the loop below uses the axis
        // number as the index.
        const int fields[] = {state.sThumbLX, state.sThumbLY,     state.sThumbRX,
                              state.sThumbRY, state.bLeftTrigger, state.bRightTrigger};
        // The other five fields must stay 0, which catches an axis that lands in the wrong field
        // or in two.
        for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
            EXPECT_EQ(fields[axis], axis == c.axis ? c.xinput : 0) << c.what << ", field " << axis;
        // Back to the centre, since the next case expects this field to be 0 unless it moves the
        // same axis.
        pad.SetAxis(c.axis, 0);
    }
}

TEST(XInput, PacketNumberChangesWithTheState)
{
    VirtualPad pad;
    // The starting number is not fixed; only whether it changes matters.
    DWORD first = Read(0).dwPacketNumber;
    EXPECT_EQ(Read(0).dwPacketNumber, first) << "nothing changed";
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    DWORD pressed = Read(0).dwPacketNumber;
    EXPECT_NE(pressed, first);
    // A is still held, so the stick is the only difference from the last read.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    EXPECT_NE(Read(0).dwPacketNumber, pressed);
}

TEST(XInput, PadsTakeTheLowestFreeSlotsAndLeaveOnUnplug)
{
    VirtualPad first;
    VirtualPad second;
    // The button marks this pad, so the reads below can tell which pad a slot holds.
    second.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Read(0);
    EXPECT_EQ(Read(1).Gamepad.wButtons, XINPUT_GAMEPAD_B);
    Read(2, ERROR_DEVICE_NOT_CONNECTED);

    first.Unplug();
    Read(0, ERROR_DEVICE_NOT_CONNECTED);
    EXPECT_EQ(Read(1).Gamepad.wButtons, XINPUT_GAMEPAD_B) << "the other pad keeps its slot";
    VirtualPad third;
    third.SetButton(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(Read(0).Gamepad.wButtons, XINPUT_GAMEPAD_X) << "a new pad fills the freed slot";
}

TEST(XInput, VibrationReachesThePad)
{
    VirtualPad pad;
    // The left motor is the low-frequency one and the right the high. The speeds differ so that
    // swapped motors would show.
    XINPUT_VIBRATION vibration{65535, 32768};
    EXPECT_EQ(XInputSetState(0, &vibration), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(pad.GetRumble().low, 65535);
    EXPECT_EQ(pad.GetRumble().high, 32768);
    XINPUT_VIBRATION stop{};
    EXPECT_EQ(XInputSetState(0, &stop), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(pad.GetRumble().low, 0);
    EXPECT_EQ(pad.GetRumble().high, 0);
    // Stopping is a request like any other, so it counts as the second.
    EXPECT_EQ(pad.GetRumble().requests, 2);
}
} // namespace
