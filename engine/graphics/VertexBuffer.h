#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane::Graphics
{
class VertexLayout;

// Vertices on the device, laid out by a vertex layout that gives the stride.
class VertexBuffer : public Object
{
public:
    int32_t GetVertexCount() const { return vertexCount; }
    const ptr<VertexLayout>& GetLayout() const { return layout; }
    int32_t GetStride() const { return stride; }

protected:
    // The vertex count is the byte size divided by the layout's stride.
    VertexBuffer(const ptr<VertexLayout>& layout, int32_t byteSize);
    ~VertexBuffer() override;

private:
    int32_t vertexCount;
    ptr<VertexLayout> layout;
    int32_t stride;
};
} // namespace Corvane::Graphics
