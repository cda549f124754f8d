/*
 * Carries a value together with the interpolant index it is stored under. It derives from Node,
 * not ValueNode, because a write yields nothing: the generator prints it as an assignment
 * statement and gives it no temporary.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// An interpolant written by a vertex shader.
class InterpolateNode : public Node
{
public:
    InterpolateNode(DataType dataType, int32_t index, const ptr<ValueNode>& value)
        : dataType(dataType), index(index), value(value)
    {
    }

    NodeType GetType() const override { return NodeType::Interpolate; }
    DataType GetDataType() const { return dataType; }
    int32_t GetIndex() const { return index; }
    const ptr<ValueNode>& GetValue() const { return value; }

private:
    DataType dataType;
    int32_t index;
    ptr<ValueNode> value;
};
} // namespace Corvane::Graphics::Shaders
