#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// An attribute layout realised on the device: connects vertex buffers to shader inputs.
class AttributeBinding : public Object
{
protected:
    AttributeBinding() = default;
};
} // namespace Corvane::Graphics
