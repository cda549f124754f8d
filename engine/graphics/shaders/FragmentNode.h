/*
 * Pairs a value with the index of the render target it goes to; it derives from Node and not from
 * ValueNode, so it can't serve as an operand itself.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// A pixel output: the value written to a render target.
class FragmentNode : public Node
{
public:
    FragmentNode(int32_t target, const ptr<ValueNode>& value) : target(target), value(value) {}
    // Without an index the value goes to target 0.
    explicit FragmentNode(const ptr<ValueNode>& value) : FragmentNode(0, value) {}

    NodeType GetType() const override { return NodeType::Fragment; }
    int32_t GetTarget() const { return target; }
    const ptr<ValueNode>& GetValue() const { return value; }

private:
    int32_t target;
    ptr<ValueNode> value;
};
} // namespace Corvane::Graphics::Shaders
