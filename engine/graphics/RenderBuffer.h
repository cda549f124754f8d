#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

namespace Corvane::Graphics
{
class Texture;

// A colour target whose image can also be sampled.
class RenderBuffer : public Object
{
public:
    virtual ptr<Texture> GetTexture() = 0;
    // The vertical texture coordinate of the image's top row: 0 or 1, by backend.
    virtual float GetTopTexCoord() = 0;

protected:
    RenderBuffer() = default;
};
} // namespace Corvane::Graphics
