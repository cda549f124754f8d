#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/UniformBuffer.h"
#include "engine/graphics/VertexBuffer.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace Corvane::Graphics
{
class GlDevice;

// Owns one OpenGL buffer name.
class GlBufferName
{
public:
    explicit GlBufferName(bool make);
    ~GlBufferName();
    GlBufferName(const GlBufferName&) = delete;
    GlBufferName& operator=(const GlBufferName&) = delete;
    GLuint Get() const { return name; }

private:
    GLuint name = 0;
};

class GlVertexBuffer : public VertexBuffer
{
public:
    // data null: byteSize bytes of dynamic store; otherwise the bytes as a static store.
    GlVertexBuffer(const ptr<GlDevice>& device, const ptr<VertexLayout>& layout, const void* data, int32_t byteSize);
    GLuint GetName() const { return name.Get(); }

private:
    ptr<GlDevice> device;
    GlBufferName name;
};

class GlIndexBuffer : public IndexBuffer
{
public:
    GlIndexBuffer(const ptr<GlDevice>& device, int32_t indexSize, const void* data, int32_t byteSize);
    GLuint GetName() const { return name.Get(); }
    int32_t GetIndexCount() const { return indexCount; }
    int32_t GetIndexSize() const { return indexSize; }

private:
    ptr<GlDevice> device;
    GlBufferName name;
    int32_t indexCount;
    int32_t indexSize;
};

// With uniform buffers an OpenGL buffer; without them a block of bytes the context sends as plain uniforms.
class GlUniformBuffer : public UniformBuffer
{
public:
    GlUniformBuffer(const ptr<GlDevice>& device, int32_t byteSize);
    // 0 when emulated.
    GLuint GetName() const { return name.Get(); }
    int32_t GetByteSize() const { return byteSize; }
    // The emulated contents.
    std::vector<uint8_t>& GetData() { return data; }
    bool IsDirty() const { return dirty; }
    void SetDirty(bool value) { dirty = value; }

private:
    ptr<GlDevice> device;
    GlBufferName name;
    int32_t byteSize;
    std::vector<uint8_t> data;
    bool dirty = true;
};
} // namespace Corvane::Graphics
