/*
 * Records that a value is to be taken as another data type, without testing whether the two types
 * fit.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"

namespace Corvane::Graphics::Shaders
{
// A value converted to another data type.
class ConversionNode : public ValueNode
{
public:
    ConversionNode(DataType dataType, const ptr<ValueNode>& value) : dataType(dataType), value(value) {}

    NodeType GetType() const override { return NodeType::Conversion; }
    // The target type; the operand's own type comes from GetValue()->GetValueType().
    DataType GetValueType() const override { return dataType; }
    const ptr<ValueNode>& GetValue() const { return value; }

private:
    DataType dataType;
    ptr<ValueNode> value;
};
} // namespace Corvane::Graphics::Shaders
