#pragma once

#include <cstdint>

namespace Vermora::Render
{
// One running rumble: two amplitudes shaped over the duration by a curve. Held by value; a run
// flag, when given, is one of the renderer's state flags and ends the effect once it is false.
struct VibrationEffect
{
    int32_t curve = 0;
    float duration = 0;
    float elapsed = 0;
    float rightAmplitude = 0;
    float leftAmplitude = 0;
    float rightValue = 0;
    float leftValue = 0;
    bool done = false;
    const bool* runFlag = nullptr;

    // Ages the effect by dt and computes both values of this frame.
    void Advance(float dt);
};

// The curve's factor at t in 0..1: 0 constant, 1 (2 - t)t, 2 t², 3 t, 4 1 - (2 - t)t, 5 1 - t²,
// 6 1 - t, 7 one smooth pulse; any other curve gives 0.
float VibrationCurve(int32_t curve, float t);
} // namespace Vermora::Render
