#pragma once

#include "engine/graphics/AttributeBinding.h"
#include "engine/graphics/AttributeLayout.h"

#include <d3d11.h>

#include <string>
#include <vector>

namespace Corvane::Graphics
{
// An attribute layout as input-element descriptions; the context makes one input layout per vertex shader.
class Dx11AttributeBinding : public AttributeBinding
{
public:
    // One description per attribute, named after its index; refuses attributes Direct3D cannot read.
    explicit Dx11AttributeBinding(const AttributeLayout& layout);

    const std::vector<D3D11_INPUT_ELEMENT_DESC>& GetElements() const { return elements; }

private:
    // The semantic names the descriptions point to.
    std::vector<std::string> names;
    std::vector<D3D11_INPUT_ELEMENT_DESC> elements;
};
} // namespace Corvane::Graphics
