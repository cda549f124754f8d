#include "GamepadState.h"
#include "PadSlots.h"
#include "SdlControllers.h"

#include <cstring>

namespace
{
// SDL caps a rumble's duration; while the speeds are not zero it is asked again well before it ends.
constexpr Uint32 RumbleDurationMs = 60000;
constexpr Uint32 RumbleRearmMs = 30000;

void ArmRumble(PadSlot& slot)
{
    SDL_GameControllerRumble(slot.controller.get(), slot.vibration.wLeftMotorSpeed, slot.vibration.wRightMotorSpeed,
                             RumbleDurationMs);
    slot.rumbleArmedAt = SDL_GetTicks();
}

void KeepRumbling(PadSlot& slot)
{
    bool moving = slot.vibration.wLeftMotorSpeed != 0 || slot.vibration.wRightMotorSpeed != 0;
    if (moving && SDL_GetTicks() - slot.rumbleArmedAt >= RumbleRearmMs)
        ArmRumble(slot);
}

// The plugged pad of a valid slot, or null with the code to answer.
PadSlot* PadOf(DWORD userIndex, const void* record, DWORD& code)
{
    if (userIndex >= XUSER_MAX_COUNT || record == nullptr)
    {
        code = ERROR_BAD_ARGUMENTS;
        return nullptr;
    }
    code = ERROR_DEVICE_NOT_CONNECTED;
    if (!EnsureSdlControllers())
        return nullptr;
    PadSlots::Refresh();
    return PadSlots::Find(userIndex);
}
} // namespace

// Pads take slots in the order they are plugged in (lowest free first), not by the driver's numbering;
// SDL maps many controllers that Windows would not count as XInput pads.
DWORD XInputGetState(DWORD userIndex, XINPUT_STATE* state)
{
    DWORD code = ERROR_SUCCESS;
    PadSlot* slot = PadOf(userIndex, state, code);
    if (slot == nullptr)
        return code;
    XINPUT_GAMEPAD pad = ReadGamepad(slot->controller.get());
    if (std::memcmp(&pad, &slot->last, sizeof(pad)) != 0)
        ++slot->packetNumber;
    slot->last = pad;
    state->dwPacketNumber = slot->packetNumber;
    state->Gamepad = pad;
    KeepRumbling(*slot);
    return ERROR_SUCCESS;
}

// A pad without motors answers success, as under Windows.
DWORD XInputSetState(DWORD userIndex, XINPUT_VIBRATION* vibration)
{
    DWORD code = ERROR_SUCCESS;
    PadSlot* slot = PadOf(userIndex, vibration, code);
    if (slot == nullptr)
        return code;
    slot->vibration = *vibration;
    ArmRumble(*slot);
    return ERROR_SUCCESS;
}
