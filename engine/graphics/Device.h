#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane
{
class File;
} // namespace Corvane

namespace Corvane::Platform
{
class Window;
} // namespace Corvane::Platform

namespace Corvane::Graphics
{
class AttributeBinding;
class AttributeLayout;
class BlendState;
class DepthStencilBuffer;
class FrameBuffer;
class IndexBuffer;
class MonitorMode;
class PixelShader;
class Presenter;
class RawTextureData;
class RenderBuffer;
class SamplerState;
class ShaderCompiler;
class System;
class Texture;
class UniformBuffer;
class VertexBuffer;
class VertexLayout;
class VertexShader;
struct PixelFormat;
struct SamplerSettings;

namespace Shaders
{
class ShaderGenerator;
} // namespace Shaders

// Makes every object that draws on one adapter; each Create... answers a new object.
class Device : public Object
{
public:
    // Bits of GetInstancingCaps.
    enum InstancingCaps : uint32_t
    {
        // A vertex-buffer slot may advance once per instance.
        InstancedArrays = 1,
        // Context::DrawInstanced is available.
        DrawInstanced = 2,
    };

    virtual ptr<System> GetSystem() = 0;
    // The window must be a Win32 window, else "Only Win32 window is allowed"; none is windowed.
    virtual ptr<Presenter> CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode) = 0;
    virtual ptr<ShaderCompiler> CreateShaderCompiler() = 0;
    // The generator of this backend's shading language.
    virtual ptr<Shaders::ShaderGenerator> CreateShaderGenerator() = 0;
    // No colour buffers, no depth-stencil buffer, dirty.
    virtual ptr<FrameBuffer> CreateFrameBuffer() = 0;
    // A colour target that can also be sampled through its texture, with a sampler state from the settings.
    virtual ptr<RenderBuffer> CreateRenderBuffer(int32_t width, int32_t height, const PixelFormat& format,
                                                 const SamplerSettings& settings) = 0;
    // Its depth can be sampled only when canBeResource is set.
    virtual ptr<DepthStencilBuffer> CreateDepthStencilBuffer(int32_t width, int32_t height, bool canBeResource) = 0;
    // From the bytes this backend's shader compiler produced.
    virtual ptr<VertexShader> CreateVertexShader(const ptr<File>& compiledShader) = 0;
    virtual ptr<PixelShader> CreatePixelShader(const ptr<File>& compiledShader) = 0;
    virtual ptr<UniformBuffer> CreateUniformBuffer(int32_t byteSize) = 0;
    // Immutable, holding the file's bytes.
    virtual ptr<VertexBuffer> CreateStaticVertexBuffer(const ptr<File>& data, const ptr<VertexLayout>& layout) = 0;
    virtual ptr<VertexBuffer> CreateDynamicVertexBuffer(int32_t byteSize, const ptr<VertexLayout>& layout) = 0;
    // Index size in bytes: 2 or 4. Index count = byte size / index size.
    virtual ptr<IndexBuffer> CreateStaticIndexBuffer(const ptr<File>& data, int32_t indexSize) = 0;
    virtual ptr<IndexBuffer> CreateDynamicIndexBuffer(int32_t byteSize, int32_t indexSize) = 0;
    virtual ptr<AttributeBinding> CreateAttributeBinding(const AttributeLayout& layout) = 0;
    // Every image and mip level of the data, with a sampler state from the settings.
    virtual ptr<Texture> CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings) = 0;
    virtual ptr<SamplerState> CreateSamplerState(const SamplerSettings& settings) = 0;
    // Disabled blending until SetColor or SetAlpha.
    virtual ptr<BlendState> CreateBlendState() = 0;

    // InstancingCaps bits.
    uint32_t GetInstancingCaps() const { return instancingCaps; }
    int32_t GetColorBufferLimit() const { return colorBufferLimit; }

protected:
    Device(uint32_t instancingCaps, int32_t colorBufferLimit)
        : instancingCaps(instancingCaps), colorBufferLimit(colorBufferLimit)
    {
    }

private:
    uint32_t instancingCaps;
    int32_t colorBufferLimit;
};
} // namespace Corvane::Graphics
