/*
 * Pairs a uniform array with the value that selects an element. The generator numbers both first
 * and then writes the uniform's name with the index temporary in brackets.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"
#include "engine/graphics/shaders/UniformNode.h"

namespace Corvane::Graphics::Shaders
{
// One element of a uniform array, chosen by an index value.
class ReadUniformArrayNode : public ValueNode
{
public:
    ReadUniformArrayNode(const ptr<UniformNode>& uniform, const ptr<ValueNode>& index) : uniform(uniform), index(index)
    {
    }

    NodeType GetType() const override { return NodeType::ReadUniformArray; }
    // The uniform's data type is that of one element; the uniform must not be null here.
    DataType GetValueType() const override { return uniform->GetDataType(); }
    const ptr<UniformNode>& GetUniform() const { return uniform; }
    const ptr<ValueNode>& GetIndex() const { return index; }

private:
    ptr<UniformNode> uniform;
    ptr<ValueNode> index;
};
} // namespace Corvane::Graphics::Shaders
