#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Context.h"
#include "tests/support/graphics/RecordingLog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Graphics
{
class RecordingDevice;

// Sends the changed cells to a pretended device before each draw (in the order the cells are kept)
// and records every draw with the device state it saw.
class RecordingContext : public Context
{
public:
    // What the pretended device holds: only what a draw's apply sent it.
    struct DeviceState
    {
        ptr<FrameBuffer> frameBuffer;
        std::array<SamplerValue, SamplerSlots> samplers;
        std::array<ptr<UniformBuffer>, UniformBufferSlots> uniformBuffers;
        ptr<VertexShader> vertexShader;
        ptr<PixelShader> pixelShader;
        ptr<AttributeBinding> attributeBinding;
        std::array<ptr<VertexBuffer>, VertexBufferSlots> vertexBuffers;
        ptr<IndexBuffer> indexBuffer;
        FillMode fillMode = FillMode::Solid;
        CullMode cullMode = CullMode::None;
        // The device's own viewport until a viewport is sent.
        Viewport viewport;
        DepthTestFunc depthTestFunc = DepthTestFunc::Always;
        bool depthWrite = false;
        ptr<BlendState> blendState;
    };

    struct RecordedDraw
    {
        DeviceState state;
        // Indices (with an index buffer) or vertices drawn, -1 resolved.
        int32_t count = 0;
        // 0 for Context::Draw.
        int32_t instanceCount = 0;
        bool indexed = false;
        // Whether the bound blend state blended when drawn.
        bool blending = false;
        // The contents of the bound uniform buffers.
        std::array<std::vector<uint8_t>, UniformBufferSlots> uniformData;
        // The contents of vertex buffer slot 0 and of the index buffer, only while keepVertices is set.
        std::vector<uint8_t> vertexData;
        std::vector<uint8_t> indexData;
    };

    RecordingContext(const ptr<RecordingDevice>& device, const ptr<RecordingLog>& log);

    void ClearColor(int32_t index, const std::array<float, 4>& color) override;
    void ClearDepth(float depth) override;
    void ClearStencil(uint8_t stencil) override;
    void ClearDepthStencil(float depth, uint8_t stencil) override;
    // Raise "Size of data to set into buffer is too big" past the buffer's capacity.
    void SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size) override;
    void SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size) override;
    void SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size) override;
    // Raise "Draw needs a frame buffer and an attribute binding" without them.
    void Draw(int32_t count) override;
    void DrawInstanced(int32_t instanceCount, int32_t count) override;

    const DeviceState& GetDeviceState() const { return deviceState; }
    const std::vector<RecordedDraw>& GetDraws() const { return draws; }

    // Whether each recorded draw copies the vertices and indices it drew (off: a batch buffer is large).
    bool keepVertices = false;

    // The cells, for tests that look at them directly.
    using Context::attributeBindingCell;
    using Context::blendStateCell;
    using Context::cullModeCell;
    using Context::depthTestFuncCell;
    using Context::depthWriteCell;
    using Context::fillModeCell;
    using Context::frameBufferCell;
    using Context::indexBufferCell;
    using Context::pixelShaderCell;
    using Context::samplerCells;
    using Context::uniformBufferCells;
    using Context::vertexBufferCells;
    using Context::vertexShaderCell;
    using Context::viewportCell;

private:
    void Apply();
    void DrawCall(int32_t instanceCount, int32_t count);
    template <typename Value, typename Target>
    void ApplyCell(ContextStateCell<Value>& cell, Target& target, const std::string& name);
    template <typename Value, std::size_t Count, typename Target>
    void ApplySlots(std::array<ContextStateCell<Value>, Count>& cells, Target& targets, const std::string& name);
    void Clear(const std::string& line);

    ptr<RecordingDevice> recordingDevice;
    ptr<RecordingLog> log;
    RecordingLog::Tracker tracker;
    DeviceState deviceState;
    std::vector<RecordedDraw> draws;
};
} // namespace Corvane::Graphics
