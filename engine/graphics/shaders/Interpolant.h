#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"
#include "engine/graphics/shaders/Expression.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// A value passed from the vertex shader to the pixel shader under an index.
class Interpolant
{
public:
    Interpolant(DataType dataType, int32_t index);

    // The pixel shader's read; every reader shares the one node.
    const Expression& Read() const { return read; }
    // The vertex shader's write; the value must have the interpolant's type, else "Wrong interpolant type".
    Expression Write(const Expression& value) const;

    DataType GetDataType() const { return dataType; }
    int32_t GetIndex() const { return index; }

private:
    DataType dataType;
    int32_t index;
    Expression read;
};
} // namespace Corvane::Graphics::Shaders
