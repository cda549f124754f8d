/*
 * Holds one integer literal of a shader graph, which the generator writes as plain digits into an
 * Int temporary of its own.
 */
#pragma once

#include "engine/graphics/shaders/Node.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
class IntConstNode : public ValueNode
{
public:
    explicit IntConstNode(int32_t value) : value(value) {}

    NodeType GetType() const override { return NodeType::IntConst; }
    DataType GetValueType() const override { return DataType::Int; }
    int32_t GetValue() const { return value; }

private:
    int32_t value;
};
} // namespace Corvane::Graphics::Shaders
