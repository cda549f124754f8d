#pragma once

// The four user slots and the game controllers plugged into them.

#include <SDL.h>
#include <Xinput.h>

#include <memory>

struct SdlControllerDeleter
{
    // SDL_Quit has closed every controller already when the slots go at exit.
    void operator()(SDL_GameController* controller) const
    {
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0)
            SDL_GameControllerClose(controller);
    }
};

struct PadSlot
{
    std::unique_ptr<SDL_GameController, SdlControllerDeleter> controller;
    SDL_JoystickID instance = -1;
    XINPUT_GAMEPAD last{};
    DWORD packetNumber = 0;
    XINPUT_VIBRATION vibration{};
    // When the rumble was last asked of SDL, in SDL ticks.
    Uint32 rumbleArmedAt = 0;
};

namespace PadSlots
{
// Reads the controllers, frees the slots of those unplugged and gives new ones the lowest free slots.
void Refresh();
// The slot's pad, or null when none is plugged into it.
PadSlot* Find(DWORD userIndex);
} // namespace PadSlots
