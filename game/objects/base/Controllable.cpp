/*
 * Carries control inputs from a pending copy to the object through virtual setters.
 * SetPendingInput only records a wish; ApplyPendingInputs later turns each difference into a
 * setter call, so an override hears changes, not every tick. Callers number inputs from 1 to 5,
 * while the arrays and CallSetter count from 0 to 4.
 */
#include "game/objects/base/Controllable.h"

#include "engine/base/StreamWriter.h"

#include <cassert>
#include <cstdint>

namespace Vermora::Game
{

void Controllable::WriteState(Corvane::StreamWriter& writer) const
{
    // Inputs 1 and 3 held give 1 + 4 = 5.
    uint32_t mask = 0;
    for (int i = 0; i < InputCount; ++i)
        if (inputs[i])
            mask |= 1u << i;
    writer.WriteShortly(mask);
}

void Controllable::SetPendingInput(int input, bool value)
{
    assert(input >= 1 && input <= InputCount);
    pending[input - 1] = value;
}

bool Controllable::GetPendingInput(int input) const
{
    assert(input >= 1 && input <= InputCount);
    return pending[input - 1];
}

void Controllable::ApplyPendingInputs()
{
    for (int i = 0; i < InputCount; ++i)
        if (pending[i] != inputs[i])
            CallSetter(i, pending[i]);
}

void Controllable::ReapplyHeldInputs()
{
    // Goes by the current inputs, not the pending ones, and so repeats calls that
    // ApplyPendingInputs would skip as unchanged.
    for (int i = 0; i < InputCount; ++i)
        if (inputs[i])
            CallSetter(i, true);
}

void Controllable::CallSetter(int index, bool value)
{
    switch (index)
    {
    case 0:
        SetInput1(value);
        break;
    case 1:
        SetInput2(value);
        break;
    case 2:
        SetInput3(value);
        break;
    case 3:
        SetInput4(value);
        break;
    default:
        SetInput5(value);
        break;
    }
}

} // namespace Vermora::Game
