/*
 * Checks wrap modes: 0 to 3 come back unchanged, so calls can wrap a value inline.
 */
#include "engine/graphics/SamplerSettings.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics
{
int32_t SamplerSettings::CheckedWrapMode(int32_t mode)
{
    if (mode < 0 || mode > 3)
        throw new Exception("Invalid wrap mode");
    return mode;
}
} // namespace Corvane::Graphics
