/*
 * Keeps opened controllers in a fixed table shared by all callers, matched to SDL's devices by
 * instance id. Refresh brings the table up to date and Find looks into it, so Refresh has to run
 * first for a current answer.
 */
#include "PadSlots.h"

#include <array>

namespace
{
std::array<PadSlot, XUSER_MAX_COUNT>& Slots()
{
    static std::array<PadSlot, XUSER_MAX_COUNT> slots;
    return slots;
}

bool InSomeSlot(SDL_JoystickID instance)
{
    for (const PadSlot& slot : Slots())
        if (slot.controller != nullptr && slot.instance == instance)
            return true;
    return false;
}

PadSlot* FreeSlot()
{
    for (PadSlot& slot : Slots())
        if (slot.controller == nullptr)
            return &slot;
    return nullptr;
}
} // namespace

namespace PadSlots
{
void Refresh()
{
    SDL_GameControllerUpdate();
    // Emptying comes before filling, so a slot freed here can be taken by a new device in the same
    // call. The fresh PadSlot also resets the packet number and the vibration.
    for (PadSlot& slot : Slots())
        if (slot.controller != nullptr && !SDL_GameControllerGetAttached(slot.controller.get()))
            slot = PadSlot{};
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
    {
        SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
        PadSlot* slot = nullptr;
        if (!SDL_IsGameController(device) || InSomeSlot(instance) || (slot = FreeSlot()) == nullptr)
            continue;
        // A failed open leaves the pointer null, so the slot still counts as free.
        slot->controller.reset(SDL_GameControllerOpen(device));
        if (slot->controller != nullptr)
            slot->instance = instance;
    }
}

PadSlot* Find(DWORD userIndex)
{
    // The index is not checked here: callers pass one below XUSER_MAX_COUNT.
    PadSlot& slot = Slots()[userIndex];
    return slot.controller != nullptr ? &slot : nullptr;
}
} // namespace PadSlots
