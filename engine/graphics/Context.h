#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/AttributeBinding.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/ContextStateCell.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/PixelShader.h"
#include "engine/graphics/SamplerState.h"
#include "engine/graphics/ScopedStateSetter.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/UniformBuffer.h"
#include "engine/graphics/VertexBuffer.h"
#include "engine/graphics/VertexShader.h"

#include <array>
#include <concepts>
#include <cstdint>

namespace Corvane::Graphics
{
namespace Shaders
{
class UniformGroup;
} // namespace Shaders

// Draws with one device. Its state changes only through the scoped Let... setters; the backend
// sends the cells that changed just before each draw.
class Context : public Object
{
public:
    enum class FillMode : int32_t
    {
        Wireframe = 0,
        Solid = 1,
    };

    enum class CullMode : int32_t
    {
        None = 0,
        // Back faces are culled.
        Back = 1,
        Front = 2,
    };

    // Always together with depth write off turns the depth stage off.
    enum class DepthTestFunc : int32_t
    {
        Never = 0,
        Less = 1,
        LessOrEqual = 2,
        Equal = 3,
        NotEqual = 4,
        GreaterOrEqual = 5,
        Greater = 6,
        Always = 7,
    };

    // A texture with the sampler state to read it with; none samples with the texture's own.
    struct SamplerValue
    {
        ptr<Texture> texture;
        ptr<SamplerState> samplerState;
    };

    // Pixels.
    struct Viewport
    {
        int32_t width = 0;
        int32_t height = 0;
    };

    static constexpr int32_t SamplerSlots = 16;
    static constexpr int32_t UniformBufferSlots = 8;
    static constexpr int32_t VertexBufferSlots = 2;

    // Clears a colour target of the current frame buffer; red, green, blue, alpha.
    virtual void ClearColor(int32_t index, const std::array<float, 4>& color) = 0;
    // Clear the depth-stencil buffer of the current frame buffer.
    virtual void ClearDepth(float depth) = 0;
    virtual void ClearStencil(uint8_t stencil) = 0;
    virtual void ClearDepthStencil(float depth, uint8_t stencil) = 0;
    // Replace the first size bytes of the buffer, which may not exceed its capacity.
    virtual void SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size) = 0;
    virtual void SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size) = 0;
    virtual void SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size) = 0;
    // Sends the changed cells, then draws a triangle list of count indices (with an index buffer) or
    // vertices of slot 0; -1 draws them all.
    virtual void Draw(int32_t count) = 0;
    virtual void DrawInstanced(int32_t instanceCount, int32_t count) = 0;

    class LetFrameBuffer : public ScopedRefStateSetter<ptr<FrameBuffer>>
    {
    public:
        LetFrameBuffer(Context& context, const ptr<FrameBuffer>& frameBuffer);
    };

    class LetSampler : public ScopedRefStateSetter<SamplerValue>
    {
    public:
        // Slot 0 to 15.
        LetSampler(Context& context, int32_t slot, const ptr<Texture>& texture, const ptr<SamplerState>& samplerState);
    };

    class LetUniformBuffer : public ScopedRefStateSetter<ptr<UniformBuffer>>
    {
    public:
        // Slot 0 to 7.
        LetUniformBuffer(Context& context, int32_t slot, const ptr<UniformBuffer>& buffer);
        // The group's buffer in the group's slot.
        template <std::same_as<Shaders::UniformGroup> Group>
        LetUniformBuffer(Context& context, const Group& group)
            : LetUniformBuffer(context, group.GetSlot(), group.GetBuffer())
        {
        }
    };

    class LetVertexShader : public ScopedRefStateSetter<ptr<VertexShader>>
    {
    public:
        LetVertexShader(Context& context, const ptr<VertexShader>& shader);
    };

    class LetPixelShader : public ScopedRefStateSetter<ptr<PixelShader>>
    {
    public:
        LetPixelShader(Context& context, const ptr<PixelShader>& shader);
    };

    class LetAttributeBinding : public ScopedRefStateSetter<ptr<AttributeBinding>>
    {
    public:
        LetAttributeBinding(Context& context, const ptr<AttributeBinding>& binding);
    };

    class LetVertexBuffer : public ScopedRefStateSetter<ptr<VertexBuffer>>
    {
    public:
        // Slot 0 or 1.
        LetVertexBuffer(Context& context, int32_t slot, const ptr<VertexBuffer>& buffer);
    };

    class LetIndexBuffer : public ScopedRefStateSetter<ptr<IndexBuffer>>
    {
    public:
        LetIndexBuffer(Context& context, const ptr<IndexBuffer>& buffer);
    };

    class LetFillMode : public ScopedStateSetter<FillMode>
    {
    public:
        LetFillMode(Context& context, FillMode mode);
    };

    class LetCullMode : public ScopedStateSetter<CullMode>
    {
    public:
        LetCullMode(Context& context, CullMode mode);
    };

    class LetViewport : public ScopedStateSetter<Viewport>
    {
    public:
        LetViewport(Context& context, int32_t width, int32_t height);
    };

    class LetDepthTestFunc : public ScopedStateSetter<DepthTestFunc>
    {
    public:
        LetDepthTestFunc(Context& context, DepthTestFunc function);
    };

    class LetDepthWrite : public ScopedStateSetter<bool>
    {
    public:
        LetDepthWrite(Context& context, bool write);
    };

    class LetBlendState : public ScopedRefStateSetter<ptr<BlendState>>
    {
    public:
        // None turns blending off.
        LetBlendState(Context& context, const ptr<BlendState>& state);
    };

protected:
    // Every setter of the context must be gone before it is destroyed.
    Context();
    ~Context() override;

    // The cells, in the order the backends send them.
    ContextStateCell<ptr<FrameBuffer>> frameBufferCell;
    std::array<ContextStateCell<SamplerValue>, SamplerSlots> samplerCells;
    std::array<ContextStateCell<ptr<UniformBuffer>>, UniformBufferSlots> uniformBufferCells;
    ContextStateCell<ptr<VertexShader>> vertexShaderCell;
    ContextStateCell<ptr<PixelShader>> pixelShaderCell;
    ContextStateCell<ptr<AttributeBinding>> attributeBindingCell;
    std::array<ContextStateCell<ptr<VertexBuffer>>, VertexBufferSlots> vertexBufferCells;
    ContextStateCell<ptr<IndexBuffer>> indexBufferCell;
    ContextStateCell<FillMode> fillModeCell;
    ContextStateCell<CullMode> cullModeCell;
    ContextStateCell<Viewport> viewportCell;
    ContextStateCell<DepthTestFunc> depthTestFuncCell;
    ContextStateCell<bool> depthWriteCell;
    ContextStateCell<ptr<BlendState>> blendStateCell;

private:
    // The base setters live as long as the context and go in the reverse order.
    LetVertexShader baseVertexShader;
    LetPixelShader basePixelShader;
    LetIndexBuffer baseIndexBuffer;
    LetFillMode baseFillMode;
    LetCullMode baseCullMode;
    LetDepthTestFunc baseDepthTestFunc;
    LetDepthWrite baseDepthWrite;
    LetBlendState baseBlendState;
};
} // namespace Corvane::Graphics
