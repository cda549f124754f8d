#pragma once

#include <cstdint>

namespace Vermora::UserInput::GamepadEvent
{
// Gamepad event codes. Buttons and triggers: even codes are releases, odd codes presses.
// Sticks and the d-pad: the first direction, the centre, the second direction of an axis.
enum Code : int32_t
{
    LtReleased = 0,
    LtPressed = 1,
    LbReleased = 2,
    LbPressed = 3,
    LeftStickLeft = 4,
    LeftStickXCentre = 5,
    LeftStickRight = 6,
    LeftStickUp = 7,
    LeftStickYCentre = 8,
    LeftStickDown = 9,
    RtReleased = 10,
    RtPressed = 11,
    RbReleased = 12,
    RbPressed = 13,
    RightStickLeft = 14,
    RightStickXCentre = 15,
    RightStickRight = 16,
    RightStickUp = 17,
    RightStickYCentre = 18,
    RightStickDown = 19,
    PadLeft = 20,
    PadXCentre = 21,
    PadRight = 22,
    PadUp = 23,
    PadYCentre = 24,
    PadDown = 25,
    StartReleased = 26,
    StartPressed = 27,
    BackReleased = 28,
    BackPressed = 29,
    AReleased = 30,
    APressed = 31,
    BReleased = 32,
    BPressed = 33,
    XReleased = 34,
    XPressed = 35,
    YReleased = 36,
    YPressed = 37,
};

// Codes 0-3, 10-13 and 26-37.
constexpr bool IsButton(int32_t code)
{
    return (code >= LtReleased && code <= LbPressed) || (code >= RtReleased && code <= RbPressed) ||
           (code >= StartReleased && code <= YPressed);
}

constexpr bool IsPress(int32_t code)
{
    return code % 2 == 1;
}
} // namespace Vermora::UserInput::GamepadEvent
