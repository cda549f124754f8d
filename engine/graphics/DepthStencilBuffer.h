#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

namespace Corvane::Graphics
{
class Texture;

// 24-bit depth and 8-bit stencil.
class DepthStencilBuffer : public Object
{
public:
    // The depth as a texture, or none when the buffer was not made to be a resource.
    virtual ptr<Texture> GetTexture() = 0;

protected:
    DepthStencilBuffer() = default;
};
} // namespace Corvane::Graphics
