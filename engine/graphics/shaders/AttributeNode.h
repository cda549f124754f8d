/*
 * Makes an element of a vertex layout usable as a value in a shader expression, with the type
 * taken from the element at each request.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/shaders/Node.h"

namespace Corvane::Graphics::Shaders
{
// A vertex attribute: one element of an attribute layout.
class AttributeNode : public ValueNode
{
public:
    // The element must be set, since GetValueType reads through it without a check.
    explicit AttributeNode(const ptr<AttributeLayoutElement>& element) : element(element) {}

    NodeType GetType() const override { return NodeType::Attribute; }
    DataType GetValueType() const override { return element->GetElement().dataType; }
    const ptr<AttributeLayoutElement>& GetElement() const { return element; }

private:
    ptr<AttributeLayoutElement> element;
};
} // namespace Corvane::Graphics::Shaders
