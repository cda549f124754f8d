/*
 * Makes every object of the pretended device without any graphics driver. Each Create method
 * builds a recording class, handing it this device and the one shared log, so the object keeps the
 * device alive and shows up in the log's counts. Arguments are kept as given, for tests to read
 * back from the objects. Input is refused in three places: a window that is not a Win32 one, a
 * shader generator asked for before one is set, and an invalid wrap mode, which also stops the
 * textures and render buffers that need a sampler state.
 */
#include "tests/support/graphics/RecordingDevice.h"

#include "engine/base/Exception.h"
#include "engine/base/File.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/shaders/ShaderGenerator.h"
#include "engine/platform/Win32Window.h"
#include "tests/support/graphics/RecordingPresenter.h"
#include "tests/support/graphics/RecordingResources.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <vector>

namespace Corvane::Graphics
{
namespace
{
// Copies the file, so a buffer's bytes can be rewritten without changing the file they came from.
// The result has exactly the file's size.
std::vector<uint8_t> BytesOf(const File& file)
{
    auto first = static_cast<const uint8_t*>(file.GetData());
    return std::vector<uint8_t>(first, first + file.GetSize());
}
} // namespace

RecordingDevice::RecordingDevice(const ptr<RecordingSystem>& system, const ptr<RecordingLog>& log,
                                 uint32_t instancingCaps)
    : Device(instancingCaps, 8), system(system), log(log), tracker(log, "Device")
{
}

// Defined here because the header only declares RecordingSystem, while here the type held by the
// system pointer is complete.
RecordingDevice::~RecordingDevice() = default;

ptr<System> RecordingDevice::GetSystem()
{
    return system;
}

ptr<Presenter> RecordingDevice::CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode)
{
    // The cast gives null for another kind of window, which is refused before a presenter is made
    // or counted.
    ptr<Platform::Win32Window> win32Window = window.DynamicCast<Platform::Win32Window>();
    if (!win32Window)
        throw new Exception("Only Win32 window is allowed");
    ptr<RecordingPresenter> presenter(new RecordingPresenter(this, log, win32Window));
    // Without a mode SetMode is not called, so a presenter made windowed leaves no "SetMode
    // windowed" line in the log.
    if (mode)
        presenter->SetMode(mode);
    return presenter;
}

ptr<ShaderCompiler> RecordingDevice::CreateShaderCompiler()
{
    return new RecordingShaderCompiler(this, log);
}

// Hands out the same generator at each call rather than a new one.
ptr<Shaders::ShaderGenerator> RecordingDevice::CreateShaderGenerator()
{
    if (shaderGenerator)
        return shaderGenerator;
    throw new Exception("Recording device has no shader generator");
}

// Setting null makes CreateShaderGenerator raise again.
void RecordingDevice::SetShaderGenerator(const ptr<Shaders::ShaderGenerator>& generator)
{
    shaderGenerator = generator;
}

ptr<FrameBuffer> RecordingDevice::CreateFrameBuffer()
{
    return new RecordingFrameBuffer(this, log, nullptr);
}

ptr<RenderBuffer> RecordingDevice::CreateRenderBuffer(int32_t width, int32_t height, const PixelFormat& format,
                                                      const SamplerSettings& settings)
{
    RecordingTexture::Shape shape{format, width, height, 0, 1, 0};
    // One call adds a SamplerState, a Texture and a RenderBuffer to the log's counts. The sampler
    // state comes first, so an invalid wrap mode raises before the other two exist.
    ptr<Texture> texture(new RecordingTexture(this, log, shape, CreateSamplerState(settings), nullptr));
    return new RecordingRenderBuffer(this, log, texture);
}

ptr<DepthStencilBuffer> RecordingDevice::CreateDepthStencilBuffer(int32_t width, int32_t height, bool canBeResource)
{
    ptr<Texture> texture;
    // Only a buffer that can be a resource gets a texture; otherwise its GetTexture answers null.
    // The texture has a default pixel format and neither sampler state nor pixels.
    if (canBeResource)
        texture = new RecordingTexture(this, log, {PixelFormat(), width, height, 0, 1, 0}, nullptr, nullptr);
    return new RecordingDepthStencilBuffer(this, log, texture);
}

ptr<VertexShader> RecordingDevice::CreateVertexShader(const ptr<File>& compiledShader)
{
    return new RecordingVertexShader(this, log, compiledShader);
}

ptr<PixelShader> RecordingDevice::CreatePixelShader(const ptr<File>& compiledShader)
{
    return new RecordingPixelShader(this, log, compiledShader);
}

ptr<UniformBuffer> RecordingDevice::CreateUniformBuffer(int32_t byteSize)
{
    return new RecordingUniformBuffer(this, log, byteSize);
}

ptr<VertexBuffer> RecordingDevice::CreateStaticVertexBuffer(const ptr<File>& data, const ptr<VertexLayout>& layout)
{
    return new RecordingVertexBuffer(this, log, layout, BytesOf(*data), false);
}

ptr<VertexBuffer> RecordingDevice::CreateDynamicVertexBuffer(int32_t byteSize, const ptr<VertexLayout>& layout)
{
    // The bytes start as zeros and already have their full size, unlike a static buffer's, which
    // are copied from its file.
    return new RecordingVertexBuffer(this, log, layout, std::vector<uint8_t>(static_cast<size_t>(byteSize)), true);
}

ptr<IndexBuffer> RecordingDevice::CreateStaticIndexBuffer(const ptr<File>& data, int32_t indexSize)
{
    return new RecordingIndexBuffer(this, log, BytesOf(*data), indexSize, false);
}

ptr<IndexBuffer> RecordingDevice::CreateDynamicIndexBuffer(int32_t byteSize, int32_t indexSize)
{
    return new RecordingIndexBuffer(this, log, std::vector<uint8_t>(static_cast<size_t>(byteSize)), indexSize, true);
}

ptr<AttributeBinding> RecordingDevice::CreateAttributeBinding(const AttributeLayout&)
{
    return new RecordingAttributeBinding(this, log);
}

ptr<Texture> RecordingDevice::CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings)
{
    RecordingTexture::Shape shape{data.GetPixelFormat(), data.GetWidth(), data.GetHeight(),
                                  data.GetDepth(),       data.GetMips(),  data.GetCount()};
    return new RecordingTexture(this, log, shape, CreateSamplerState(settings), data.GetPixels());
}

ptr<SamplerState> RecordingDevice::CreateSamplerState(const SamplerSettings& settings)
{
    // Called only for the raise. All three run before the state is made, so a refused call leaves
    // the counts as they were.
    SamplerSettings::CheckedWrapMode(settings.wrapU);
    SamplerSettings::CheckedWrapMode(settings.wrapV);
    SamplerSettings::CheckedWrapMode(settings.wrapW);
    return new RecordingSamplerState(this, log, settings);
}

ptr<BlendState> RecordingDevice::CreateBlendState()
{
    return new RecordingBlendState(this, log);
}
} // namespace Corvane::Graphics
