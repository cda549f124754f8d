/*
 * A leaf of the shader graph that holds one float fixed at construction and reports its value type
 * as Float, so it can stand where a scalar value is expected.
 */
#pragma once

#include "engine/graphics/shaders/Node.h"

namespace Corvane::Graphics::Shaders
{
class FloatConstNode : public ValueNode
{
public:
    explicit FloatConstNode(float value) : value(value) {}

    NodeType GetType() const override { return NodeType::FloatConst; }
    DataType GetValueType() const override { return DataType::Float; }
    float GetValue() const { return value; }

private:
    float value;
};
} // namespace Corvane::Graphics::Shaders
