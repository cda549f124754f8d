/*
 * Takes one reading of an SDL controller and returns it as an XInput pad record. ReadGamepad turns
 * held buttons into bits through a table, scales the triggers down to a byte and flips the two Y
 * axes, while the X axes go across unchanged. Nothing is kept between calls and SDL is not updated
 * here, so the caller has to do that first.
 */
#include "GamepadState.h"

namespace
{
struct ButtonBit
{
    SDL_GameControllerButton button;
    WORD bit;
};

// ReadGamepad asks only for the buttons listed here, so one left out is never reported.
constexpr ButtonBit ButtonBits[] = {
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

// SDL's triggers run 0..32767, XInput's 0..255.
BYTE Trigger(SDL_GameController* controller, SDL_GameControllerAxis axis)
{
    int value = SDL_GameControllerGetAxis(controller, axis);
    // Multiplying before dividing keeps the fraction: 16384 * 255 / 32767 gives 127 and 32767
    // gives 255. The product fits an int, and negative readings stop at 0 instead of wrapping in
    // the byte.
    return static_cast<BYTE>(value <= 0 ? 0 : value * 255 / 32767);
}

// SDL's Y axes point down, XInput's up; -32768 has no negation in 16 bits and becomes the top.
SHORT Upwards(Sint16 value)
{
    return static_cast<SHORT>(value == -32768 ? 32767 : -value);
}
} // namespace

XINPUT_GAMEPAD ReadGamepad(SDL_GameController* controller)
{
    XINPUT_GAMEPAD pad{};
    for (const ButtonBit& entry : ButtonBits)
        if (SDL_GameControllerGetButton(controller, entry.button) != 0)
            pad.wButtons |= entry.bit;
    pad.bLeftTrigger = Trigger(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    pad.bRightTrigger = Trigger(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    pad.sThumbLX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    pad.sThumbLY = Upwards(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    pad.sThumbRX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    pad.sThumbRY = Upwards(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    return pad;
}
