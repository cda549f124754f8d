/*
 * Turns a uniform declaration, which is no value itself, into a value other nodes can use. Its
 * type comes from the uniform, which must therefore not be null.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"
#include "engine/graphics/shaders/UniformNode.h"

namespace Corvane::Graphics::Shaders
{
class ReadUniformNode : public ValueNode
{
public:
    explicit ReadUniformNode(const ptr<UniformNode>& uniform) : uniform(uniform) {}

    NodeType GetType() const override { return NodeType::ReadUniform; }
    DataType GetValueType() const override { return uniform->GetDataType(); }
    const ptr<UniformNode>& GetUniform() const { return uniform; }

private:
    ptr<UniformNode> uniform;
};
} // namespace Corvane::Graphics::Shaders
