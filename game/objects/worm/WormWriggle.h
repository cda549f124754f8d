#pragma once

#include "zloat/Zloat.h"

namespace Vermora::Game
{

// The forward-wriggle oscillator: while the worm pushes forward its amplitude rises and
// its phase runs 0..8; the body's wave and the head's lift follow it.
class WormWriggle
{
public:
    // The amplitude steps are per tick, not per second.
    void Tick(zloat dt);

    zloat GetPhase() const { return phase; }
    zloat GetAmplitude() const { return amplitude; }
    bool IsForward() const { return forward; }
    void SetForward(bool value) { forward = value; }

private:
    zloat phase = ZloatFromInt(-3);
    bool forward = false;
    zloat amplitude;
};

} // namespace Vermora::Game
