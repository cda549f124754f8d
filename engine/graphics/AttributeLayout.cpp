/*
 * Builds an attribute layout as two lists that only grow, so the indices held by the returned slot
 * and element objects stay valid. It also derives the attribute names.
 */
#include "engine/graphics/AttributeLayout.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics
{
ptr<AttributeLayoutSlot> AttributeLayout::AddSlot(int32_t instanceStepRate)
{
    slots.push_back(instanceStepRate);
    return new AttributeLayoutSlot(this, int32_t(slots.size()) - 1);
}

ptr<AttributeLayoutElement> AttributeLayout::AddElement(const ptr<AttributeLayoutSlot>& slot,
                                                        const ptr<VertexLayoutElement>& element)
{
    try
    {
        // A slot is stored as a bare index, which has meaning only in its own layout.
        if (slot->GetLayout() != this)
            throw new Exception("Slot is from another attribute layout");
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't add element to attribute layout", error);
    }
    const VertexLayout::Element& source = element->GetElement();
    elements.push_back({slot->GetIndex(), source.offset, source.dataType, source.storageType});
    return new AttributeLayoutElement(this, int32_t(elements.size()) - 1);
}

std::string GetAttributeName(int32_t index)
{
    std::string name(8, 'A');
    auto rest = uint32_t(index);
    // Unused places keep A, the zero digit: 28 gives C (28 % 26 = 2), then B, so CBAAAAAA. Eight
    // letters hold every 32-bit value.
    for (size_t position = 0; rest != 0 && position < name.size(); ++position)
    {
        name[position] = char('A' + rest % 26);
        rest /= 26;
    }
    return name;
}
} // namespace Corvane::Graphics
