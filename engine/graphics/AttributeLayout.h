#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"
#include "engine/graphics/VertexLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Graphics
{
class AttributeLayoutElement;
class AttributeLayoutSlot;

// What a vertex shader receives: vertex-buffer slots and the attributes read from them.
class AttributeLayout : public Object
{
public:
    struct Element
    {
        int32_t slot;
        int32_t offset;
        DataType dataType;
        LayoutDataType storageType;
    };

    // Step rate 0: the slot advances per vertex; n > 0: once every n instances.
    ptr<AttributeLayoutSlot> AddSlot(int32_t instanceStepRate);
    // Copies the vertex-layout element into a new attribute read from the slot, which must be one of this
    // layout's, else "Can't add element to attribute layout" with "Slot is from another attribute layout".
    ptr<AttributeLayoutElement> AddElement(const ptr<AttributeLayoutSlot>& slot,
                                           const ptr<VertexLayoutElement>& element);

    int32_t GetSlotCount() const { return int32_t(slots.size()); }
    int32_t GetSlotStepRate(int32_t slot) const { return slots.at(size_t(slot)); }
    int32_t GetElementCount() const { return int32_t(elements.size()); }
    const Element& GetElement(int32_t index) const { return elements.at(size_t(index)); }

private:
    std::vector<int32_t> slots;
    std::vector<Element> elements;
};

// A vertex-buffer slot of an attribute layout; keeps its layout alive.
class AttributeLayoutSlot : public Object
{
public:
    AttributeLayoutSlot(const ptr<AttributeLayout>& layout, int32_t index) : layout(layout), index(index) {}

    const ptr<AttributeLayout>& GetLayout() const { return layout; }
    int32_t GetIndex() const { return index; }

private:
    ptr<AttributeLayout> layout;
    int32_t index;
};

// An attribute of an attribute layout; keeps its layout alive.
class AttributeLayoutElement : public Object
{
public:
    AttributeLayoutElement(const ptr<AttributeLayout>& layout, int32_t index) : layout(layout), index(index) {}

    const ptr<AttributeLayout>& GetLayout() const { return layout; }
    int32_t GetIndex() const { return index; }
    const AttributeLayout::Element& GetElement() const { return layout->GetElement(index); }

private:
    ptr<AttributeLayout> layout;
    int32_t index;
};

// The name of attribute index i: eight capital letters, i in base 26 with the lowest digit first
// (0 AAAAAAAA, 1 BAAAAAAA, 26 ABAAAAAA). Input layouts and shader semantics use the same names.
std::string GetAttributeName(int32_t index);
} // namespace Corvane::Graphics
