#pragma once

#include "engine/base/Object.h"
#include "engine/graphics/DataType.h"
#include "engine/graphics/shaders/NodeType.h"

namespace Corvane::Graphics::Shaders
{
// A node of a shader graph: immutable once made, children held as counted references.
class Node : public Object
{
public:
    virtual NodeType GetType() const = 0;
    // Deletes the node without recursing: children freed by its destructor are deleted after it, one at a
    // time, so a chain of any length needs no stack per node.
    void Free() override;

private:
    Node* nextPending = nullptr;
};

// A node that yields a value of a data type.
class ValueNode : public Node
{
public:
    virtual DataType GetValueType() const = 0;
};
} // namespace Corvane::Graphics::Shaders
