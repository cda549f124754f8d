#pragma once

namespace Vermora
{
// Steps a presentation value (fades, blends) toward 1 or 0. True on the step that reaches the
// limit; false, with the value unchanged, once it is there.
bool IncreaseToOne(float& value, float step);
bool DecreaseToZero(float& value, float step);
} // namespace Vermora
