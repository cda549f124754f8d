/*
 * Joins two statements into one root, so a chain of these holds a whole shader. The generator
 * visits first before second and writes nothing for the node itself.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/shaders/Node.h"

namespace Corvane::Graphics::Shaders
{
// Two statements, first before second.
class SequenceNode : public Node
{
public:
    SequenceNode(const ptr<Node>& first, const ptr<Node>& second) : first(first), second(second) {}

    NodeType GetType() const override { return NodeType::Sequence; }
    const ptr<Node>& GetFirst() const { return first; }
    const ptr<Node>& GetSecond() const { return second; }

private:
    ptr<Node> first;
    ptr<Node> second;
};
} // namespace Corvane::Graphics::Shaders
