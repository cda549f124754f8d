/*
 * Counts both blink timers down by the frame time and flips a phase at each expiry.
 */
#include "render/BlinkTimers.h"

namespace Vermora::Render
{
namespace
{
void Step(BlinkTimers::Timer& timer, bool& phase, float dt)
{
    timer.remaining -= dt;
    if (!timer.running || timer.remaining > 0)
        return;
    // The overshoot is dropped: a 1 s frame flips the fast phase once.
    if (timer.repeating)
        timer.remaining = timer.period;
    else
    {
        timer.remaining = 0;
        timer.running = false;
    }
    phase = !phase;
}
} // namespace

void BlinkTimers::Update(float dt)
{
    Step(fast, fastPhase, dt);
    Step(slow, slowPhase, dt);
}
} // namespace Vermora::Render
