/*
 * Moves a float by a step and clamps it at 1 or 0, storing the limit exactly so the equality test
 * of the next call holds.
 */
#include "common/ValueSteppers.h"

namespace Vermora
{
bool IncreaseToOne(float& value, float step)
{
    if (value == 1.0f)
        return false;
    value += step;
    if (value >= 1.0f)
    {
        value = 1.0f;
        return true;
    }
    return false;
}

bool DecreaseToZero(float& value, float step)
{
    if (value == 0.0f)
        return false;
    value -= step;
    if (value <= 0.0f)
    {
        value = 0.0f;
        return true;
    }
    return false;
}
} // namespace Vermora
