#pragma once

#include "engine/base/Timer.h"

#include <cstdint>

namespace Vermora
{
// Which control device steers player 1's creature. A switch between devices locks out every
// other device for 2 s of play; the mouse, whose motion is noisy, takes over only after more
// than 80 further requests within the second after its first one.
class InputDeviceIndicator
{
public:
    enum Device : int32_t
    {
        None = 0,
        Keyboard = 1,
        Gamepad = 2,
        Mouse = 3,
    };

    // Asks that the device become current; true when it is current afterwards. Any other number
    // than the three devices is refused.
    bool SetDevice(int32_t device);
    // Advances the lock and the mouse window (seconds); called only while the game is played.
    void Update(float dt);

    int32_t GetLastUsed() const { return lastUsed; }
    int32_t GetCurrent() const { return current; }
    int32_t GetDefaultDevice() const { return defaultDevice; }
    bool IsLocked() const { return locked; }

    void SetLastUsed(int32_t device) { lastUsed = device; }
    // Gamepad while one is connected, else keyboard.
    void SetDefaultDevice(int32_t device) { defaultDevice = device; }

private:
    static constexpr float LockTime = 2.0f;
    static constexpr float MouseWindowTime = 1.0f;
    static constexpr int32_t MouseRequestsNeeded = 80;

    // Makes the device current, locking when another one was.
    void SwitchTo(int32_t device);

    int32_t lastUsed = None;
    int32_t current = None;
    int32_t defaultDevice = Keyboard;
    bool locked = false;
    Corvane::FloatTimer lockTimer;
    Corvane::FloatTimer mouseWindow;
    int32_t mouseCount = 0;
};
} // namespace Vermora
