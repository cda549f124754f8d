#pragma once

#include "engine/input/Keys.h"

#include <cstdint>

namespace Corvane::Input
{
// Which keys and mouse buttons are down and where the cursor is.
struct State
{
    static constexpr int ButtonCount = 3;

    bool keys[Keys::Count] = {};
    bool buttons[ButtonCount] = {};
    int32_t cursorX = 0;
    int32_t cursorY = 0;
};
} // namespace Corvane::Input
