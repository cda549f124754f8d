#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// A statement with an effect: set the vertex position (0) or discard by negative components (1).
class ActionNode : public Node
{
public:
    enum Action : int32_t
    {
        SetPosition = 0,
        Clip = 1,
    };

    // Sets the vertex position to the value.
    explicit ActionNode(const ptr<ValueNode>& value) : ActionNode(SetPosition, value) {}
    ActionNode(int32_t action, const ptr<ValueNode>& value) : action(action), count(1), a(value) {}

    NodeType GetType() const override { return NodeType::Action; }
    int32_t GetAction() const { return action; }
    int32_t GetCount() const { return count; }
    // Argument 0 or 1; raises "Invalid argument number for action node", "Argument A is unavailable"
    // or "Argument B is unavailable".
    const ptr<ValueNode>& GetArgument(int32_t number) const;

private:
    int32_t action;
    int32_t count;
    ptr<ValueNode> a;
    ptr<ValueNode> b;
};
} // namespace Corvane::Graphics::Shaders
