/*
 * Hands out the arguments of an action by number and raises a separate failure for an empty one.
 * The result refers to the node's own member, so it lasts as long as the node.
 */
#include "engine/graphics/shaders/ActionNode.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics::Shaders
{
const ptr<ValueNode>& ActionNode::GetArgument(int32_t number) const
{
    if (number == 0)
    {
        if (!a)
            throw new Exception("Argument A is unavailable");
        return a;
    }
    if (number == 1)
    {
        if (!b)
            throw new Exception("Argument B is unavailable");
        return b;
    }
    throw new Exception("Invalid argument number for action node");
}
} // namespace Corvane::Graphics::Shaders
