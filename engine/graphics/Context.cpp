/*
 * Connects each scoped setter to the context cell it changes. A setter's constructor picks the
 * cell, by slot where there are several, and passes it with the value to the base class, which
 * does the stacking. The context itself holds a bottom setter for the states that have a default;
 * the others, such as the frame buffer, viewport and vertex buffers, have no current setter until
 * a caller makes one.
 */
#include "engine/graphics/Context.h"

#include "engine/base/Exception.h"

#include <string>

namespace Corvane::Graphics
{
namespace
{
// Refused in every build: a slot past the cells would write into the cells beside them.
template <typename Cells> auto& Slot(Cells& cells, int32_t slot, const char* kind)
{
    // The message gives the valid range, for example "Sampler slot 16 is not within 0 to 15".
    if (slot < 0 || static_cast<size_t>(slot) >= cells.size())
        throw new Exception(std::string(kind) + " slot " + std::to_string(slot) + " is not within 0 to " +
                            std::to_string(cells.size() - 1));
    return cells[static_cast<size_t>(slot)];
}
} // namespace

// Members are initialised in declaration order, so the cells already exist when these setters take
// references to them. A base setter moved above the cells in the class would use a cell not yet
// constructed.
Context::Context()
    : baseVertexShader(*this, nullptr), basePixelShader(*this, nullptr), baseIndexBuffer(*this, nullptr),
      baseFillMode(*this, FillMode::Solid), baseCullMode(*this, CullMode::Back),
      baseDepthTestFunc(*this, DepthTestFunc::Less), baseDepthWrite(*this, true), baseBlendState(*this, nullptr)
{
}

// Destruction runs in reverse, so the base setters go while their cells still exist.
Context::~Context() = default;

Context::LetFrameBuffer::LetFrameBuffer(Context& context, const ptr<FrameBuffer>& frameBuffer)
    : ScopedRefStateSetter(context.frameBufferCell, frameBuffer)
{
}

// Texture and sampler state share one cell, so they are replaced together. The slot is checked
// before the base class is constructed, so a bad one throws without touching any cell.
Context::LetSampler::LetSampler(Context& context, int32_t slot, const ptr<Texture>& texture,
                                const ptr<SamplerState>& samplerState)
    : ScopedRefStateSetter(Slot(context.samplerCells, slot, "Sampler"), {texture, samplerState})
{
}

Context::LetUniformBuffer::LetUniformBuffer(Context& context, int32_t slot, const ptr<UniformBuffer>& buffer)
    : ScopedRefStateSetter(Slot(context.uniformBufferCells, slot, "Uniform buffer"), buffer)
{
}

Context::LetVertexShader::LetVertexShader(Context& context, const ptr<VertexShader>& shader)
    : ScopedRefStateSetter(context.vertexShaderCell, shader)
{
}

Context::LetPixelShader::LetPixelShader(Context& context, const ptr<PixelShader>& shader)
    : ScopedRefStateSetter(context.pixelShaderCell, shader)
{
}

Context::LetAttributeBinding::LetAttributeBinding(Context& context, const ptr<AttributeBinding>& binding)
    : ScopedRefStateSetter(context.attributeBindingCell, binding)
{
}

Context::LetVertexBuffer::LetVertexBuffer(Context& context, int32_t slot, const ptr<VertexBuffer>& buffer)
    : ScopedRefStateSetter(Slot(context.vertexBufferCells, slot, "Vertex buffer"), buffer)
{
}

Context::LetIndexBuffer::LetIndexBuffer(Context& context, const ptr<IndexBuffer>& buffer)
    : ScopedRefStateSetter(context.indexBufferCell, buffer)
{
}

// Values without a ptr, such as modes, flags and the viewport size, use the plain setter; those
// holding a ptr use ScopedRefStateSetter.
Context::LetFillMode::LetFillMode(Context& context, FillMode mode) : ScopedStateSetter(context.fillModeCell, mode) {}

Context::LetCullMode::LetCullMode(Context& context, CullMode mode) : ScopedStateSetter(context.cullModeCell, mode) {}

Context::LetViewport::LetViewport(Context& context, int32_t width, int32_t height)
    : ScopedStateSetter(context.viewportCell, {width, height})
{
}

Context::LetDepthTestFunc::LetDepthTestFunc(Context& context, DepthTestFunc function)
    : ScopedStateSetter(context.depthTestFuncCell, function)
{
}

Context::LetDepthWrite::LetDepthWrite(Context& context, bool write) : ScopedStateSetter(context.depthWriteCell, write)
{
}

Context::LetBlendState::LetBlendState(Context& context, const ptr<BlendState>& state)
    : ScopedRefStateSetter(context.blendStateCell, state)
{
}
} // namespace Corvane::Graphics
