#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// An image on the device that shaders sample; made by the device, render buffers and depth-stencil buffers.
class Texture : public Object
{
protected:
    Texture() = default;
};
} // namespace Corvane::Graphics
