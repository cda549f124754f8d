/*
 * Builds operation nodes whose count always matches the constructor used. The slots past the count
 * stay null, and the generator walks only the first count operands. Neither operand types nor the
 * fit of code and count is checked here, so the builder must pass a matching set.
 */
#include "engine/graphics/shaders/OperationNode.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics::Shaders
{
OperationNode::OperationNode(OperationCode operation, DataType resultType)
    : operation(operation), resultType(resultType), count(0)
{
}

OperationNode::OperationNode(OperationCode operation, DataType resultType, const ptr<ValueNode>& a)
    : operation(operation), resultType(resultType), count(1), operands{a}
{
}

OperationNode::OperationNode(OperationCode operation, DataType resultType, const ptr<ValueNode>& a,
                             const ptr<ValueNode>& b)
    : operation(operation), resultType(resultType), count(2), operands{a, b}
{
}

OperationNode::OperationNode(OperationCode operation, DataType resultType, const ptr<ValueNode>& a,
                             const ptr<ValueNode>& b, const ptr<ValueNode>& c)
    : operation(operation), resultType(resultType), count(3), operands{a, b, c}
{
}

OperationNode::OperationNode(const ptr<ValueNode>& a, const ptr<ValueNode>& b, const ptr<ValueNode>& c,
                             const ptr<ValueNode>& d)
    : operation(OperationCode::NewFloat4), resultType(DataType::Float4), count(4), operands{a, b, c, d}
{
}

// The bound is the array's size, not the count: on a node with two operands, number 2 returns a
// null reference and number 4 raises.
const ptr<ValueNode>& OperationNode::GetArgument(int32_t number) const
{
    if (number < 0 || number > 3)
        throw new Exception("Invalid argument number for operation node");
    return operands[number];
}
} // namespace Corvane::Graphics::Shaders
