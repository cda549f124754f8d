/*
 * Keeps the colour slots and the depth-stencil target. Both setters raise the dirty flag, even
 * when the same buffer is set again, and colour access passes through CheckedSlot before the array
 * is indexed.
 */
#include "engine/graphics/FrameBuffer.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics
{
ptr<RenderBuffer> FrameBuffer::GetColorBuffer(int32_t slot) const
{
    return colorBuffers[CheckedSlot(slot)];
}

void FrameBuffer::SetColorBuffer(int32_t slot, const ptr<RenderBuffer>& buffer)
{
    colorBuffers[CheckedSlot(slot)] = buffer;
    dirty = true;
}

void FrameBuffer::SetDepthStencilBuffer(const ptr<DepthStencilBuffer>& buffer)
{
    depthStencilBuffer = buffer;
    dirty = true;
}

size_t FrameBuffer::CheckedSlot(int32_t slot)
{
    // Tested while still signed: cast first, -1 would become a huge index.
    if (slot < 0 || slot >= ColorBufferCount)
        throw new Exception("Invalid color buffer slot");
    return static_cast<size_t>(slot);
}
} // namespace Corvane::Graphics
