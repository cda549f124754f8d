/*
 * Plugs a software-made controller into SDL, so that tests can press buttons, move axes and see
 * rumble requests without hardware. The constructor attaches and opens the device, the setters
 * feed it through the joystick handle, and SDL reports rumble back through a static callback that
 * writes into the object. Unplug, also run by the destructor, undoes the attachment.
 */
#include "SdlControllers.h"
#include "XInputShimTesting.h"

namespace XInputShim::Testing
{
VirtualPad::VirtualPad()
{
    if (!EnsureSdlControllers())
        return;
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    // A to d-pad right: SDL maps a virtual controller's buttons in its own button order.
    description.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    description.name = "Virtual test pad";
    // SDL hands this pointer back to OnRumble, so the object must stay at its address while
    // attached.
    description.userdata = this;
    description.Rumble = &VirtualPad::OnRumble;
    int device = SDL_JoystickAttachVirtualEx(&description);
    if (device >= 0)
        joystick = SDL_JoystickOpen(device);
}

VirtualPad::~VirtualPad()
{
    Unplug();
}

void VirtualPad::Unplug()
{
    if (joystick == nullptr)
        return;
    // The id is read while the handle is still open. Detaching needs a device index, which can
    // shift as devices come and go, so the loop below finds it again by id.
    SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_JoystickGetDeviceInstanceID(device) == instance)
            SDL_JoystickDetachVirtual(device);
}

void VirtualPad::SetButton(SDL_GameControllerButton button, bool down)
{
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::SetAxis(SDL_GameControllerAxis axis, Sint16 value)
{
    // A virtual trigger is a full-range axis that SDL's mapping halves: at rest it sits at -32768.
    bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // Trigger values are given as 0..32767: 0 becomes -32767, 16384 becomes 1 and 32767 stays
    // 32767.
    int raw = trigger ? value * 2 - 32767 : value;
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(raw));
}

int VirtualPad::OnRumble(void* pad, Uint16 low, Uint16 high)
{
    Rumble& rumble = static_cast<VirtualPad*>(pad)->rumble;
    rumble.low = low;
    rumble.high = high;
    ++rumble.requests;
    // Zero tells SDL that the rumble succeeded.
    return 0;
}
} // namespace XInputShim::Testing
