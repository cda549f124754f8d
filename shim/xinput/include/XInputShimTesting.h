#pragma once

// Test hook of the XInput layer: a pad plugged in as SDL's virtual game controller, so the calls go
// through SDL's own controller mapping. Harmless when unused.

#include <SDL.h>

namespace XInputShim::Testing
{
class VirtualPad
{
public:
    // Plugged in at once; it takes the lowest free user slot at the next XInput call.
    VirtualPad();
    // Unplugs it.
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool IsPlugged() const { return joystick != nullptr; }
    void Unplug();
    void SetButton(SDL_GameControllerButton button, bool down);
    // SDL's ranges: sticks -32768..32767 with Y positive downwards, triggers 0..32767.
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value);

    struct Rumble
    {
        Uint16 low = 0;
        Uint16 high = 0;
        int requests = 0;
    };
    // The motor speeds SDL last asked of the pad, and how many requests came.
    const Rumble& GetRumble() const { return rumble; }

private:
    static int OnRumble(void* pad, Uint16 low, Uint16 high);

    SDL_Joystick* joystick = nullptr;
    Rumble rumble;
};
} // namespace XInputShim::Testing
