/*
 * Builds what the shadings have in common, namely two uniform groups and one vertex layout, and
 * hands out a shader graph per shading. The uniforms exist from construction, while the layouts
 * exist only once Build has run.
 */
#include "DrawEngine/ShaderSet.h"

#include "DrawEngine/ShaderGraphs.h"
#include "engine/graphics/DataType.h"

namespace Vermora::Graphics
{
using namespace Corvane::Graphics;
using Corvane::ptr;

namespace
{
// The values keep the order in which they were added, so an index into them identifies the same
// uniform in every graph.
UniformSet MakeUniforms(int32_t slot, int count)
{
    UniformSet set{new Shaders::UniformGroup(slot), {}};
    for (int i = 0; i < count; ++i)
        set.values.push_back(set.group->AddUniform(DataType::Float));
    return set;
}
} // namespace

ShaderSet::ShaderSet() : viewportUniforms(MakeUniforms(0, 3)), paramUniforms(MakeUniforms(1, 6)) {}

void ShaderSet::Build(const VertexCallback& vertex, const PixelCallback& pixel)
{
    vertexLayout = new VertexLayout(48);
    attributeLayout = new AttributeLayout();
    ptr<AttributeLayoutSlot> slot = attributeLayout->AddSlot(0);
    Shaders::Expression attributes[3];
    // Three four-float attributes at byte offsets 0, 16 and 32 fill the 48-byte stride exactly.
    for (int32_t i = 0; i < 3; ++i)
    {
        ptr<VertexLayoutElement> element = vertexLayout->AddElement(DataType::Float4, LayoutDataType::Float32, i * 16);
        attributes[i] = Shaders::Attribute(attributeLayout->AddElement(slot, element));
    }
    // One set of inputs serves all the graphs, so vertex and pixel graphs share the same
    // interpolants.
    ShaderInputs in{attributes[0], attributes[1], attributes[2], viewportUniforms, paramUniforms};

    for (VertexShading shading : {VertexShading::Plain, VertexShading::Lit, VertexShading::Lens})
        vertex(shading, MakeVertexGraph(shading, in));
    // This order differs from the enum numbers (Blur is 2 but comes sixth), so callbacks must go
    // by the shading they receive.
    for (PixelShading shading : {PixelShading::Plain, PixelShading::Lit, PixelShading::Transition,
                                 PixelShading::Greyscale, PixelShading::Lens, PixelShading::Blur,
                                 PixelShading::RadialBlur, PixelShading::Flash, PixelShading::Puddle,
                                 PixelShading::Debug, PixelShading::Gloss, PixelShading::Plated})
        pixel(shading, MakePixelGraph(shading, in));
}
} // namespace Vermora::Graphics
