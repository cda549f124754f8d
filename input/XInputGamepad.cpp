/*
 * Holds on to one XInput pad and turns its state into change events. IsConnected looks for a pad
 * and Poll reads it, giving it up when a read fails.
 */
#include "input/XInputGamepad.h"

#include <utility>

namespace Vermora::UserInput
{
namespace
{
WORD MotorSpeed(float strength)
{
    // NaN fails both tests and stops the motor.
    float clamped = strength > 1.0f ? 1.0f : strength > 0.0f ? strength : 0.0f;
    // Half strength gives 32767, as the conversion drops the fraction.
    return WORD(clamped * 65535.0f);
}
} // namespace

bool XInputGamepad::IsConnected()
{
    // A pad already held isn't queried here; Poll finds out when it is gone.
    if (padIndex != NoPad)
        return true;
    for (int32_t slot = 0; slot < SlotCount; ++slot)
    {
        XINPUT_STATE state{};
        if (XInputGetState(DWORD(slot), &state) == ERROR_SUCCESS)
        {
            padIndex = slot;
            return true;
        }
    }
    return false;
}

void XInputGamepad::Poll(std::vector<int32_t>& events)
{
    // After the swap the last reading serves as the previous one, and the older one is
    // overwritten.
    std::swap(current, previous);
    std::swap(currentRecord, previousRecord);
    current = XINPUT_STATE{};
    if (padIndex == NoPad || XInputGetState(DWORD(padIndex), &current) != ERROR_SUCCESS)
    {
        // Lets IsConnected search again; this poll adds no events.
        padIndex = NoPad;
        currentRecord = GamepadRecord{};
        return;
    }
    currentRecord = GamepadRecord::FromState(current.Gamepad);
    currentRecord.AppendChanges(previousRecord, events);
}

void XInputGamepad::Vibrate(float left, float right)
{
    if (padIndex == NoPad)
        return;
    XINPUT_VIBRATION vibration{MotorSpeed(left), MotorSpeed(right)};
    XInputSetState(DWORD(padIndex), &vibration);
}
} // namespace Vermora::UserInput
