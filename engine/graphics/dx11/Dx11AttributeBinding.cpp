/*
 * Turns each attribute into a Direct3D input-element description. The descriptions hold raw
 * pointers into the names vector, so those pointers are filled in by a second pass, once no more
 * names are added.
 */
#include "engine/graphics/dx11/Dx11AttributeBinding.h"

#include "engine/graphics/dx11/Dx11Formats.h"

namespace Corvane::Graphics
{
Dx11AttributeBinding::Dx11AttributeBinding(const AttributeLayout& layout)
{
    names.reserve(size_t(layout.GetElementCount()));
    for (int32_t i = 0; i < layout.GetElementCount(); ++i)
    {
        const AttributeLayout::Element& element = layout.GetElement(i);
        int32_t stepRate = layout.GetSlotStepRate(element.slot);
        names.push_back(GetAttributeName(i));
        // The semantic index stays 0 because the name already tells attributes apart. A step rate
        // of 0 means per-vertex data; a rate of 2 moves on after every 2 instances.
        elements.push_back({nullptr, 0, GetInputFormat(element.dataType, element.storageType), UINT(element.slot),
                            UINT(element.offset),
                            stepRate != 0 ? D3D11_INPUT_PER_INSTANCE_DATA : D3D11_INPUT_PER_VERTEX_DATA,
                            UINT(stepRate)});
    }
    // The names are in place now; the vector does not move them again.
    for (size_t i = 0; i < elements.size(); ++i)
        elements[i].SemanticName = names[i].c_str();
}
} // namespace Corvane::Graphics
