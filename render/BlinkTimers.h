#pragma once

namespace Vermora::Render
{
// Two repeating timers whose phase flags make interface elements blink (0.3 s and 1.2 s).
struct BlinkTimers
{
    struct Timer
    {
        float period;
        float remaining;
        bool running = true;
        bool repeating = true;
    };

    // Fast timer first; each expiry flips its phase.
    void Update(float dt);

    Timer fast{0.3f, 0.3f};
    bool fastPhase = false;
    Timer slow{1.2f, 1.2f};
    bool slowPhase = false;
};
} // namespace Vermora::Render
