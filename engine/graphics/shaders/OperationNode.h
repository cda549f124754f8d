#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"
#include "engine/graphics/shaders/OperationCode.h"

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// An operation on up to four operands with a result type chosen by its builder.
class OperationNode : public ValueNode
{
public:
    OperationNode(OperationCode operation, DataType resultType);
    OperationNode(OperationCode operation, DataType resultType, const ptr<ValueNode>& a);
    OperationNode(OperationCode operation, DataType resultType, const ptr<ValueNode>& a, const ptr<ValueNode>& b);
    OperationNode(OperationCode operation, DataType resultType, const ptr<ValueNode>& a, const ptr<ValueNode>& b,
                  const ptr<ValueNode>& c);
    // Always a new float4 from four operands.
    OperationNode(const ptr<ValueNode>& a, const ptr<ValueNode>& b, const ptr<ValueNode>& c, const ptr<ValueNode>& d);

    NodeType GetType() const override { return NodeType::Operation; }
    DataType GetValueType() const override { return resultType; }
    OperationCode GetOperation() const { return operation; }
    int32_t GetCount() const { return count; }
    const ptr<ValueNode>& GetA() const { return operands[0]; }
    const ptr<ValueNode>& GetB() const { return operands[1]; }
    const ptr<ValueNode>& GetC() const { return operands[2]; }
    const ptr<ValueNode>& GetD() const { return operands[3]; }
    // Operand 0 to 3 (null beyond the count); another number raises "Invalid argument number for operation node".
    const ptr<ValueNode>& GetArgument(int32_t number) const;

private:
    OperationCode operation;
    DataType resultType;
    int32_t count;
    ptr<ValueNode> operands[4];
};
} // namespace Corvane::Graphics::Shaders
