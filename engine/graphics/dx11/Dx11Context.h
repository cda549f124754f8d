#pragma once

#include "engine/graphics/Context.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <d3d11.h>

#include <array>
#include <unordered_map>
#include <utility>

namespace Corvane::Graphics
{
class Dx11Device;

// Draws with the device's immediate context. Before each draw it sends the cells that changed, in a
// fixed order, reusing cached rasterizer, depth-stencil and input-layout objects.
class Dx11Context : public Context
{
public:
    explicit Dx11Context(const ptr<Dx11Device>& device);
    ~Dx11Context() override;

    void ClearColor(int32_t index, const std::array<float, 4>& color) override;
    void ClearDepth(float depth) override;
    void ClearStencil(uint8_t stencil) override;
    void ClearDepthStencil(float depth, uint8_t stencil) override;
    // "Size of data to set into DX11 buffer is too big" past the buffer's capacity.
    void SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size) override;
    void SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size) override;
    void SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size) override;
    void Draw(int32_t count) override;
    void DrawInstanced(int32_t instanceCount, int32_t count) override;

private:
    using LayoutKey = std::pair<ptr<AttributeBinding>, ptr<VertexShader>>;
    struct LayoutKeyHash
    {
        size_t operator()(const LayoutKey& key) const
        {
            return reinterpret_cast<uintptr_t>(key.first.get()) ^ reinterpret_cast<uintptr_t>(key.second.get());
        }
    };

    // Sends every changed cell; a failure leaves the cells sent so far applied.
    void Apply();
    void ApplyFrameBuffer();
    void ApplySamplers();
    void ApplyUniformBuffers();
    void ApplyVertexBuffers();
    // One write-discard map of the whole buffer, filled from its start.
    void SetBufferData(ID3D11Buffer* buffer, const void* data, int32_t size, int32_t capacity);
    // The count that -1 stands for: the applied index buffer's indices, else the vertices of slot 0.
    int32_t GetDrawCount(int32_t count, bool& indexed) const;
    // None when either is none.
    ID3D11InputLayout* GetInputLayout(const ptr<AttributeBinding>& binding, const ptr<VertexShader>& shader);
    ID3D11RasterizerState* GetRasterizerState(FillMode fill, CullMode cull);
    ID3D11DepthStencilState* GetDepthStencilState(DepthTestFunc function, bool write);

    ptr<Dx11Device> device;
    ID3D11Device* d3dDevice;
    ID3D11DeviceContext* d3dContext;
    std::unordered_map<LayoutKey, ComPointer<ID3D11InputLayout>, LayoutKeyHash> inputLayouts;
    std::array<ComPointer<ID3D11RasterizerState>, 8> rasterizerStates;
    std::array<ComPointer<ID3D11DepthStencilState>, 16> depthStencilStates;
};
} // namespace Corvane::Graphics
