#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Context.h"

#include <GL/glew.h>

#include <cstdint>

namespace Corvane::Graphics
{
class GlDevice;
class GlInternalProgram;
class GlInternalProgramCache;

// Sends the cells that changed to OpenGL just before each clear or draw, linking one program per
// shader pair and sending plain uniforms where the driver has no uniform buffers.
class GlContext : public Context
{
public:
    explicit GlContext(const ptr<GlDevice>& device);
    ~GlContext() override;

    void ClearColor(int32_t index, const std::array<float, 4>& color) override;
    void ClearDepth(float depth) override;
    void ClearStencil(uint8_t stencil) override;
    void ClearDepthStencil(float depth, uint8_t stencil) override;
    void SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size) override;
    void SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size) override;
    void SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size) override;
    void Draw(int32_t count) override;
    void DrawInstanced(int32_t instanceCount, int32_t count) override;

    // Sends every changed cell, in the cells' order.
    void ApplyState();

private:
    void ApplyFrameBuffer();
    void ApplySamplers();
    void ApplyProgram();
    void ApplyUniformBuffers();
    void ApplyAttributeBinding();
    void ApplyVertexBuffers();
    void ApplyVertexPointers();
    void ApplyIndexBuffer();
    void ApplyRaster();
    void ApplyDepth();
    void ApplyBlend();
    // Draws count indices or vertices (-1: all) of instanceCount instances (-1: not instanced).
    void DrawTriangles(int32_t count, int32_t instanceCount);

    ptr<GlDevice> device;
    // Vertex-attribute arrays the last pointer set-up enabled.
    GLuint enabledAttributes = 0;
    ptr<GlInternalProgramCache> programCache;
    ptr<GlInternalProgram> currentProgram;
};
} // namespace Corvane::Graphics
