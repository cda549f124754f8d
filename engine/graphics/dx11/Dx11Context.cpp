/*
 * Collects state in cells and sends the changed ones to the immediate context when a draw comes.
 * Draw and DrawInstanced first call Apply, then work out their count from the buffers that were
 * applied, so these two steps cannot change places. Clears and buffer uploads skip Apply and act
 * at once. Rasterizer, depth-stencil and input-layout objects are made on first use and kept for
 * later draws.
 */
#include "engine/graphics/dx11/Dx11Context.h"

#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/dx11/Dx11AttributeBinding.h"
#include "engine/graphics/dx11/Dx11BlendState.h"
#include "engine/graphics/dx11/Dx11Device.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/Dx11FrameBuffer.h"
#include "engine/graphics/dx11/Dx11Resources.h"

#include <cstring>

namespace Corvane::Graphics
{
namespace
{
// The cell's current value, or the empty value without a setter.
template <typename Value>
Value CurrentValue(const ContextStateCell<Value>& cell)
{
    return cell.GetCurrent() != nullptr ? cell.GetCurrent()->GetValue() : Value();
}

// The value the device context was last given, which can lag behind the current one until the next
// Apply.
template <typename Value>
Value AppliedValue(const ContextStateCell<Value>& cell)
{
    return cell.GetApplied() != nullptr ? cell.GetApplied()->GetValue() : Value();
}

// Gives null for an empty pointer as well as for an object of another class, so the Apply steps
// treat both as nothing to bind.
template <typename Target, typename Value>
Target* As(const ptr<Value>& value)
{
    return dynamic_cast<Target*>(value.get());
}

// Both ends are included. Unchanged slots between lo and hi are marked too, which is right because
// the same call has just sent them again.
template <typename Value, size_t Count>
void MarkApplied(std::array<ContextStateCell<Value>, Count>& cells, int32_t lo, int32_t hi)
{
    for (int32_t slot = lo; slot <= hi; ++slot)
        cells[size_t(slot)].MarkApplied();
}

// The table is indexed by the number of the enumeration value, so its order must follow that of
// DepthTestFunc. It has eight entries; GetDepthStencilState brings the value into 0 to 7 before it
// calls this.
D3D11_COMPARISON_FUNC Comparison(Context::DepthTestFunc function)
{
    constexpr D3D11_COMPARISON_FUNC comparisons[] = {
        D3D11_COMPARISON_NEVER,         D3D11_COMPARISON_LESS,    D3D11_COMPARISON_LESS_EQUAL,
        D3D11_COMPARISON_EQUAL,         D3D11_COMPARISON_NOT_EQUAL, D3D11_COMPARISON_GREATER_EQUAL,
        D3D11_COMPARISON_GREATER,       D3D11_COMPARISON_ALWAYS,
    };
    return comparisons[size_t(function)];
}
} // namespace

// The two raw interface pointers take no reference of their own; the device member keeps their
// owner alive for as long as the context exists.
Dx11Context::Dx11Context(const ptr<Dx11Device>& device)
    : device(device), d3dDevice(device->GetInterface()), d3dContext(device->GetImmediateContext()), inputLayouts(8)
{
    inputLayouts.max_load_factor(1.0f);
}

Dx11Context::~Dx11Context() = default;

// Clears the frame buffer that is set now, even if no draw has applied it yet. Without a frame
// buffer, or without a view at this index, nothing happens.
void Dx11Context::ClearColor(int32_t index, const std::array<float, 4>& color)
{
    auto* frameBuffer = As<Dx11FrameBuffer>(CurrentValue(frameBufferCell));
    if (frameBuffer == nullptr)
        return;
    if (ID3D11RenderTargetView* view = frameBuffer->GetColorView(index))
        d3dContext->ClearRenderTargetView(view, color.data());
}

// The flag picks depth alone, so the stencil part keeps its contents and the 0 passed for it is
// ignored.
void Dx11Context::ClearDepth(float depth)
{
    auto* frameBuffer = As<Dx11FrameBuffer>(CurrentValue(frameBufferCell));
    if (frameBuffer != nullptr && frameBuffer->GetDepthStencilView() != nullptr)
        d3dContext->ClearDepthStencilView(frameBuffer->GetDepthStencilView(), D3D11_CLEAR_DEPTH, depth, 0);
}

// The counterpart of ClearDepth: depth keeps its contents and the 0.0f is ignored.
void Dx11Context::ClearStencil(uint8_t stencil)
{
    auto* frameBuffer = As<Dx11FrameBuffer>(CurrentValue(frameBufferCell));
    if (frameBuffer != nullptr && frameBuffer->GetDepthStencilView() != nullptr)
        d3dContext->ClearDepthStencilView(frameBuffer->GetDepthStencilView(), D3D11_CLEAR_STENCIL, 0.0f, stencil);
}

void Dx11Context::ClearDepthStencil(float depth, uint8_t stencil)
{
    auto* frameBuffer = As<Dx11FrameBuffer>(CurrentValue(frameBufferCell));
    if (frameBuffer != nullptr && frameBuffer->GetDepthStencilView() != nullptr)
        d3dContext->ClearDepthStencilView(frameBuffer->GetDepthStencilView(), D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL,
                                          depth, stencil);
}

// Write-discard hands out memory with undefined contents, so an upload replaces everything: after
// 64 bytes go into a 256-byte buffer, the other 192 are undefined and not left over from the last
// upload. Direct3D maps only buffers made with dynamic usage and CPU write access this way, so a
// static buffer ends in the map error.
void Dx11Context::SetBufferData(ID3D11Buffer* buffer, const void* data, int32_t size, int32_t capacity)
{
    // Tested before the map, so data that is too big throws while the old contents are still in
    // place. Data of exactly the capacity fits.
    if (capacity < size)
        throw new Exception("Size of data to set into DX11 buffer is too big");
    D3D11_MAPPED_SUBRESOURCE mapped{};
    CheckResult(d3dContext->Map(buffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), "Can't map DX11 buffer");
    // An empty upload may pass null data; the map around it still discards the old contents.
    if (size > 0)
        std::memcpy(mapped.pData, data, size_t(size));
    d3dContext->Unmap(buffer, 0);
}

void Dx11Context::SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size)
{
    auto* dx11Buffer = As<Dx11UniformBuffer>(buffer);
    SetBufferData(dx11Buffer->GetInterface(), data, size, dx11Buffer->GetByteSize());
}

void Dx11Context::SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size)
{
    auto* dx11Buffer = As<Dx11VertexBuffer>(buffer);
    // The capacity counts whole vertices: a buffer made with 100 bytes at stride 32 holds 3
    // vertices and takes at most 96 bytes.
    SetBufferData(dx11Buffer->GetInterface(), data, size, dx11Buffer->GetVertexCount() * dx11Buffer->GetStride());
}

void Dx11Context::SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size)
{
    auto* dx11Buffer = As<Dx11IndexBuffer>(buffer);
    SetBufferData(dx11Buffer->GetInterface(), data, size, dx11Buffer->GetIndexCount() * dx11Buffer->GetIndexSize());
}

// Looks at applied values, not current ones, so it is right only after Apply. The indexed flag is
// set before the early return because callers choose the draw call by it even when they give a
// count. With -1 and no index buffer, an empty slot 0 gives 0.
int32_t Dx11Context::GetDrawCount(int32_t count, bool& indexed) const
{
    auto* indexBuffer = As<Dx11IndexBuffer>(AppliedValue(indexBufferCell));
    indexed = indexBuffer != nullptr;
    if (count != -1)
        return count;
    if (indexBuffer != nullptr)
        return indexBuffer->GetIndexCount();
    ptr<VertexBuffer> vertices = AppliedValue(vertexBufferCells[0]);
    return vertices ? vertices->GetVertexCount() : 0;
}

void Dx11Context::Draw(int32_t count)
{
    // Makes the current index and vertex buffers the applied ones, which GetDrawCount reads next.
    Apply();
    bool indexed = false;
    UINT drawCount = UINT(GetDrawCount(count, indexed));
    if (indexed)
        d3dContext->DrawIndexed(drawCount, 0, 0);
    else
        d3dContext->Draw(drawCount, 0);
}

// The count is per instance and follows the same -1 rule as in Draw: 36 indices with 10 instances
// pass on 36 and 10, not 360.
void Dx11Context::DrawInstanced(int32_t instanceCount, int32_t count)
{
    Apply();
    bool indexed = false;
    UINT drawCount = UINT(GetDrawCount(count, indexed));
    if (indexed)
        d3dContext->DrawIndexedInstanced(drawCount, UINT(instanceCount), 0, 0, 0);
    else
        d3dContext->DrawInstanced(drawCount, UINT(instanceCount), 0, 0);
}

void Dx11Context::ApplyFrameBuffer()
{
    ptr<FrameBuffer> current = CurrentValue(frameBufferCell);
    // A frame buffer whose targets changed, or were unbound by a resize, is bound again.
    bool dirty = current && current->IsDirty();
    if (!frameBufferCell.IsChanged() && !dirty)
        return;
    // A cell may count as changed and yet hold the frame buffer that is already bound; then only
    // the mark is needed. The null test matters on the first Apply: with no frame buffer set, both
    // values are empty and would compare equal, and the unbinding below would be skipped.
    bool same = frameBufferCell.GetApplied() != nullptr && AppliedValue(frameBufferCell) == current && !dirty;
    if (!same)
    {
        if (auto* frameBuffer = As<Dx11FrameBuffer>(current))
            frameBuffer->Apply(d3dContext);
        else
        {
            // Null views for every color slot, and a null depth view, release whatever targets are
            // still bound.
            ID3D11RenderTargetView* none[FrameBuffer::ColorBufferCount] = {};
            d3dContext->OMSetRenderTargets(FrameBuffer::ColorBufferCount, none, nullptr);
        }
    }
    frameBufferCell.MarkApplied();
}

void Dx11Context::ApplySamplers()
{
    int32_t lo = 0;
    int32_t hi = 0;
    // The whole range from lo to hi goes out in one call, so unchanged slots inside it are sent
    // again with their current values.
    if (!FindChangedSlots(samplerCells, lo, hi))
        return;
    std::array<ID3D11ShaderResourceView*, SamplerSlots> views{};
    std::array<ID3D11SamplerState*, SamplerSlots> samplers{};
    for (int32_t slot = lo; slot <= hi; ++slot)
    {
        // The arrays start at slot lo, not at slot 0: with lo 2 and hi 4, slot 3 lands at index 1
        // and the count is 3.
        SamplerValue value = CurrentValue(samplerCells[size_t(slot)]);
        auto* texture = As<Dx11Texture>(value.texture);
        ptr<SamplerState> samplerState = value.samplerState;
        // A sampler state set along with the texture wins over the texture's own. Depth-stencil
        // textures are made without one; if the slot has none either, null is sent and Direct3D
        // samples with its default state.
        if (!samplerState && texture != nullptr)
            samplerState = texture->GetSamplerState();
        auto* dx11Sampler = As<Dx11SamplerState>(samplerState);
        views[size_t(slot - lo)] = texture != nullptr ? texture->GetView() : nullptr;
        samplers[size_t(slot - lo)] = dx11Sampler != nullptr ? dx11Sampler->GetInterface() : nullptr;
    }
    UINT count = UINT(hi - lo + 1);
    // Both stages get the same ranges, so a slot number means the same texture in the vertex and
    // the pixel shader.
    d3dContext->VSSetShaderResources(UINT(lo), count, views.data());
    d3dContext->PSSetShaderResources(UINT(lo), count, views.data());
    d3dContext->VSSetSamplers(UINT(lo), count, samplers.data());
    d3dContext->PSSetSamplers(UINT(lo), count, samplers.data());
    MarkApplied(samplerCells, lo, hi);
}

// Works like ApplySamplers: one range for both stages, where an empty slot sends null and so
// unbinds the buffer that was there.
void Dx11Context::ApplyUniformBuffers()
{
    int32_t lo = 0;
    int32_t hi = 0;
    if (!FindChangedSlots(uniformBufferCells, lo, hi))
        return;
    std::array<ID3D11Buffer*, UniformBufferSlots> buffers{};
    for (int32_t slot = lo; slot <= hi; ++slot)
    {
        auto* buffer = As<Dx11UniformBuffer>(CurrentValue(uniformBufferCells[size_t(slot)]));
        buffers[size_t(slot - lo)] = buffer != nullptr ? buffer->GetInterface() : nullptr;
    }
    UINT count = UINT(hi - lo + 1);
    d3dContext->VSSetConstantBuffers(UINT(lo), count, buffers.data());
    d3dContext->PSSetConstantBuffers(UINT(lo), count, buffers.data());
    MarkApplied(uniformBufferCells, lo, hi);
}

void Dx11Context::ApplyVertexBuffers()
{
    int32_t lo = 0;
    int32_t hi = 0;
    if (!FindChangedSlots(vertexBufferCells, lo, hi))
        return;
    std::array<ID3D11Buffer*, VertexBufferSlots> buffers{};
    std::array<UINT, VertexBufferSlots> strides{};
    std::array<UINT, VertexBufferSlots> offsets{};
    for (int32_t slot = lo; slot <= hi; ++slot)
    {
        auto* buffer = As<Dx11VertexBuffer>(CurrentValue(vertexBufferCells[size_t(slot)]));
        buffers[size_t(slot - lo)] = buffer != nullptr ? buffer->GetInterface() : nullptr;
        // The stride travels with the buffer and not with the input layout, so the same attribute
        // binding can be used with buffers of other strides. The offsets stay 0, and each buffer
        // is read from its first byte.
        strides[size_t(slot - lo)] = buffer != nullptr ? UINT(buffer->GetStride()) : 0;
    }
    d3dContext->IASetVertexBuffers(UINT(lo), UINT(hi - lo + 1), buffers.data(), strides.data(), offsets.data());
    // A triangle list takes three vertices or indices per triangle, so a draw count of 36 means 12
    // triangles.
    d3dContext->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    MarkApplied(vertexBufferCells, lo, hi);
}

// Each cell is marked after its own call, so when one step throws, that cell and the ones after it
// are still changed and the next draw sends them.
void Dx11Context::Apply()
{
    // Targets go first: Direct3D 11 does not let a texture be read while it is still bound for
    // writing. A texture drawn to in the last pass must leave the targets before ApplySamplers can
    // bind it.
    ApplyFrameBuffer();
    ApplySamplers();
    ApplyUniformBuffers();
    // The input layout depends on both cells, but only the binding is marked here. Marking the
    // vertex shader too would make the step below skip setting the shader itself.
    if (attributeBindingCell.IsChanged() || vertexShaderCell.IsChanged())
    {
        d3dContext->IASetInputLayout(GetInputLayout(CurrentValue(attributeBindingCell), CurrentValue(vertexShaderCell)));
        attributeBindingCell.MarkApplied();
    }
    ApplyVertexBuffers();
    if (indexBufferCell.IsChanged())
    {
        auto* buffer = As<Dx11IndexBuffer>(CurrentValue(indexBufferCell));
        // Without a buffer the format has no effect and just fills the argument. The device
        // refuses index sizes other than 2 and 4 when it creates a buffer.
        DXGI_FORMAT format = DXGI_FORMAT_R16_UINT;
        if (buffer != nullptr)
            format = buffer->GetIndexSize() == 2   ? DXGI_FORMAT_R16_UINT
                     : buffer->GetIndexSize() == 4 ? DXGI_FORMAT_R32_UINT
                                                   : DXGI_FORMAT_UNKNOWN;
        d3dContext->IASetIndexBuffer(buffer != nullptr ? buffer->GetInterface() : nullptr, format, 0);
        indexBufferCell.MarkApplied();
    }
    if (vertexShaderCell.IsChanged())
    {
        auto* shader = As<Dx11VertexShader>(CurrentValue(vertexShaderCell));
        d3dContext->VSSetShader(shader != nullptr ? shader->GetInterface() : nullptr, nullptr, 0);
        vertexShaderCell.MarkApplied();
    }
    if (pixelShaderCell.IsChanged())
    {
        auto* shader = As<Dx11PixelShader>(CurrentValue(pixelShaderCell));
        d3dContext->PSSetShader(shader != nullptr ? shader->GetInterface() : nullptr, nullptr, 0);
        pixelShaderCell.MarkApplied();
    }
    // One Direct3D object covers both settings, so a change to either looks up the pair and marks
    // both cells.
    if (fillModeCell.IsChanged() || cullModeCell.IsChanged())
    {
        d3dContext->RSSetState(GetRasterizerState(CurrentValue(fillModeCell), CurrentValue(cullModeCell)));
        fillModeCell.MarkApplied();
        cullModeCell.MarkApplied();
    }
    if (depthTestFuncCell.IsChanged() || depthWriteCell.IsChanged())
    {
        d3dContext->OMSetDepthStencilState(
            GetDepthStencilState(CurrentValue(depthTestFuncCell), CurrentValue(depthWriteCell)), 0);
        depthTestFuncCell.MarkApplied();
        depthWriteCell.MarkApplied();
    }
    if (viewportCell.IsChanged())
    {
        // With no viewport set, the one last sent stays in force, and the cell is still marked so
        // that it is not looked at again.
        if (viewportCell.GetCurrent() != nullptr)
        {
            Viewport viewport = CurrentValue(viewportCell);
            D3D11_VIEWPORT d3dViewport{0.0f, 0.0f, float(viewport.width), float(viewport.height), 0.0f, 1.0f};
            d3dContext->RSSetViewports(1, &d3dViewport);
        }
        viewportCell.MarkApplied();
    }
    if (blendStateCell.IsChanged())
    {
        auto* blend = As<Dx11BlendState>(CurrentValue(blendStateCell));
        // Must run before GetInterface is read, since it may replace the device object.
        if (blend != nullptr)
            blend->Update(d3dDevice);
        // A null state means Direct3D's default, with blending off. The mask of all ones lets
        // every sample be written.
        d3dContext->OMSetBlendState(blend != nullptr ? blend->GetInterface() : nullptr, nullptr, 0xFFFFFFFF);
        blendStateCell.MarkApplied();
    }
}

// Direct3D checks the element descriptions against the input signature in the shader's bytecode,
// so a layout belongs to one pair of binding and shader. That is why the pair is the key and why
// the shader keeps its code.
ID3D11InputLayout* Dx11Context::GetInputLayout(const ptr<AttributeBinding>& binding, const ptr<VertexShader>& shader)
{
    auto* dx11Binding = As<Dx11AttributeBinding>(binding);
    auto* dx11Shader = As<Dx11VertexShader>(shader);
    if (dx11Binding == nullptr || dx11Shader == nullptr)
        return nullptr;
    // The key holds references, not bare addresses. While an entry exists neither object can be
    // freed, so a new object cannot turn up at an old address and match the wrong layout. Entries
    // stay as long as the context.
    LayoutKey key(binding, shader);
    auto found = inputLayouts.find(key);
    if (found != inputLayouts.end())
        return found->second.Get();
    const auto& elements = dx11Binding->GetElements();
    const ptr<File>& code = dx11Shader->GetCode();
    ComPointer<ID3D11InputLayout> layout;
    CheckResult(d3dDevice->CreateInputLayout(elements.data(), UINT(elements.size()), code->GetData(), code->GetSize(),
                                             layout.Receive()),
                "Can't create input layout");
    // Stored only after the creation succeeded, so a failure leaves no empty entry to be found
    // later.
    return inputLayouts.emplace(std::move(key), layout).first->second.Get();
}

ID3D11RasterizerState* Dx11Context::GetRasterizerState(FillMode fill, CullMode cull)
{
    // Values outside the enumerations draw solid with back faces culled.
    if (int32_t(fill) < 0 || int32_t(fill) > 1)
        fill = FillMode::Solid;
    if (int32_t(cull) < 0 || int32_t(cull) > 2)
        cull = CullMode::Back;
    // Two fill modes times three cull modes use indices 0 to 5: fill 1 with cull 2 gives 1 + 2 * 2
    // = 5. The corrections above keep the index inside the array.
    ComPointer<ID3D11RasterizerState>& state = rasterizerStates[size_t(int32_t(fill) + 2 * int32_t(cull))];
    if (!state)
    {
        D3D11_RASTERIZER_DESC desc{};
        desc.FillMode = fill == FillMode::Wireframe ? D3D11_FILL_WIREFRAME : D3D11_FILL_SOLID;
        desc.CullMode = cull == CullMode::None ? D3D11_CULL_NONE
                        : cull == CullMode::Front ? D3D11_CULL_FRONT
                                                  : D3D11_CULL_BACK;
        // Triangles wound clockwise on the screen are front faces, so CullMode::Back drops the
        // counterclockwise ones.
        desc.FrontCounterClockwise = FALSE;
        desc.DepthClipEnable = TRUE;
        CheckResult(d3dDevice->CreateRasterizerState(&desc, state.Receive()), "Can't create rasterizer state");
    }
    return state.Get();
}

ID3D11DepthStencilState* Dx11Context::GetDepthStencilState(DepthTestFunc function, bool write)
{
    if (int32_t(function) < 0 || int32_t(function) > 7)
        function = DepthTestFunc::Less;
    // The upper half of the array holds the writing states: function 2 is at index 2 without
    // writing and at 10 with it, and the highest index is 15.
    ComPointer<ID3D11DepthStencilState>& state = depthStencilStates[size_t(int32_t(function) + 8 * (write ? 1 : 0))];
    if (!state)
    {
        D3D11_DEPTH_STENCIL_DESC desc{};
        // Always without writing neither rejects nor stores anything, so depth can be off. Always
        // with writing must keep it on, because Direct3D writes no depth while the depth test is
        // disabled.
        desc.DepthEnable = function == DepthTestFunc::Always && !write ? FALSE : TRUE;
        desc.DepthWriteMask = write ? D3D11_DEPTH_WRITE_MASK_ALL : D3D11_DEPTH_WRITE_MASK_ZERO;
        desc.DepthFunc = Comparison(function);
        desc.StencilEnable = FALSE;
        desc.StencilReadMask = 0xFF;
        desc.StencilWriteMask = 0xFF;
        desc.FrontFace = {D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_COMPARISON_ALWAYS};
        desc.BackFace = desc.FrontFace;
        CheckResult(d3dDevice->CreateDepthStencilState(&desc, state.Receive()), "Can't create depth-stencil state");
    }
    return state.Get();
}
} // namespace Corvane::Graphics
