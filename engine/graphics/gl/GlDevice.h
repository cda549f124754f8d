#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/gl/GlCaps.h"

#include <cstdint>
#include <string>

namespace Corvane::Graphics
{
class GlSystem;
class WglRenderingContext;

// The OpenGL device: owns the program's one rendering context, knows the driver's features and makes
// every OpenGL object.
class GlDevice : public Device
{
public:
    // Bits of GetCaps.
    enum Caps : uint32_t
    {
        UniformBuffers = 1,
        SamplerObjects = 2,
        VertexAttribBinding = 8,
        TextureStorage = 32,
    };

    // Makes the context on a hidden window and initialises GLEW; the mask clears features the driver has.
    GlDevice(const ptr<GlSystem>& system, const std::string& name, const GlCapsMask& mask = {});
    ~GlDevice() override;

    ptr<System> GetSystem() override;
    ptr<Presenter> CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode) override;
    ptr<ShaderCompiler> CreateShaderCompiler() override;
    ptr<Shaders::ShaderGenerator> CreateShaderGenerator() override;
    ptr<FrameBuffer> CreateFrameBuffer() override;
    ptr<RenderBuffer> CreateRenderBuffer(int32_t width, int32_t height, const PixelFormat& format,
                                         const SamplerSettings& settings) override;
    ptr<DepthStencilBuffer> CreateDepthStencilBuffer(int32_t width, int32_t height, bool canBeResource) override;
    ptr<VertexShader> CreateVertexShader(const ptr<File>& compiledShader) override;
    ptr<PixelShader> CreatePixelShader(const ptr<File>& compiledShader) override;
    ptr<UniformBuffer> CreateUniformBuffer(int32_t byteSize) override;
    ptr<VertexBuffer> CreateStaticVertexBuffer(const ptr<File>& data, const ptr<VertexLayout>& layout) override;
    ptr<VertexBuffer> CreateDynamicVertexBuffer(int32_t byteSize, const ptr<VertexLayout>& layout) override;
    ptr<IndexBuffer> CreateStaticIndexBuffer(const ptr<File>& data, int32_t indexSize) override;
    ptr<IndexBuffer> CreateDynamicIndexBuffer(int32_t byteSize, int32_t indexSize) override;
    ptr<AttributeBinding> CreateAttributeBinding(const AttributeLayout& layout) override;
    ptr<Texture> CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings) override;
    ptr<SamplerState> CreateSamplerState(const SamplerSettings& settings) override;
    ptr<BlendState> CreateBlendState() override;

    // Makes the context current on the presenter's window, or on the hidden window for none; nothing
    // happens when that presenter is already bound.
    void BindPresenter(Presenter* presenter);
    // Called by a presenter that goes: the context moves back to the hidden window when it was bound.
    void ForgetPresenter(Presenter* presenter);
    uint32_t GetCaps() const { return caps; }
    bool Has(Caps cap) const { return (caps & cap) != 0; }
    const std::string& GetName() const { return name; }
    // The driver's texture size limits.
    const GlDriverFeatures& GetFeatures() const { return features; }

private:
    struct Started
    {
        ptr<WglRenderingContext> context;
        GlDriverFeatures features;
    };
    // The context made current, GLEW initialised and the driver's features read.
    static Started Start();
    GlDevice(const ptr<GlSystem>& system, const std::string& name, const Started& started, const GlCapsMask& mask);

    ptr<GlSystem> system;
    std::string name;
    Presenter* boundPresenter = nullptr;
    ptr<WglRenderingContext> context;
    uint32_t caps;
    GlDriverFeatures features;
};
} // namespace Corvane::Graphics
