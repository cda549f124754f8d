/*
 * Records what a renderer asks of its context in place of drawing it. Clears, uploads and draws
 * become lines in the shared log, and a draw is also kept as a RecordedDraw with the state and
 * buffer contents it used. State waits in cells until a draw calls Apply, which copies the changed
 * ones into deviceState and logs them. The log therefore shows which state changes reach the
 * device and in what order.
 */
#include "tests/support/graphics/RecordingContext.h"

#include "engine/base/Exception.h"
#include "tests/support/graphics/RecordingDevice.h"
#include "tests/support/graphics/RecordingResources.h"

#include <cstring>
#include <sstream>

namespace Corvane::Graphics
{
namespace
{
// Negative or oversized data throws before a byte is written. A size of 0 copies nothing, so data
// may then be null, and shorter data leaves the rest of the buffer as it was. The vector must be
// at least as long as the capacity passed in.
void CopyInto(std::vector<uint8_t>& bytes, size_t capacity, const void* data, int32_t size)
{
    if (size < 0 || static_cast<size_t>(size) > capacity)
        throw new Exception("Size of data to set into buffer is too big");
    if (size > 0)
        std::memcpy(bytes.data(), data, static_cast<size_t>(size));
}

// A cell with no current setter gives the default value, such as a null pointer for a resource.
template <typename Value>
Value CurrentValue(const ContextStateCell<Value>& cell)
{
    return cell.GetCurrent() != nullptr ? cell.GetCurrent()->GetValue() : Value();
}
} // namespace

RecordingContext::RecordingContext(const ptr<RecordingDevice>& device, const ptr<RecordingLog>& log)
    : recordingDevice(device), log(log), tracker(log, "Context")
{
}

void RecordingContext::Clear(const std::string& line)
{
    // Looks at the cell, not at deviceState, so a frame buffer that is set but not yet applied is
    // enough. A clear applies no state itself.
    if (frameBufferCell.GetCurrent() == nullptr)
        throw new Exception("Clear needs a frame buffer");
    log->Call(line);
}

void RecordingContext::ClearColor(int32_t index, const std::array<float, 4>& color)
{
    std::ostringstream line;
    line << "ClearColor " << index << " " << color[0] << " " << color[1] << " " << color[2] << " " << color[3];
    Clear(line.str());
}

void RecordingContext::ClearDepth(float depth)
{
    std::ostringstream line;
    line << "ClearDepth " << depth;
    Clear(line.str());
}

void RecordingContext::ClearStencil(uint8_t stencil)
{
    Clear("ClearStencil " + std::to_string(stencil));
}

void RecordingContext::ClearDepthStencil(float depth, uint8_t stencil)
{
    std::ostringstream line;
    // The stream would print a uint8_t as a character, 65 as "A"; the cast keeps it a number.
    line << "ClearDepthStencil " << depth << " " << static_cast<int>(stencil);
    Clear(line.str());
}

void RecordingContext::SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size)
{
    std::vector<uint8_t>& bytes = buffer.DynamicCast<RecordingUniformBuffer>()->GetBytes();
    CopyInto(bytes, bytes.size(), data, size);
    log->Call("SetUniformBufferData " + std::to_string(size));
}

void RecordingContext::SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size)
{
    ptr<RecordingVertexBuffer> vertices = buffer.DynamicCast<RecordingVertexBuffer>();
    // The limit comes from the declared vertex count and stride: 4 vertices of 20 bytes take at
    // most 80.
    auto capacity = static_cast<size_t>(vertices->GetVertexCount()) * static_cast<size_t>(vertices->GetStride());
    CopyInto(vertices->GetBytes(), capacity, data, size);
    log->Call("SetVertexBufferData " + std::to_string(size));
}

void RecordingContext::SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size)
{
    ptr<RecordingIndexBuffer> indices = buffer.DynamicCast<RecordingIndexBuffer>();
    auto capacity = static_cast<size_t>(indices->GetIndexCount()) * static_cast<size_t>(indices->GetIndexSize());
    CopyInto(indices->GetBytes(), capacity, data, size);
    log->Call("SetIndexBufferData " + std::to_string(size));
}

void RecordingContext::Draw(int32_t count)
{
    // An instance count of 0 marks a plain draw and keeps "instanced" out of the log line.
    DrawCall(0, count);
}

void RecordingContext::DrawInstanced(int32_t instanceCount, int32_t count)
{
    DrawCall(instanceCount, count);
}

// Both kinds of draw end here. A negative count means the whole buffer: all indices when an index
// buffer is set, otherwise all vertices of slot 0, or 0 when that slot is empty.
void RecordingContext::DrawCall(int32_t instanceCount, int32_t count)
{
    if (frameBufferCell.GetCurrent() == nullptr || attributeBindingCell.GetCurrent() == nullptr)
        throw new Exception("Draw needs a frame buffer and an attribute binding");
    // Must come before the snapshot, which copies deviceState and would otherwise hold the state
    // of the draw before.
    Apply();
    RecordedDraw draw;
    draw.state = deviceState;
    draw.instanceCount = instanceCount;
    draw.indexed = deviceState.indexBuffer != nullptr;
    draw.blending = deviceState.blendState && deviceState.blendState->IsEnabled();
    if (count < 0 && draw.indexed)
        count = deviceState.indexBuffer.DynamicCast<RecordingIndexBuffer>()->GetIndexCount();
    else if (count < 0)
        count = deviceState.vertexBuffers[0] ? deviceState.vertexBuffers[0]->GetVertexCount() : 0;
    draw.count = count;
    // The bytes are copied because the same buffer may be refilled for the next draw. Empty slots
    // leave their entry untouched.
    for (size_t slot = 0; slot < deviceState.uniformBuffers.size(); ++slot)
    {
        if (auto buffer = deviceState.uniformBuffers[slot].DynamicCast<RecordingUniformBuffer>())
            draw.uniformData[slot] = buffer->GetBytes();
    }
    // Copying whole vertex and index buffers for each draw is costly, so it happens only on
    // request, and of the vertex buffers only slot 0 is kept.
    if (keepVertices)
    {
        if (auto buffer = deviceState.vertexBuffers[0].DynamicCast<RecordingVertexBuffer>())
            draw.vertexData = buffer->GetBytes();
        if (auto buffer = deviceState.indexBuffer.DynamicCast<RecordingIndexBuffer>())
            draw.indexData = buffer->GetBytes();
    }
    draws.push_back(draw);
    std::string line = draw.indexed ? "DrawIndexed " : "Draw ";
    if (instanceCount > 0)
        line += "instanced " + std::to_string(instanceCount) + " ";
    // Three instances of 36 indices read "DrawIndexed instanced 3 36".
    log->Call(line + std::to_string(count));
}

// Copies and logs a changed cell, then marks it applied, so setting nothing new before the next
// draw adds no line.
template <typename Value, typename Target>
void RecordingContext::ApplyCell(ContextStateCell<Value>& cell, Target& target, const std::string& name)
{
    if (!cell.IsChanged())
        return;
    target = CurrentValue(cell);
    cell.MarkApplied();
    log->Call(name);
}

template <typename Value, std::size_t Count, typename Target>
void RecordingContext::ApplySlots(std::array<ContextStateCell<Value>, Count>& cells, Target& targets,
                                  const std::string& name)
{
    int32_t lo = 0;
    int32_t hi = 0;
    if (!FindChangedSlots(cells, lo, hi))
        return;
    // The range includes both ends and the slots between them, changed or not: with 1 and 4 as the
    // ends, slots 1 to 4 are rewritten and one line ending in "1..4" is logged.
    for (auto slot = static_cast<size_t>(lo); slot <= static_cast<size_t>(hi); ++slot)
    {
        targets[slot] = CurrentValue(cells[slot]);
        cells[slot].MarkApplied();
    }
    log->Call(name + " " + std::to_string(lo) + ".." + std::to_string(hi));
}

// The order of these calls is the order of the log lines, so moving one changes what a recorded
// log looks like.
void RecordingContext::Apply()
{
    // Has to run before ApplyCell, which marks the cell applied and so hides the change.
    if (frameBufferCell.IsChanged())
    {
        if (ptr<FrameBuffer> frameBuffer = CurrentValue(frameBufferCell))
            frameBuffer->ClearDirty();
    }
    ApplyCell(frameBufferCell, deviceState.frameBuffer, "FrameBuffer");
    ApplySlots(samplerCells, deviceState.samplers, "Samplers");
    ApplySlots(uniformBufferCells, deviceState.uniformBuffers, "UniformBuffers");
    ApplyCell(vertexShaderCell, deviceState.vertexShader, "VertexShader");
    ApplyCell(pixelShaderCell, deviceState.pixelShader, "PixelShader");
    ApplyCell(attributeBindingCell, deviceState.attributeBinding, "AttributeBinding");
    ApplySlots(vertexBufferCells, deviceState.vertexBuffers, "VertexBuffers");
    ApplyCell(indexBufferCell, deviceState.indexBuffer, "IndexBuffer");
    ApplyCell(fillModeCell, deviceState.fillMode, "FillMode");
    ApplyCell(cullModeCell, deviceState.cullMode, "CullMode");
    // A viewport cell whose setters are all gone is unchanged: the device keeps its viewport.
    ApplyCell(viewportCell, deviceState.viewport, "Viewport");
    ApplyCell(depthTestFuncCell, deviceState.depthTestFunc, "DepthTestFunc");
    ApplyCell(depthWriteCell, deviceState.depthWrite, "DepthWrite");
    // Also ahead of its ApplyCell, so a dirty blend state logs "UpdateBlendState" before
    // "BlendState". Clearing the flag keeps the update from being logged again until the state is
    // altered.
    if (blendStateCell.IsChanged())
    {
        ptr<BlendState> blendState = CurrentValue(blendStateCell);
        if (blendState && blendState->IsDirty())
        {
            blendState->ClearDirty();
            log->Call("UpdateBlendState");
        }
    }
    ApplyCell(blendStateCell, deviceState.blendState, "BlendState");
}
} // namespace Corvane::Graphics
