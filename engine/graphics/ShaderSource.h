#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

namespace Corvane
{
class OutputStream;
} // namespace Corvane

namespace Corvane::Graphics
{
// Shader text in a backend's language, made by that backend's shader generator.
class ShaderSource : public Object
{
public:
    // Writes the source in the backend's serialized form.
    virtual void Serialize(const ptr<OutputStream>& output) const = 0;
};
} // namespace Corvane::Graphics
