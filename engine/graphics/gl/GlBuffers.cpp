/*
 * Creates the OpenGL stores behind vertex, index and uniform buffers. Each buffer holds its name
 * in a member that deletes it on destruction, so a constructor that throws after the name was made
 * still releases it. Vertex and index buffers share one routine for sizing and filling, while a
 * uniform buffer falls back to a block of memory when the device lacks uniform buffers.
 */
#include "engine/graphics/gl/GlBuffers.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/GlDevice.h"

namespace Corvane::Graphics
{
namespace
{
void Specify(GLenum target, GLuint name, const void* data, int32_t byteSize)
{
    if (byteSize < 0)
        throw new Exception("Negative buffer size");
    glBindBuffer(target, name);
    glBufferData(target, byteSize, data, data != nullptr ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

int32_t CheckedIndexSize(int32_t indexSize)
{
    // Called while the index count is being computed, so a size of 0 throws before it can divide.
    if (indexSize != 1 && indexSize != 2 && indexSize != 4)
        throw new Exception("Invalid index size");
    return indexSize;
}
} // namespace

GlBufferName::GlBufferName(bool make)
{
    if (make)
        glGenBuffers(1, &name);
}

GlBufferName::~GlBufferName()
{
    if (name != 0)
        glDeleteBuffers(1, &name);
}

GlVertexBuffer::GlVertexBuffer(const ptr<GlDevice>& device, const ptr<VertexLayout>& layout, const void* data,
                               int32_t byteSize)
    : VertexBuffer(layout, byteSize), device(device), name(true)
{
    Specify(GL_ARRAY_BUFFER, name.Get(), data, byteSize);
}

GlIndexBuffer::GlIndexBuffer(const ptr<GlDevice>& device, int32_t indexSize, const void* data, int32_t byteSize)
    : device(device), name(true), indexCount(byteSize / CheckedIndexSize(indexSize)), indexSize(indexSize)
{
    // Not through GL_ELEMENT_ARRAY_BUFFER: that binding belongs to whichever vertex array is bound.
    Specify(GL_COPY_WRITE_BUFFER, name.Get(), data, byteSize);
}

GlUniformBuffer::GlUniformBuffer(const ptr<GlDevice>& device, int32_t byteSize)
    : device(device), name(device->Has(GlDevice::UniformBuffers)), byteSize(byteSize)
{
    // Must come before the cast to size_t below, which would turn a negative size into a huge one.
    if (byteSize < 0)
        throw new Exception("Negative buffer size");
    // Name 0 is what marks the buffer as emulated, here and in the context. The emulated block
    // starts as zeros, while the OpenGL store starts undefined.
    if (name.Get() != 0)
    {
        glBindBuffer(GL_UNIFORM_BUFFER, name.Get());
        glBufferData(GL_UNIFORM_BUFFER, byteSize, nullptr, GL_DYNAMIC_DRAW);
    }
    else
        data.assign(static_cast<size_t>(byteSize), 0);
}
} // namespace Corvane::Graphics
