#pragma once

#include <cstdint>

namespace Corvane::Input
{
// One input event of the keyboard or the mouse.
struct Event
{
    enum Device : int32_t
    {
        Keyboard = 0,
        Mouse = 1,
    };

    // Keyboard types.
    static constexpr int32_t KeyDown = 0;
    static constexpr int32_t KeyUp = 1;
    static constexpr int32_t Character = 2;
    // Mouse types.
    static constexpr int32_t ButtonDown = 0;
    static constexpr int32_t ButtonUp = 1;
    static constexpr int32_t RawMotion = 2;
    static constexpr int32_t CursorPosition = 3;
    static constexpr int32_t DoubleClick = 4;

    struct Motion
    {
        float dx;
        float dy;
        int16_t wheel;
    };

    struct Position
    {
        int32_t x;
        int32_t y;
    };

    int32_t device;
    int32_t type;
    union
    {
        // Key down and key up: the engine key code (Keys::_).
        int32_t key;
        // One UTF-16 code unit.
        char16_t character;
        // 0 left, 1 right, 2 middle.
        int32_t button;
        Motion motion;
        Position cursor;
    };
};

static_assert(sizeof(Event) == 20, "Event is 20 bytes");
} // namespace Corvane::Input
