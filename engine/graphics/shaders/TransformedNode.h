/*
 * Stands in an expression tree for a value the pixel shader receives, holding just its type and
 * index, which are set at construction and have no setters.
 */
#pragma once

#include "engine/graphics/shaders/Node.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// An interpolant read in a pixel shader.
class TransformedNode : public ValueNode
{
public:
    TransformedNode(DataType dataType, int32_t index) : dataType(dataType), index(index) {}

    NodeType GetType() const override { return NodeType::Transformed; }
    DataType GetValueType() const override { return dataType; }
    int32_t GetIndex() const { return index; }

private:
    DataType dataType;
    int32_t index;
};
} // namespace Corvane::Graphics::Shaders
