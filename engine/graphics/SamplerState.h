#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// Filters, wrap modes, LOD range and border colour on the device.
class SamplerState : public Object
{
protected:
    SamplerState() = default;
};
} // namespace Corvane::Graphics
