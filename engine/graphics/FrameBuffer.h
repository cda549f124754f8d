#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DepthStencilBuffer.h"
#include "engine/graphics/RenderBuffer.h"

#include <array>
#include <cstdint>

namespace Corvane::Graphics
{
// The targets a draw writes to: up to 8 colour buffers and a depth-stencil buffer.
class FrameBuffer : public Object
{
public:
    static constexpr int32_t ColorBufferCount = 8;

    // Raises "Invalid color buffer slot" outside 0 to 7.
    ptr<RenderBuffer> GetColorBuffer(int32_t slot) const;
    // Replaces the slot's buffer (none empties it) and marks the frame buffer dirty.
    void SetColorBuffer(int32_t slot, const ptr<RenderBuffer>& buffer);
    ptr<DepthStencilBuffer> GetDepthStencilBuffer() const { return depthStencilBuffer; }
    // Replaces the depth-stencil buffer (none removes it) and marks the frame buffer dirty.
    void SetDepthStencilBuffer(const ptr<DepthStencilBuffer>& buffer);

    // Set while the targets changed since the backend last bound the frame buffer.
    bool IsDirty() const { return dirty; }
    void ClearDirty() { dirty = false; }

protected:
    FrameBuffer() = default;

private:
    static size_t CheckedSlot(int32_t slot);

    std::array<ptr<RenderBuffer>, ColorBufferCount> colorBuffers;
    ptr<DepthStencilBuffer> depthStencilBuffer;
    bool dirty = true;
};
} // namespace Corvane::Graphics
