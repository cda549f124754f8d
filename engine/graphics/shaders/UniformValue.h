#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Expression.h"
#include "engine/graphics/shaders/UniformNode.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// A uniform as its users see it: one shared read expression and the uniform's declaration.
class UniformValue
{
public:
    explicit UniformValue(const ptr<UniformNode>& uniform);

    // The uniform's read; every reader shares the one node.
    const Expression& Read() const { return read; }
    operator const Expression&() const { return read; }
    const ptr<UniformNode>& GetUniform() const { return uniform; }

    // Writes the value into the group's data (uploaded separately). The group must be finalized and the
    // size must be the uniform's, else "Can't set uniform value".
    void Set(const void* value, uint32_t byteSize) const;
    void Set(float value) const { Set(&value, sizeof(value)); }

private:
    Expression read;
    ptr<UniformNode> uniform;
};
} // namespace Corvane::Graphics::Shaders
