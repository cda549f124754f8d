/*
 * Holds what the pretended device's objects were made with, so that tests can read it back:
 * texture shapes, sampler settings, buffer bytes and shader code. The device and the presenter
 * create them, passing themselves or their device and the shared log. The tracker member in each
 * class does the counting, and because a tracker cannot be copied, neither can these objects,
 * which keeps one object from being counted twice. Buffers give out their bytes by reference, so
 * whoever writes data changes the stored contents directly.
 */
#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"
#include "engine/graphics/AttributeBinding.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/DepthStencilBuffer.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/PixelShader.h"
#include "engine/graphics/RenderBuffer.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/SamplerState.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/UniformBuffer.h"
#include "engine/graphics/VertexBuffer.h"
#include "engine/graphics/VertexShader.h"
#include "tests/support/graphics/RecordingLog.h"

#include <cstdint>
#include <vector>

// The device objects of the recording backend. Each keeps its device alive and counts itself in the log.
namespace Corvane::Graphics
{
class Presenter;

// Stands for a static texture as well as for the texture behind a render or depth buffer; the
// pixels tell them apart, being set only for the first.
class RecordingTexture : public Texture
{
public:
    // Filled by position in RecordingDevice, so the order of the fields matters. A render target
    // of 640 by 480 is {format, 640, 480, 0, 1, 0}: no depth, one mip level and a count of 0.
    struct Shape
    {
        PixelFormat format;
        int32_t width = 0;
        int32_t height = 0;
        int32_t depth = 0;
        int32_t mips = 1;
        int32_t count = 0;
    };

    RecordingTexture(const ptr<Device>& device, const ptr<RecordingLog>& log, const Shape& shape,
                     const ptr<SamplerState>& samplerState, const ptr<File>& pixels)
        : device(device), tracker(log, "Texture"), shape(shape), samplerState(samplerState), pixels(pixels)
    {
    }

    const Shape& GetShape() const { return shape; }
    // The state the texture was made with, read when a sampler setter gives none.
    const ptr<SamplerState>& GetSamplerState() const { return samplerState; }
    // The image bytes of a static texture; none for a render target.
    const ptr<File>& GetPixels() const { return pixels; }

private:
    ptr<Device> device;
    // Built with the object and destroyed with it, so the log's living count for "Texture" follows
    // the object's lifetime with no further calls.
    RecordingLog::Tracker tracker;
    Shape shape;
    // Null for the texture of a depth buffer, which is made without sampler settings.
    ptr<SamplerState> samplerState;
    // Shares the file rather than copying its bytes.
    ptr<File> pixels;
};

// Keeps the settings unchanged; RecordingDevice has already checked their wrap modes by the time
// one is made.
class RecordingSamplerState : public SamplerState
{
public:
    RecordingSamplerState(const ptr<Device>& device, const ptr<RecordingLog>& log, const SamplerSettings& settings)
        : device(device), tracker(log, "SamplerState"), settings(settings)
    {
    }

    const SamplerSettings& GetSettings() const { return settings; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    SamplerSettings settings;
};

class RecordingRenderBuffer : public RenderBuffer
{
public:
    // A presenter's back buffer has no texture.
    RecordingRenderBuffer(const ptr<Device>& device, const ptr<RecordingLog>& log, const ptr<Texture>& texture)
        : device(device), tracker(log, "RenderBuffer"), texture(texture)
    {
    }

    ptr<Texture> GetTexture() override { return texture; }
    // As in Direct3D, where texture coordinates begin at the top row.
    float GetTopTexCoord() override { return 0.0f; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    ptr<Texture> texture;
};

class RecordingDepthStencilBuffer : public DepthStencilBuffer
{
public:
    RecordingDepthStencilBuffer(const ptr<Device>& device, const ptr<RecordingLog>& log, const ptr<Texture>& texture)
        : device(device), tracker(log, "DepthStencilBuffer"), texture(texture)
    {
    }

    // Null unless the buffer was made with canBeResource.
    ptr<Texture> GetTexture() override { return texture; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    ptr<Texture> texture;
};

// Adds only the presenter link; the attached colour buffers are handled by the base class, through
// which the presenter sets its own back buffer.
class RecordingFrameBuffer : public FrameBuffer
{
public:
    // presenter: the presenter whose back buffer is colour target 0 (plain pointer), or none.
    RecordingFrameBuffer(const ptr<Device>& device, const ptr<RecordingLog>& log, Presenter* presenter)
        : device(device), tracker(log, "FrameBuffer"), presenter(presenter)
    {
    }

    Presenter* GetPresenter() const { return presenter; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    // Not owned, because the presenter owns this frame buffer. Null for one made by
    // CreateFrameBuffer.
    Presenter* presenter;
};

// Adds no blend settings of its own, only the device reference and the count.
class RecordingBlendState : public BlendState
{
public:
    RecordingBlendState(const ptr<Device>& device, const ptr<RecordingLog>& log)
        : device(device), tracker(log, "BlendState")
    {
    }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
};

// Buffer contents as the device would hold them.
class RecordingUniformBuffer : public UniformBuffer
{
public:
    // The contents begin as byteSize zeros.
    RecordingUniformBuffer(const ptr<Device>& device, const ptr<RecordingLog>& log, int32_t byteSize)
        : device(device), tracker(log, "UniformBuffer"), bytes(static_cast<size_t>(byteSize))
    {
    }

    // Writable, so a context can put data straight into the buffer; resizing the vector would
    // change the capacity the buffer stands for.
    std::vector<uint8_t>& GetBytes() { return bytes; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    std::vector<uint8_t> bytes;
};

class RecordingVertexBuffer : public VertexBuffer
{
public:
    // The base class is built first and reads the size from the parameter before the member takes
    // the bytes over: a vector of 96 bytes gives the base a size of 96.
    RecordingVertexBuffer(const ptr<Device>& device, const ptr<RecordingLog>& log, const ptr<VertexLayout>& layout,
                          std::vector<uint8_t> bytes, bool dynamic)
        : VertexBuffer(layout, static_cast<int32_t>(bytes.size())), device(device), tracker(log, "VertexBuffer"),
          bytes(std::move(bytes)), dynamic(dynamic)
    {
    }

    // The base was told the size once, at construction, so the vector must keep its length.
    std::vector<uint8_t>& GetBytes() { return bytes; }
    bool IsDynamic() const { return dynamic; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    std::vector<uint8_t> bytes;
    // True from CreateDynamicVertexBuffer, false from CreateStaticVertexBuffer.
    bool dynamic;
};

class RecordingIndexBuffer : public IndexBuffer
{
public:
    RecordingIndexBuffer(const ptr<Device>& device, const ptr<RecordingLog>& log, std::vector<uint8_t> bytes,
                         int32_t indexSize, bool dynamic)
        : device(device), tracker(log, "IndexBuffer"), bytes(std::move(bytes)), indexSize(indexSize), dynamic(dynamic)
    {
    }

    // Whole indices only: 12 bytes at index size 2 give 6, and 7 bytes give 3. An index size of 0
    // or less gives 0 instead of a division by zero.
    int32_t GetIndexCount() const { return indexSize > 0 ? static_cast<int32_t>(bytes.size()) / indexSize : 0; }
    int32_t GetIndexSize() const { return indexSize; }
    std::vector<uint8_t>& GetBytes() { return bytes; }
    bool IsDynamic() const { return dynamic; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    std::vector<uint8_t> bytes;
    int32_t indexSize;
    bool dynamic;
};

class RecordingVertexShader : public VertexShader
{
public:
    RecordingVertexShader(const ptr<Device>& device, const ptr<RecordingLog>& log, const ptr<File>& code)
        : device(device), tracker(log, "VertexShader"), code(code)
    {
    }

    // The very file given at creation, so a test can match a shader to the compile that produced
    // it by its text.
    const ptr<File>& GetCode() const { return code; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    ptr<File> code;
};

class RecordingPixelShader : public PixelShader
{
public:
    RecordingPixelShader(const ptr<Device>& device, const ptr<RecordingLog>& log, const ptr<File>& code)
        : device(device), tracker(log, "PixelShader"), code(code)
    {
    }

    const ptr<File>& GetCode() const { return code; }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    ptr<File> code;
};

// The layout is not passed on by the device, so only the making of a binding is recorded.
class RecordingAttributeBinding : public AttributeBinding
{
public:
    RecordingAttributeBinding(const ptr<Device>& device, const ptr<RecordingLog>& log)
        : device(device), tracker(log, "AttributeBinding")
    {
    }

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
};

// Compiles nothing: each call answers a new file "compiled shader N" (N from 1).
class RecordingShaderCompiler : public ShaderCompiler
{
public:
    RecordingShaderCompiler(const ptr<Device>& device, const ptr<RecordingLog>& log)
        : device(device), tracker(log, "ShaderCompiler")
    {
    }

    ptr<File> Compile(const ShaderSource& source) override;

private:
    ptr<Device> device;
    RecordingLog::Tracker tracker;
    // Counted per compiler: the first result of each compiler reads "compiled shader 1", even when
    // another compiler has been used before.
    int32_t compiled = 0;
};
} // namespace Corvane::Graphics
