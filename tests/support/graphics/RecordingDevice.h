#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Device.h"
#include "tests/support/graphics/RecordingLog.h"

#include <cstdint>

namespace Corvane::Graphics
{
class RecordingSystem;

// Makes the recording objects; creation checks follow the interface's rules.
class RecordingDevice : public Device
{
public:
    RecordingDevice(const ptr<RecordingSystem>& system, const ptr<RecordingLog>& log, uint32_t instancingCaps);
    ~RecordingDevice() override;

    ptr<System> GetSystem() override;
    ptr<Presenter> CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode) override;
    ptr<ShaderCompiler> CreateShaderCompiler() override;
    // The generator given to SetShaderGenerator; without one the recording device has no shading language
    // and raises.
    ptr<Shaders::ShaderGenerator> CreateShaderGenerator() override;
    void SetShaderGenerator(const ptr<Shaders::ShaderGenerator>& generator);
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
    // Keeps the pixel file; every shape RawTextureData accepts is taken.
    ptr<Texture> CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings) override;
    // Raises "Invalid wrap mode" for a wrap mode outside 0 to 3.
    ptr<SamplerState> CreateSamplerState(const SamplerSettings& settings) override;
    ptr<BlendState> CreateBlendState() override;

    const ptr<RecordingLog>& GetLog() const { return log; }

private:
    ptr<RecordingSystem> system;
    ptr<RecordingLog> log;
    RecordingLog::Tracker tracker;
    ptr<Shaders::ShaderGenerator> shaderGenerator;
};
} // namespace Corvane::Graphics
