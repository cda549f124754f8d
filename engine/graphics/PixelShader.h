#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// A pixel shader made from this backend's compiled-shader bytes.
class PixelShader : public Object
{
protected:
    PixelShader() = default;
};
} // namespace Corvane::Graphics
