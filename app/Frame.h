#pragma once

#include "app/FrameClock.h"

namespace Vermora
{
struct AppGlobals;

// What the message loop runs once per turn.
struct FrameState
{
    FrameClock clock;
    AppGlobals* globals;
};

// One frame: the time step, Steam's callbacks, the input events, the world (unless a modal dialogue
// runs), the dialogue, the Core, the renderer, the frame count.
void TickFrame(FrameState& state);
} // namespace Vermora
