#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// Shader constants on the device, replaced whole by Context::SetUniformBufferData.
class UniformBuffer : public Object
{
protected:
    UniformBuffer() = default;
};
} // namespace Corvane::Graphics
