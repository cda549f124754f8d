/*
 * Checks how attribute names are formed from an index and how an attribute layout takes over the
 * elements of a vertex layout. Elements are added to the vertex layout first and then to the
 * attribute layout through one of its own slots, which records slot, offset and types. A slot of
 * another layout is refused before anything is stored.
 */
#include "engine/graphics/AttributeLayout.h"

#include "engine/graphics/VertexLayout.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using Corvane::Testing::ErrorOf;

TEST(AttributeLayout, NamesAreBase26LowestLetterFirst)
{
    // The index is written in base 26 with the lowest digit first and padded with A to 8 letters:
    // 27 = 1 + 1 * 26 gives BB, 675 = 25 + 25 * 26 gives ZZ, and 676 = 26 * 26 carries into the
    // third letter.
    const std::pair<int32_t, const char*> Names[] = {{0, "AAAAAAAA"},  {1, "BAAAAAAA"},  {25, "ZAAAAAAA"},
                                                     {26, "ABAAAAAA"}, {27, "BBAAAAAA"}, {675, "ZZAAAAAA"},
                                                     {676, "AABAAAAA"}};
    for (const auto& [index, name] : Names)
        EXPECT_EQ(GetAttributeName(index), name) << index;
}

TEST(AttributeLayout, TheDrawEnginesLayoutCopiesElementsInOrder)
{
    ptr<VertexLayout> vertices(new VertexLayout(48));
    ptr<AttributeLayout> attributes(new AttributeLayout());
    ptr<AttributeLayoutSlot> slot = attributes->AddSlot(0);
    for (int32_t offset : {0, 16, 32})
    {
        ptr<VertexLayoutElement> element = vertices->AddElement(DataType::Float4, LayoutDataType::Float32, offset);
        // Indices follow the order of adding; with 16 bytes per Float4, offset 32 belongs to
        // element 2.
        EXPECT_EQ(element->GetIndex(), offset / 16);
        ptr<AttributeLayoutElement> attribute = attributes->AddElement(slot, element);
        EXPECT_EQ(attribute->GetIndex(), offset / 16);
        EXPECT_EQ(attribute->GetLayout(), attributes);
    }
    EXPECT_EQ(vertices->GetStride(), 48);
    ASSERT_EQ(attributes->GetElementCount(), 3);
    ASSERT_EQ(attributes->GetSlotCount(), 1);
    EXPECT_EQ(attributes->GetSlotStepRate(0), 0);
    const AttributeLayout::Element& last = attributes->GetElement(2);
    EXPECT_EQ(last.slot, 0);
    EXPECT_EQ(last.offset, 32);
    EXPECT_EQ(last.dataType, DataType::Float4);
    EXPECT_EQ(last.storageType, LayoutDataType::Float32);
}

TEST(AttributeLayout, RefusesASlotOfAnotherLayoutAndStaysUnchanged)
{
    ptr<VertexLayout> vertices(new VertexLayout(16));
    ptr<VertexLayoutElement> element = vertices->AddElement(DataType::Uint2, LayoutDataType::Uint16, 4);
    ptr<AttributeLayout> layout(new AttributeLayout());
    // Both layouts get one slot, so the foreign slot can't be told apart by its position; the
    // layout it belongs to has to be compared.
    layout->AddSlot(0);
    ptr<AttributeLayout> other(new AttributeLayout());
    ptr<AttributeLayoutSlot> foreign = other->AddSlot(1);
    EXPECT_EQ(ErrorOf([&] { layout->AddElement(foreign, element); }),
              "Can't add element to attribute layout BECAUSE Slot is from another attribute layout");
    EXPECT_EQ(layout->GetElementCount(), 0);
    EXPECT_EQ(other->GetElementCount(), 0);
}
} // namespace
