// The device part of the fake: every Create... records its descriptor and makes a counted object.

#include "FakeFormats.h"
#include "FakeResources.h"

#include <algorithm>

namespace D3D11Fake
{
namespace
{
// Fills the interface id argument of 1D and 3D textures, where 2D textures pass
// IID_ID3D11Texture2D.
constexpr IID NoIid = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Relies on DXGI numbering BC1 to BC5 in one run. BC6H and BC7 have higher numbers and fall
// outside; they belong to feature level 11.
bool IsBlockCompressed(DXGI_FORMAT format)
{
    return format >= DXGI_FORMAT_BC1_UNORM && format <= DXGI_FORMAT_BC5_SNORM;
}

// Lists row and slice pitch for each subresource, not the data itself. The caller passes mips
// times array size as count, and data must have that many entries: 3 mips in 2 slices read 6. A
// count of 0 gives " Data=[]", which still differs from no data at all.
std::string DataText(const D3D11_SUBRESOURCE_DATA* data, UINT count)
{
    if (data == nullptr)
        return " Data=none";
    std::ostringstream text;
    text << " Data=[";
    for (UINT i = 0; i < count; ++i)
        text << (i ? "," : "") << data[i].SysMemPitch << "/" << data[i].SysMemSlicePitch;
    text << "]";
    return text.str();
}

// The part of the record that 1D, 2D and 3D textures share. It starts with a space so that it can
// follow the size text directly; formats and usages appear as their numbers.
std::string CommonText(UINT mips, DXGI_FORMAT format, D3D11_USAGE usage, UINT bind, UINT cpu, UINT misc)
{
    std::ostringstream text;
    text << " Mips=" << mips << " Format=" << format << " Usage=" << usage << " Bind=" << bind << " CPU=" << cpu
         << " Misc=" << misc;
    return text.str();
}

// Largest sides and array sizes of feature level 10, which the engine asks for.
constexpr UINT MaxTextureSide = 8192;
// Bounds the depth of a volume as well as its width and height.
constexpr UINT MaxVolumeSide = 2048;
constexpr UINT MaxArraySize = 512;
// 4096 constants of 16 bytes each, the most a shader can address in one buffer.
constexpr UINT MaxConstantBufferBytes = 65536;

// Both ends are included. Enum values are cast to UINT before they come here, so a negative one
// turns into a huge number and fails the upper bound.
bool Within(UINT value, UINT low, UINT high)
{
    return value >= low && value <= high;
}

// Real Direct3D needs data for every subresource of an immutable resource, and block sizes of 4.
HRESULT CheckTexture(D3D11_USAGE usage, const D3D11_SUBRESOURCE_DATA* data, DXGI_FORMAT format, UINT width, UINT height)
{
    if (usage == D3D11_USAGE_IMMUTABLE && data == nullptr)
        return E_INVALIDARG;
    // A width of 6 leaves 2 and is rejected, 8 passes. A zero side would pass this test, but
    // CheckShape has already refused it by the time the texture methods call here.
    if (IsBlockCompressed(format) && (width % 4 != 0 || height % 4 != 0))
        return E_INVALIDARG;
    return S_OK;
}

// Sides of 1 to the feature level's largest, arrays likewise; block compression on 2D textures only.
HRESULT CheckShape(UINT width, UINT height, UINT depthOrArray, bool volume, bool twoDimensional, DXGI_FORMAT format)
{
    // The volume flag picks the limit: a width of 4096 is fine for a 2D texture and too large for
    // a 3D one.
    UINT side = volume ? MaxVolumeSide : MaxTextureSide;
    if (!Within(width, 1, side) || !Within(height, 1, side))
        return E_INVALIDARG;
    // The third argument is a depth for volumes, up to 2048, and an array size otherwise, up to
    // 512. Zero fails in both cases.
    if (!Within(depthOrArray, 1, volume ? MaxVolumeSide : MaxArraySize))
        return E_INVALIDARG;
    if (IsBlockCompressed(format) && !twoDimensional)
        return E_INVALIDARG;
    return S_OK;
}

// Checks address modes, filter and LOD range. For the filter, 0x55 passes: bit 6 is set along with
// the linear bits 0, 2 and 4. 0x41 fails because anisotropic filtering needs all three linear
// bits, and 0x02 fails because bit 1 lies outside the mask.
HRESULT CheckSampler(const D3D11_SAMPLER_DESC& desc)
{
    for (D3D11_TEXTURE_ADDRESS_MODE mode : {desc.AddressU, desc.AddressV, desc.AddressW})
        if (!Within(UINT(mode), D3D11_TEXTURE_ADDRESS_WRAP, 5)) // wrap to mirror once
            return E_INVALIDARG;
    // Filters: bits 0, 2 and 4 pick point or linear, bit 6 anisotropic, bit 7 comparison.
    if ((UINT(desc.Filter) & ~0xD5u) != 0 || (UINT(desc.Filter) & 0x40 && (UINT(desc.Filter) & 0x15) != 0x15))
        return E_INVALIDARG;
    // Written as a negated comparison so that a NaN limit fails too; MinLOD > MaxLOD would let it
    // through.
    if (!(desc.MinLOD <= desc.MaxLOD))
        return E_INVALIDARG;
    return S_OK;
}

// The enum has a gap at 12 and 13, which is why two ranges are needed. Zero, as in a descriptor
// that was never filled in, is refused.
bool IsBlend(D3D11_BLEND blend)
{
    // Zero to source-alpha-saturate, the blend factors, and the dual-source values.
    return Within(UINT(blend), 1, 11) || Within(UINT(blend), 14, 19);
}

// Only the targets that blend are checked: the first, and the others with independent blending.
HRESULT CheckBlend(const D3D11_BLEND_DESC& desc)
{
    // Without independent blending Direct3D applies target 0 to them all, so the other seven
    // entries may hold anything.
    for (size_t i = 0; i < (desc.IndependentBlendEnable ? 8u : 1u); ++i)
    {
        const D3D11_RENDER_TARGET_BLEND_DESC& target = desc.RenderTarget[i];
        // A target that doesn't blend may leave its factors and operations unset, so a zeroed
        // entry passes.
        if (!target.BlendEnable)
            continue;
        // Color and alpha use the same ranges: operations run from 1 (add) to 5 (max). The write
        // mask has four channel bits, so 15 is the largest value.
        if (!IsBlend(target.SrcBlend) || !IsBlend(target.DestBlend) || !IsBlend(target.SrcBlendAlpha) ||
            !IsBlend(target.DestBlendAlpha) || !Within(UINT(target.BlendOp), 1, 5) ||
            !Within(UINT(target.BlendOpAlpha), 1, 5) || target.RenderTargetWriteMask > 15)
            return E_INVALIDARG;
    }
    return S_OK;
}

// Common end of the Create... methods. On failure it nulls the output and passes the error on;
// otherwise it stores the object and returns S_OK. Callers must pass null for made when result has
// failed, because an object handed in then would be neither returned nor released.
template <typename Object, typename Out> HRESULT Made(HRESULT result, Object* made, Out** out)
{
    if (FAILED(result))
    {
        *out = nullptr;
        return result;
    }
    *out = made;
    return S_OK;
}

// The methods follow one pattern: build the text, record the call, run the checks, then finish
// through Made. Recording comes first so that a rejected call shows up as well. A failure returned
// by Record skips the checks, and the first check that fails decides the result. Descriptors are
// read without a null test, except those of render target and shader resource views, where null is
// a valid argument.
class FakeDevice : public Counted<ID3D11Device>
{
public:
    HRESULT CreateTexture1D(const D3D11_TEXTURE1D_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                            ID3D11Texture1D** texture) override
    {
        HRESULT result = Record("ID3D11Device::CreateTexture1D",
                                "Width=" + std::to_string(desc->Width) + " Array=" + std::to_string(desc->ArraySize) +
                                    CommonText(desc->MipLevels, desc->Format, desc->Usage, desc->BindFlags,
                                               desc->CPUAccessFlags, desc->MiscFlags) +
                                    DataText(data, desc->MipLevels * desc->ArraySize));
        // A 1D texture is checked as one row high.
        if (SUCCEEDED(result))
            result = CheckShape(desc->Width, 1, desc->ArraySize, false, false, desc->Format);
        if (SUCCEEDED(result))
            result = CheckTextureFormat(desc->Format, desc->BindFlags);
        // The height of 4 is a filler that satisfies the block size test, as a 1D texture has no
        // height to check.
        if (SUCCEEDED(result))
            result = CheckTexture(desc->Usage, data, desc->Format, desc->Width, 4);
        return Made(result,
                    SUCCEEDED(result) ? new FakeTexture<ID3D11Texture1D, D3D11_TEXTURE1D_DESC>(*desc, NoIid) : nullptr,
                    texture);
    }

    HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                            ID3D11Texture2D** texture) override
    {
        std::ostringstream detail;
        // The sample count and quality go into the record and take no part in the checks below.
        detail << desc->Width << "x" << desc->Height << " Array=" << desc->ArraySize
               << CommonText(desc->MipLevels, desc->Format, desc->Usage, desc->BindFlags, desc->CPUAccessFlags,
                             desc->MiscFlags)
               << " Samples=" << desc->SampleDesc.Count << "/" << desc->SampleDesc.Quality
               << DataText(data, desc->MipLevels * desc->ArraySize);
        HRESULT result = Record("ID3D11Device::CreateTexture2D", detail.str());
        // Shape is checked before format and data, so the later checks can count on sides of at
        // least 1.
        if (SUCCEEDED(result))
            result = CheckShape(desc->Width, desc->Height, desc->ArraySize, false, true, desc->Format);
        if (SUCCEEDED(result))
            result = CheckTextureFormat(desc->Format, desc->BindFlags);
        if (SUCCEEDED(result))
            result = CheckTexture(desc->Usage, data, desc->Format, desc->Width, desc->Height);
        return Made(result, SUCCEEDED(result) ? new FakeTexture2D(*desc, IID_ID3D11Texture2D) : nullptr, texture);
    }

    HRESULT CreateTexture3D(const D3D11_TEXTURE3D_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                            ID3D11Texture3D** texture) override
    {
        std::ostringstream detail;
        detail << desc->Width << "x" << desc->Height << "x" << desc->Depth
               << CommonText(desc->MipLevels, desc->Format, desc->Usage, desc->BindFlags, desc->CPUAccessFlags,
                             desc->MiscFlags)
               << DataText(data, desc->MipLevels);
        // A volume has no array, so its subresources are just its mips, and the depth takes the
        // array size's place in CheckShape.
        HRESULT result = Record("ID3D11Device::CreateTexture3D", detail.str());
        if (SUCCEEDED(result))
            result = CheckShape(desc->Width, desc->Height, desc->Depth, true, false, desc->Format);
        if (SUCCEEDED(result))
            result = CheckTextureFormat(desc->Format, desc->BindFlags);
        if (SUCCEEDED(result))
            result = CheckTexture(desc->Usage, data, desc->Format, desc->Width, desc->Height);
        return Made(result,
                    SUCCEEDED(result) ? new FakeTexture<ID3D11Texture3D, D3D11_TEXTURE3D_DESC>(*desc, NoIid) : nullptr,
                    texture);
    }

    HRESULT CreateRenderTargetView(ID3D11Resource* resource, const D3D11_RENDER_TARGET_VIEW_DESC* desc,
                                   ID3D11RenderTargetView** view) override
    {
        std::ostringstream detail;
        detail << "Resource=" << Name(resource);
        // A null descriptor means a view in the resource's own format; CheckView makes the same
        // substitution.
        if (desc == nullptr)
            detail << " Desc=none";
        else
            detail << " Format=" << desc->Format << " Dimension=" << desc->ViewDimension
                   << " MipSlice=" << desc->Texture2D.MipSlice;
        HRESULT result = Record("ID3D11Device::CreateRenderTargetView", detail.str());
        // The mip slice is recorded and not compared with the resource's mip count; format and
        // binding decide the result.
        if (SUCCEEDED(result))
            result = CheckView(resource, desc ? &desc->Format : nullptr, ViewKind::RenderTarget);
        return Made(result, SUCCEEDED(result) ? new FakeView<ID3D11RenderTargetView>(resource) : nullptr, view);
    }

    HRESULT CreateShaderResourceView(ID3D11Resource* resource, const D3D11_SHADER_RESOURCE_VIEW_DESC* desc,
                                     ID3D11ShaderResourceView** view) override
    {
        std::ostringstream detail;
        detail << "Resource=" << Name(resource);
        if (desc == nullptr)
            detail << " Desc=none";
        else
        {
            // The descriptor holds a union, so the dimension decides which member may be read.
            detail << " Format=" << desc->Format << " Dimension=" << desc->ViewDimension;
            // 1D and 2D arrays lay out their four fields alike, so Texture2DArray serves for both.
            // The other texture dimensions start with the same two mip fields, which Texture2D
            // reads. Mip counts print as signed so that the "all remaining mips" value shows as -1
            // instead of 4294967295.
            bool array = desc->ViewDimension == D3D11_SRV_DIMENSION_TEXTURE1DARRAY ||
                         desc->ViewDimension == D3D11_SRV_DIMENSION_TEXTURE2DARRAY;
            if (array)
                detail << " Mip=" << desc->Texture2DArray.MostDetailedMip
                       << " Mips=" << int32_t(desc->Texture2DArray.MipLevels)
                       << " First=" << desc->Texture2DArray.FirstArraySlice
                       << " Slices=" << desc->Texture2DArray.ArraySize;
            else
                detail << " Mip=" << desc->Texture2D.MostDetailedMip << " Mips=" << int32_t(desc->Texture2D.MipLevels);
        }
        HRESULT result = Record("ID3D11Device::CreateShaderResourceView", detail.str());
        if (SUCCEEDED(result))
            result = CheckView(resource, desc ? &desc->Format : nullptr, ViewKind::ShaderResource);
        return Made(result, SUCCEEDED(result) ? new FakeView<ID3D11ShaderResourceView>(resource) : nullptr, view);
    }

    // Unlike the other two views, this one needs a descriptor: its fields go into the record
    // without a null test.
    HRESULT CreateDepthStencilView(ID3D11Resource* resource, const D3D11_DEPTH_STENCIL_VIEW_DESC* desc,
                                   ID3D11DepthStencilView** view) override
    {
        std::ostringstream detail;
        detail << "Resource=" << Name(resource) << " Format=" << desc->Format << " Dimension=" << desc->ViewDimension
               << " Flags=" << desc->Flags << " MipSlice=" << desc->Texture2D.MipSlice;
        HRESULT result = Record("ID3D11Device::CreateDepthStencilView", detail.str());
        if (SUCCEEDED(result))
            result = CheckView(resource, &desc->Format, ViewKind::DepthStencil);
        return Made(result, SUCCEEDED(result) ? new FakeView<ID3D11DepthStencilView>(resource) : nullptr, view);
    }

    // Takes bytecode with a "vs_" profile; pixel shader bytecode gives E_INVALIDARG. The signature
    // read from it goes into the shader object, where the context's linkage check finds the
    // outputs at a draw.
    HRESULT CreateVertexShader(const void* code, SIZE_T size, ID3D11ClassLinkage* linkage,
                               ID3D11VertexShader** shader) override
    {
        HRESULT result = Record("ID3D11Device::CreateVertexShader", CodeText(code, size, linkage));
        ShaderSignature signature;
        if (SUCCEEDED(result) && !ReadShader(code, size, "vs_", signature))
            result = E_INVALIDARG;
        return Made(result, SUCCEEDED(result) ? new FakeShader<ID3D11VertexShader>(signature) : nullptr, shader);
    }

    // Same path as the vertex shader with a "ps_" profile; here the inputs are what the linkage
    // check reads.
    HRESULT CreatePixelShader(const void* code, SIZE_T size, ID3D11ClassLinkage* linkage,
                              ID3D11PixelShader** shader) override
    {
        HRESULT result = Record("ID3D11Device::CreatePixelShader", CodeText(code, size, linkage));
        ShaderSignature signature;
        if (SUCCEEDED(result) && !ReadShader(code, size, "ps_", signature))
            result = E_INVALIDARG;
        return Made(result, SUCCEEDED(result) ? new FakeShader<ID3D11PixelShader>(signature) : nullptr, shader);
    }

    HRESULT CreateBuffer(const D3D11_BUFFER_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                         ID3D11Buffer** buffer) override
    {
        std::ostringstream detail;
        detail << "ByteWidth=" << desc->ByteWidth << " Usage=" << desc->Usage << " Bind=" << desc->BindFlags
               << " CPU=" << desc->CPUAccessFlags << " Misc=" << desc->MiscFlags
               << " Stride=" << desc->StructureByteStride << " Data=" << (data ? "yes" : "none");
        HRESULT result = Record("ID3D11Device::CreateBuffer", detail.str());
        // Refuses an empty buffer, an immutable one without data, and a constant buffer that isn't
        // a multiple of 16 bytes or exceeds the limit. A constant buffer of 20 bytes leaves 4 and
        // fails, while a vertex buffer of 20 bytes passes.
        if (SUCCEEDED(result) && (desc->ByteWidth == 0 || (desc->Usage == D3D11_USAGE_IMMUTABLE && data == nullptr) ||
                                  ((desc->BindFlags & D3D11_BIND_CONSTANT_BUFFER) &&
                                   (desc->ByteWidth % 16 != 0 || desc->ByteWidth > MaxConstantBufferBytes))))
            result = E_INVALIDARG;
        FakeBuffer* made = nullptr;
        if (SUCCEEDED(result))
        {
            // Created here and not inside the Made call, because the initial data has to be copied
            // in first. The copy reads ByteWidth bytes, so pSysMem must supply that many, and the
            // buffer's bytes must already have that size.
            made = new FakeBuffer(*desc);
            if (data != nullptr)
                std::copy_n(static_cast<const uint8_t*>(data->pSysMem), desc->ByteWidth, made->bytes.begin());
        }
        return Made(result, made, buffer);
    }

    HRESULT CreateSamplerState(const D3D11_SAMPLER_DESC* desc, ID3D11SamplerState** state) override
    {
        std::ostringstream detail;
        // The three address modes print in U, V, W order, and the border color as four floats.
        detail << "Filter=" << desc->Filter << " Address=" << desc->AddressU << "," << desc->AddressV << ","
               << desc->AddressW << " Bias=" << desc->MipLODBias << " Anisotropy=" << desc->MaxAnisotropy
               << " Comparison=" << desc->ComparisonFunc << " Border=" << List(desc->BorderColor, 4)
               << " LOD=" << desc->MinLOD << ".." << desc->MaxLOD;
        HRESULT result = Record("ID3D11Device::CreateSamplerState", detail.str());
        if (SUCCEEDED(result))
            result = CheckSampler(*desc);
        return Made(result, SUCCEEDED(result) ? new FakeChild<ID3D11SamplerState>() : nullptr, state);
    }

    HRESULT CreateBlendState(const D3D11_BLEND_DESC* desc, ID3D11BlendState** state) override
    {
        std::ostringstream detail;
        detail << "AlphaToCoverage=" << desc->AlphaToCoverageEnable << " Independent=" << desc->IndependentBlendEnable;
        std::string first;
        // Puts all eight targets in the record, whether or not they blend, and keeps the first
        // one's text for the object's description.
        for (const D3D11_RENDER_TARGET_BLEND_DESC& target : desc->RenderTarget)
        {
            std::ostringstream text;
            text << "[" << target.BlendEnable << " " << target.SrcBlend << " " << target.DestBlend << " "
                 << target.BlendOp << " " << target.SrcBlendAlpha << " " << target.DestBlendAlpha << " "
                 << target.BlendOpAlpha << " " << int(target.RenderTargetWriteMask) << "]";
            detail << " " << text.str();
            // Fills first once: the text starts with a bracket, so it is no longer empty after
            // target 0.
            if (first.empty())
                first = text.str();
        }
        HRESULT result = Record("ID3D11Device::CreateBlendState", detail.str());
        if (SUCCEEDED(result))
            result = CheckBlend(*desc);
        // Described by its first target, the one the engine sets.
        return Made(result, SUCCEEDED(result) ? new FakeChild<ID3D11BlendState>("Blend " + first) : nullptr, state);
    }

    // Ties vertex elements to the inputs of a vertex shader, whose bytecode must be passed along.
    // The match is by semantic name and index, so the order of the elements is free. An element
    // that no input uses is accepted; an input that no element supplies is not.
    HRESULT CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* elements, UINT count, const void* code, SIZE_T size,
                              ID3D11InputLayout** layout) override
    {
        std::ostringstream detail;
        for (UINT i = 0; i < count; ++i)
            detail << "[" << elements[i].SemanticName << " " << elements[i].SemanticIndex << " " << elements[i].Format
                   << " " << elements[i].InputSlot << " " << elements[i].AlignedByteOffset << " "
                   << elements[i].InputSlotClass << " " << elements[i].InstanceDataStepRate << "] ";
        detail << "Code=" << size;
        HRESULT result = Record("ID3D11Device::CreateInputLayout", detail.str());
        // Stays empty when recording fails. The loop below tests the result again on each input,
        // so a signature from rejected bytecode can't change the outcome.
        ShaderSignature signature;
        if (SUCCEEDED(result) && !ReadShader(code, size, "vs_", signature))
            result = E_INVALIDARG;
        // Every input of the vertex shader but the system values needs an element of its semantic.
        for (const HlslField& input : signature.inputs)
            if (SUCCEEDED(result) && !IsSystemValue(input) &&
                std::none_of(elements, elements + count,
                             [&](const D3D11_INPUT_ELEMENT_DESC& element)
                             { return SameSemantic(input, element.SemanticName, element.SemanticIndex); }))
                result = E_INVALIDARG;
        return Made(result, SUCCEEDED(result) ? new FakeChild<ID3D11InputLayout>() : nullptr, layout);
    }

    HRESULT CreateRasterizerState(const D3D11_RASTERIZER_DESC* desc, ID3D11RasterizerState** state) override
    {
        std::ostringstream detail;
        detail << "Fill=" << desc->FillMode << " Cull=" << desc->CullMode << " CCW=" << desc->FrontCounterClockwise
               << " Bias=" << desc->DepthBias << "," << desc->DepthBiasClamp << "," << desc->SlopeScaledDepthBias
               << " Clip=" << desc->DepthClipEnable << " Scissor=" << desc->ScissorEnable
               << " Multisample=" << desc->MultisampleEnable << " AALines=" << desc->AntialiasedLineEnable;
        HRESULT result = Record("ID3D11Device::CreateRasterizerState", detail.str());
        // Fill is 2 (wireframe) or 3 (solid), cull 1 (none) to 3 (back). Neither enum has a zero,
        // so a zeroed descriptor is refused.
        if (SUCCEEDED(result) && (!Within(UINT(desc->FillMode), 2, 3) || !Within(UINT(desc->CullMode), 1, 3)))
            result = E_INVALIDARG;
        return Made(result, SUCCEEDED(result) ? new FakeChild<ID3D11RasterizerState>() : nullptr, state);
    }

    HRESULT CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* desc, ID3D11DepthStencilState** state) override
    {
        // Formats one face's operations, fail, depth fail, pass and comparison, so that front and
        // back read alike.
        auto face = [](const D3D11_DEPTH_STENCILOP_DESC& op)
        {
            std::ostringstream text;
            text << "[" << op.StencilFailOp << " " << op.StencilDepthFailOp << " " << op.StencilPassOp << " "
                 << op.StencilFunc << "]";
            return text.str();
        };
        std::ostringstream detail;
        // The stencil masks are bytes and would stream as characters without the int casts.
        detail << "Depth=" << desc->DepthEnable << " Write=" << desc->DepthWriteMask << " Func=" << desc->DepthFunc
               << " Stencil=" << desc->StencilEnable << " Masks=" << int(desc->StencilReadMask) << ","
               << int(desc->StencilWriteMask) << " Front=" << face(desc->FrontFace) << " Back=" << face(desc->BackFace);
        HRESULT result = Record("ID3D11Device::CreateDepthStencilState", detail.str());
        // Comparisons run from 1 (never) to 8 (always), and the write mask is 0 or 1. Both are
        // checked even when the depth test is off, so a disabled state still needs a valid
        // comparison.
        if (SUCCEEDED(result) && (!Within(UINT(desc->DepthFunc), 1, 8) || UINT(desc->DepthWriteMask) > 1))
            result = E_INVALIDARG;
        return Made(result, SUCCEEDED(result) ? new FakeChild<ID3D11DepthStencilState>() : nullptr, state);
    }

private:
    // Bytecode of the fake compiler for the stage ("vs_", "ps_"), as Direct3D takes only compiled shaders.
    static bool ReadShader(const void* code, SIZE_T size, std::string_view stage, ShaderSignature& signature)
    {
        // The search from position 0 is a starts-with test: "vs_4_0" matches "vs_" at 0, and
        // "ps_4_0" gives npos. The signature may already be filled when the stage doesn't match,
        // so callers have to go by the return value.
        std::string profile;
        return ReadBytecode(code, size, profile, signature) && profile.rfind(stage, 0) == 0;
    }

    // A view's format (the resource's own without one) against the resource; views of buffers are not made.
    static HRESULT CheckView(ID3D11Resource* resource, const DXGI_FORMAT* format, ViewKind kind)
    {
        // A cast across to the interface that reports format and bind flags. A null resource ends
        // in the same error as one without that interface.
        auto* texture = dynamic_cast<TextureFacts*>(resource);
        if (texture == nullptr)
            return E_INVALIDARG;
        return CheckViewFormat(texture->GetFormat(), texture->GetBindFlags(), format ? *format : texture->GetFormat(),
                               kind);
    }

    // Shows the size and at most the first 32 bytes, enough to recognize a shader. For "FAKEDXBC
    // vs_4_0 main " that is 21 characters of header and the first 11 hash digits. The length is
    // passed explicitly because the code needn't end in a zero.
    static std::string CodeText(const void* code, SIZE_T size, ID3D11ClassLinkage* linkage)
    {
        std::string text = "Code=" + std::to_string(size);
        if (code != nullptr)
            text += " " + std::string(static_cast<const char*>(code), std::min<SIZE_T>(size, 32));
        return text + " Linkage=" + Name(linkage);
    }
};
} // namespace

// Looks an object up by its recorded name. The answer is "gone" when no object has that name, the
// object's own text when it can describe itself, and "object" for the rest.
std::string Describe(const std::string& name)
{
    IUnknown* object = ObjectNamed(name);
    if (object == nullptr)
        return "gone";
    auto* described = dynamic_cast<Described*>(object);
    return described != nullptr ? described->Describe() : "object";
}

// Returns a copy of the current contents, including what was written through Map. The result is
// empty both for a name that isn't found and for an object that isn't a buffer, so use Describe to
// tell them apart.
std::vector<uint8_t> BufferBytes(const std::string& name)
{
    auto* buffer = dynamic_cast<FakeBuffer*>(ObjectNamed(name));
    return buffer != nullptr ? buffer->bytes : std::vector<uint8_t>();
}

// Builds the texture directly instead of through CreateTexture2D, so no create call is recorded
// and neither size nor format is checked. It has one mip, one slice and one sample, and can be
// bound as a render target but not as a shader resource.
ID3D11Texture2D* MakeBackBuffer(UINT width, UINT height, DXGI_FORMAT format)
{
    D3D11_TEXTURE2D_DESC desc{width, height, 1, 1, format, {1, 0}, D3D11_USAGE_DEFAULT, D3D11_BIND_RENDER_TARGET, 0, 0};
    return new FakeTexture2D(desc, IID_ID3D11Texture2D);
}

// Lets CreateDeviceEntry make a device while the class stays private to its source file.
ID3D11Device* NewDevice()
{
    return new FakeDevice();
}
} // namespace D3D11Fake
