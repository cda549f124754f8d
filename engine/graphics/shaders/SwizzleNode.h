#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"

#include <string>

namespace Corvane::Graphics::Shaders
{
// Components of a value picked by a mask of component letters; the mask is copied.
class SwizzleNode : public ValueNode
{
public:
    SwizzleNode(const ptr<ValueNode>& value, std::string mask);

    NodeType GetType() const override { return NodeType::Swizzle; }
    // The vector of the value's base type with as many components as the mask has letters.
    DataType GetValueType() const override;
    const ptr<ValueNode>& GetValue() const { return value; }
    const std::string& GetMask() const { return mask; }

private:
    ptr<ValueNode> value;
    std::string mask;
};
} // namespace Corvane::Graphics::Shaders
