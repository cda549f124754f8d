// The immediate context of the fake: it records every call and holds its bound render targets, as
// Direct3D does, so a bound view keeps its resource alive.

#include "FakeResources.h"

#include <array>

namespace D3D11Fake
{
namespace
{
// Slot range text shared by the array setters; slots 2 to 4 give "Start=2 Count=3".
std::string Range(UINT start, UINT count)
{
    return "Start=" + std::to_string(start) + " Count=" + std::to_string(count);
}

// Reads four floats when given a color. The null case matters for OMSetBlendState, where Direct3D
// accepts a null factor.
std::string ColorText(const float* color)
{
    return color ? List(color, 4) : "none";
}

// Setters write their arguments to the call record, and a few also keep what they bind: vertex
// constant buffers, both shaders, render targets and the depth-stencil view. The draws use the
// kept buffers and shaders to snapshot constants and check linkage, so those must be bound before
// the draw.
class FakeContext : public Counted<ID3D11DeviceContext>
{
public:
    void ClearRenderTargetView(ID3D11RenderTargetView* view, const float color[4]) override
    {
        RecordVoid("ID3D11DeviceContext::ClearRenderTargetView", "View=" + Name(view) + " Color=" + ColorText(color));
    }

    void ClearDepthStencilView(ID3D11DepthStencilView* view, UINT flags, float depth, UINT8 stencil) override
    {
        std::ostringstream detail;
        // The stencil value goes through int because a UINT8 would stream as a character.
        detail << "View=" << Name(view) << " Flags=" << flags << " Depth=" << depth << " Stencil=" << int(stencil);
        RecordVoid("ID3D11DeviceContext::ClearDepthStencilView", detail.str());
    }

    // Accepts one case: a dynamic buffer, mapped with write-discard at subresource 0. Anything
    // else returns E_INVALIDARG after being recorded. The output is cleared before the first
    // return, so a failed Map leaves a null pData.
    HRESULT Map(ID3D11Resource* resource, UINT subresource, D3D11_MAP type, UINT flags,
                D3D11_MAPPED_SUBRESOURCE* mapped) override
    {
        std::ostringstream detail;
        detail << "Resource=" << Name(resource) << " Subresource=" << subresource << " Type=" << type
               << " Flags=" << flags;
        HRESULT result = Record("ID3D11DeviceContext::Map", detail.str());
        *mapped = {};
        if (FAILED(result))
            return result;
        // The cast gives null for a texture as well as for a null resource, so both end in
        // E_INVALIDARG.
        auto* buffer = dynamic_cast<FakeBuffer*>(resource);
        if (buffer == nullptr || buffer->desc.Usage != D3D11_USAGE_DYNAMIC || type != D3D11_MAP_WRITE_DISCARD ||
            subresource != 0)
            return E_INVALIDARG;
        // The caller writes straight into the buffer's own bytes, so the next draw's snapshot sees
        // the data. Nothing is cleared for the discard: bytes the caller doesn't write keep their
        // earlier values.
        mapped->pData = buffer->bytes.data();
        mapped->RowPitch = buffer->desc.ByteWidth;
        mapped->DepthPitch = buffer->desc.ByteWidth;
        return S_OK;
    }

    // Has nothing to copy back, since Map handed out the buffer's own storage.
    void Unmap(ID3D11Resource* resource, UINT subresource) override
    {
        RecordVoid("ID3D11DeviceContext::Unmap", "Resource=" + Name(resource) + " Subresource=" + std::to_string(subresource));
    }

    void VSSetShaderResources(UINT start, UINT count, ID3D11ShaderResourceView* const* views) override
    {
        RecordVoid("ID3D11DeviceContext::VSSetShaderResources", Range(start, count) + " " + Names(views, count));
    }

    void PSSetShaderResources(UINT start, UINT count, ID3D11ShaderResourceView* const* views) override
    {
        RecordVoid("ID3D11DeviceContext::PSSetShaderResources", Range(start, count) + " " + Names(views, count));
    }

    void VSSetSamplers(UINT start, UINT count, ID3D11SamplerState* const* samplers) override
    {
        RecordVoid("ID3D11DeviceContext::VSSetSamplers", Range(start, count) + " " + Names(samplers, count));
    }

    void PSSetSamplers(UINT start, UINT count, ID3D11SamplerState* const* samplers) override
    {
        RecordVoid("ID3D11DeviceContext::PSSetSamplers", Range(start, count) + " " + Names(samplers, count));
    }

    // Records the whole range but keeps only slots that fit in constants. Start 6 with count 4
    // keeps slots 6 and 7, while 8 and 9 appear in the record alone. A null entry empties its
    // slot.
    void VSSetConstantBuffers(UINT start, UINT count, ID3D11Buffer* const* buffers) override
    {
        RecordVoid("ID3D11DeviceContext::VSSetConstantBuffers", Range(start, count) + " " + Names(buffers, count));
        for (UINT i = 0; i < count && start + i < constants.size(); ++i)
            constants[start + i] = Held<ID3D11Buffer>(buffers[i]);
    }

    // Pixel shader constants are recorded by name and not kept, so the snapshot at a draw covers
    // the vertex stage alone.
    void PSSetConstantBuffers(UINT start, UINT count, ID3D11Buffer* const* buffers) override
    {
        RecordVoid("ID3D11DeviceContext::PSSetConstantBuffers", Range(start, count) + " " + Names(buffers, count));
    }

    void IASetInputLayout(ID3D11InputLayout* layout) override
    {
        RecordVoid("ID3D11DeviceContext::IASetInputLayout", "Layout=" + Name(layout));
    }

    // Strides and offsets run parallel to buffers, with count entries read from each.
    void IASetVertexBuffers(UINT start, UINT count, ID3D11Buffer* const* buffers, const UINT* strides,
                            const UINT* offsets) override
    {
        RecordVoid("ID3D11DeviceContext::IASetVertexBuffers", Range(start, count) + " " + Names(buffers, count) +
                                                                  " Strides=" + List(strides, count) +
                                                                  " Offsets=" + List(offsets, count));
    }

    void IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY topology) override
    {
        RecordVoid("ID3D11DeviceContext::IASetPrimitiveTopology", "Topology=" + std::to_string(topology));
    }

    void IASetIndexBuffer(ID3D11Buffer* buffer, DXGI_FORMAT format, UINT offset) override
    {
        RecordVoid("ID3D11DeviceContext::IASetIndexBuffer", "Buffer=" + Name(buffer) + " Format=" +
                                                                std::to_string(format) + " Offset=" + std::to_string(offset));
    }

    void VSSetShader(ID3D11VertexShader* shader, ID3D11ClassInstance* const* instances, UINT count) override
    {
        RecordVoid("ID3D11DeviceContext::VSSetShader", "Shader=" + Name(shader) + " Instances=" +
                                                           (instances ? "yes" : "none") + " Count=" + std::to_string(count));
        // Kept so that CheckLinkage can read its outputs at the next draw; a null shader turns
        // that check off.
        vertexShader = Held<ID3D11VertexShader>(shader);
    }

    void PSSetShader(ID3D11PixelShader* shader, ID3D11ClassInstance* const* instances, UINT count) override
    {
        RecordVoid("ID3D11DeviceContext::PSSetShader", "Shader=" + Name(shader) + " Instances=" +
                                                           (instances ? "yes" : "none") + " Count=" + std::to_string(count));
        pixelShader = Held<ID3D11PixelShader>(shader);
    }

    void RSSetState(ID3D11RasterizerState* state) override
    {
        RecordVoid("ID3D11DeviceContext::RSSetState", "State=" + Name(state));
    }

    void RSSetViewports(UINT count, const D3D11_VIEWPORT* viewports) override
    {
        std::ostringstream detail;
        detail << "Count=" << count;
        for (UINT i = 0; i < count; ++i)
            detail << " [" << viewports[i].TopLeftX << " " << viewports[i].TopLeftY << " " << viewports[i].Width << " "
                   << viewports[i].Height << " " << viewports[i].MinDepth << " " << viewports[i].MaxDepth << "]";
        RecordVoid("ID3D11DeviceContext::RSSetViewports", detail.str());
    }

    void OMSetDepthStencilState(ID3D11DepthStencilState* state, UINT stencilRef) override
    {
        RecordVoid("ID3D11DeviceContext::OMSetDepthStencilState",
                   "State=" + Name(state) + " Ref=" + std::to_string(stencilRef));
    }

    void OMSetBlendState(ID3D11BlendState* state, const float factor[4], UINT sampleMask) override
    {
        std::ostringstream detail;
        // The mask comes last because std::hex stays set on the stream; a full mask reads
        // "0xffffffff".
        detail << "State=" << Name(state) << " Factor=" << ColorText(factor) << " Mask=0x" << std::hex << sampleMask;
        RecordVoid("ID3D11DeviceContext::OMSetBlendState", detail.str());
    }

    // Replaces the whole set of targets, as Direct3D does: binding one view also empties slots 1
    // and up. A null views array empties them all, whatever the count.
    void OMSetRenderTargets(UINT count, ID3D11RenderTargetView* const* views,
                            ID3D11DepthStencilView* depthStencil) override
    {
        RecordVoid("ID3D11DeviceContext::OMSetRenderTargets",
                   "Count=" + std::to_string(count) + " " + Names(views, count) + " DepthStencil=" + Name(depthStencil));
        for (UINT i = 0; i < targets.size(); ++i)
            targets[i] = Held<ID3D11RenderTargetView>(i < count && views ? views[i] : nullptr);
        // The parameter hides the member of the same name, hence this->.
        this->depthStencil = Held<ID3D11DepthStencilView>(depthStencil);
    }

    // The draws share one order: constants are handed over first, then linkage is checked, then
    // the call itself is recorded. A linkage error is therefore reported ahead of the draw it
    // belongs to.
    void Draw(UINT count, UINT start) override
    {
        SnapshotConstants();
        CheckLinkage("Draw");
        RecordVoid("ID3D11DeviceContext::Draw", "Count=" + std::to_string(count) + " Start=" + std::to_string(start));
    }

    void DrawIndexed(UINT count, UINT start, INT baseVertex) override
    {
        SnapshotConstants();
        CheckLinkage("DrawIndexed");
        RecordVoid("ID3D11DeviceContext::DrawIndexed", "Count=" + std::to_string(count) + " Start=" +
                                                           std::to_string(start) + " Base=" + std::to_string(baseVertex));
    }

    void DrawInstanced(UINT count, UINT instances, UINT start, UINT startInstance) override
    {
        SnapshotConstants();
        CheckLinkage("DrawInstanced");
        RecordVoid("ID3D11DeviceContext::DrawInstanced",
                   "Count=" + std::to_string(count) + " Instances=" + std::to_string(instances) +
                       " Start=" + std::to_string(start) + " StartInstance=" + std::to_string(startInstance));
    }

    void DrawIndexedInstanced(UINT count, UINT instances, UINT start, INT baseVertex, UINT startInstance) override
    {
        SnapshotConstants();
        CheckLinkage("DrawIndexedInstanced");
        RecordVoid("ID3D11DeviceContext::DrawIndexedInstanced",
                   "Count=" + std::to_string(count) + " Instances=" + std::to_string(instances) + " Start=" +
                       std::to_string(start) + " Base=" + std::to_string(baseVertex) +
                       " StartInstance=" + std::to_string(startInstance));
    }

private:
    // Copies the contents of the bound vertex constant buffers at the moment of the draw. A copy
    // is needed because a later Map can overwrite the same buffer, which would change what an
    // earlier draw appears to have used. Slots without a buffer keep their default entry, so
    // positions still match slot numbers.
    void SnapshotConstants()
    {
        ConstantBufferBytes bytes;
        for (size_t slot = 0; slot < constants.size(); ++slot)
            if (auto* buffer = dynamic_cast<FakeBuffer*>(constants[slot].get()))
                bytes[slot] = buffer->bytes;
        RecordDrawConstants(std::move(bytes));
    }

    // The pixel shader's inputs must be the vertex shader's first outputs, in order.
    void CheckLinkage(const char* draw) const
    {
        // With either shader unbound there is no pair to compare, so a depth-only draw without a
        // pixel shader passes.
        auto* vertex = dynamic_cast<FakeShader<ID3D11VertexShader>*>(vertexShader.get());
        auto* pixel = dynamic_cast<FakeShader<ID3D11PixelShader>*>(pixelShader.get());
        if (vertex == nullptr || pixel == nullptr)
            return;
        const std::vector<HlslField>& outputs = vertex->signature.outputs;
        const std::vector<HlslField>& inputs = pixel->signature.inputs;
        // Compares by position, not by searching for the semantic. With two outputs and three
        // matching inputs, input 2 has no partner and is reported against "nothing". Extra outputs
        // at the end are accepted. Reporting stops at the first mismatch, since one missing field
        // would shift the ones after it.
        for (size_t i = 0; i < inputs.size(); ++i)
            if (i >= outputs.size() || !Feeds(outputs[i], inputs[i]))
            {
                std::string output = i < outputs.size() ? outputs[i].type + " " + outputs[i].semantic : "nothing";
                RecordError(std::string(draw) + ": pixel shader input " + std::to_string(i) + " (" + inputs[i].type +
                            " " + inputs[i].semantic + ") does not link with vertex shader output " +
                            std::to_string(i) + " (" + output + ")");
                return;
            }
    }

    // Vertex stage constant buffers by slot, the source of SnapshotConstants; the size here is the
    // limit on the slots kept.
    std::array<Held<ID3D11Buffer>, 8> constants;
    Held<ID3D11VertexShader> vertexShader;
    Held<ID3D11PixelShader> pixelShader;
    // Held for the references alone; the draws don't read them.
    std::array<Held<ID3D11RenderTargetView>, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> targets;
    Held<ID3D11DepthStencilView> depthStencil;
};
} // namespace

ID3D11DeviceContext* NewContext()
{
    return new FakeContext();
}

// Creates the device and its immediate context together. The outputs are nulled before the first
// failure return, and device and context must point somewhere, while level may be null.
HRESULT CreateDeviceEntry(IDXGIAdapter* adapter, D3D_DRIVER_TYPE driverType, HMODULE software, UINT flags,
                          const D3D_FEATURE_LEVEL* levels, UINT levelCount, UINT sdkVersion, ID3D11Device** device,
                          D3D_FEATURE_LEVEL* level, ID3D11DeviceContext** context)
{
    std::ostringstream detail;
    // Feature levels print in hex, where they are readable: 11.0 and 10.0 give
    // "Levels=[b000,a000]". The stream has to go back to decimal for the SDK version.
    detail << "Adapter=" << Name(adapter) << " Driver=" << driverType << " Software=" << (software ? "yes" : "none")
           << " Flags=" << flags << " Levels=[" << std::hex;
    for (UINT i = 0; i < levelCount; ++i)
        detail << (i ? "," : "") << levels[i];
    detail << std::dec << "] SDK=" << sdkVersion;
    HRESULT result = Record("D3D11CreateDevice", detail.str());
    *device = nullptr;
    *context = nullptr;
    if (FAILED(result))
        return result;
    // An adapter given needs the unknown driver type.
    if (adapter != nullptr && driverType != D3D_DRIVER_TYPE_UNKNOWN)
        return E_INVALIDARG;
    *device = NewDevice();
    *context = NewContext();
    // Grants the first level asked for, without testing it; an empty list gives 10.0.
    if (level != nullptr)
        *level = levelCount > 0 ? levels[0] : D3D_FEATURE_LEVEL_10_0;
    return S_OK;
}
} // namespace D3D11Fake
