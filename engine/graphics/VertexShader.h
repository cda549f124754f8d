#pragma once

#include "engine/base/Object.h"

namespace Corvane::Graphics
{
// A vertex shader made from this backend's compiled-shader bytes.
class VertexShader : public Object
{
protected:
    VertexShader() = default;
};
} // namespace Corvane::Graphics
