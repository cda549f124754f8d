/*
 * Keeps the current device and rules on requests to change it: keyboard and gamepad switch at once
 * unless locked, while mouse requests are counted in a window that Update closes and judges.
 */
#include "input/InputDeviceIndicator.h"

namespace Vermora
{
bool InputDeviceIndicator::SetDevice(int32_t device)
{
    if (device == current)
        return true;
    if (locked)
        return false;
    if (device == Mouse)
    {
        if (current == None)
        {
            current = Mouse;
            return true;
        }
        if (!mouseWindow.IsRunning())
        {
            mouseWindow.Start(MouseWindowTime);
            mouseCount = 0;
        }
        else
        {
            // The request that opened the window is not counted, so a takeover needs 82 in all: 81
            // > 80.
            ++mouseCount;
        }
        return false;
    }
    if (device != Keyboard && device != Gamepad)
        return false;
    SwitchTo(device);
    return true;
}

void InputDeviceIndicator::Update(float dt)
{
    // The count is cleared when the next window opens.
    if (mouseWindow.IsRunning() && mouseWindow.Update(dt) && mouseCount > MouseRequestsNeeded && current != Mouse)
        SwitchTo(Mouse);
    if (locked && lockTimer.Update(dt))
        locked = false;
}

void InputDeviceIndicator::SwitchTo(int32_t device)
{
    // Leaving None sets no lock, so the first device can be replaced at once.
    if (current != None)
    {
        locked = true;
        lockTimer.Start(LockTime);
    }
    current = device;
}
} // namespace Vermora
