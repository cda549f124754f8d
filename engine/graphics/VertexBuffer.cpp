/*
 * Fixes a vertex buffer's count at construction: 100 bytes at stride 32 give 3 vertices, a stride
 * of 0 gives none.
 */
#include "engine/graphics/VertexBuffer.h"

#include "engine/graphics/VertexLayout.h"

namespace Corvane::Graphics
{
VertexBuffer::VertexBuffer(const ptr<VertexLayout>& layout, int32_t byteSize)
    : vertexCount(layout->GetStride() > 0 ? byteSize / layout->GetStride() : 0), layout(layout),
      stride(layout->GetStride())
{
}

VertexBuffer::~VertexBuffer() = default;
} // namespace Corvane::Graphics
