#pragma once

#include "DrawEngine/Shadings.h"
#include "engine/base/ptr.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/shaders/Expression.h"
#include "engine/graphics/shaders/UniformGroup.h"
#include "engine/graphics/shaders/UniformValue.h"

#include <functional>
#include <vector>

namespace Vermora::Graphics
{
// A uniform group with its values in offset order.
struct UniformSet
{
    Corvane::ptr<Corvane::Graphics::Shaders::UniformGroup> group;
    std::vector<Corvane::Graphics::Shaders::UniformValue> values;
};

// What every shading shares (the 48-byte vertex, its attributes, the viewport and parameter uniforms)
// and the graph of every shading, handed to callbacks that compile or load them.
class ShaderSet
{
public:
    using VertexCallback = std::function<void(VertexShading, const Corvane::Graphics::Shaders::Expression&)>;
    using PixelCallback = std::function<void(PixelShading, const Corvane::Graphics::Shaders::Expression&)>;

    // ViewportWidth, ViewportHeight, ViewportScale in slot 0; Param1 to Param6 in slot 1.
    ShaderSet();

    // Makes the layouts, then calls back with vertex Plain, Lit, Lens and pixel Plain, Lit, Transition,
    // Greyscale, Lens, Blur, RadialBlur, Flash, Puddle, Debug, Gloss, Plated.
    void Build(const VertexCallback& vertex, const PixelCallback& pixel);

    const UniformSet& GetViewportUniforms() const { return viewportUniforms; }
    const UniformSet& GetParamUniforms() const { return paramUniforms; }
    const Corvane::ptr<Corvane::Graphics::VertexLayout>& GetVertexLayout() const { return vertexLayout; }
    const Corvane::ptr<Corvane::Graphics::AttributeLayout>& GetAttributeLayout() const { return attributeLayout; }

private:
    UniformSet viewportUniforms;
    UniformSet paramUniforms;
    Corvane::ptr<Corvane::Graphics::VertexLayout> vertexLayout;
    Corvane::ptr<Corvane::Graphics::AttributeLayout> attributeLayout;
};
} // namespace Vermora::Graphics
