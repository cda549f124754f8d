#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"

#include <cstdint>
#include <vector>

namespace Corvane::Graphics
{
class VertexLayoutElement;

// The bytes of one vertex in a vertex buffer: its stride and its elements.
class VertexLayout : public Object
{
public:
    // How each component of an element is stored.
    enum class LayoutDataType : int32_t
    {
        Float32 = 0,
        Uint32 = 1,
        Uint16 = 2,
        Uint8 = 3,
        Int32 = 4,
        Int16 = 5,
        Int8 = 6,
    };

    struct Element
    {
        DataType dataType;
        LayoutDataType storageType;
        int32_t offset;
    };

    explicit VertexLayout(int32_t stride) : stride(stride) {}

    // The new element's index is the element count before the call; nothing is checked here.
    ptr<VertexLayoutElement> AddElement(DataType dataType, LayoutDataType storageType, int32_t offset);

    int32_t GetStride() const { return stride; }
    int32_t GetElementCount() const { return int32_t(elements.size()); }
    const Element& GetElement(int32_t index) const { return elements.at(size_t(index)); }

private:
    std::vector<Element> elements;
    int32_t stride;
};

using LayoutDataType = VertexLayout::LayoutDataType;

// One element of a vertex layout; keeps its layout alive.
class VertexLayoutElement : public Object
{
public:
    VertexLayoutElement(const ptr<VertexLayout>& layout, int32_t index) : layout(layout), index(index) {}

    const ptr<VertexLayout>& GetLayout() const { return layout; }
    int32_t GetIndex() const { return index; }
    const VertexLayout::Element& GetElement() const { return layout->GetElement(index); }

private:
    ptr<VertexLayout> layout;
    int32_t index;
};
} // namespace Corvane::Graphics
