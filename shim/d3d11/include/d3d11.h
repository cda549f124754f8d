/*
 * Declares the part of Direct3D 11 that the engine compiles against, as plain structs, enums and
 * abstract interfaces without any implementation. A device turns descriptors into resources,
 * views, shaders and state objects; the context binds these and then draws with whatever is bound
 * at that moment. The enum numbers are Direct3D's own, with gaps where members are left out, so
 * they must not be renumbered. The order of the virtual methods fixes the call table, so callers
 * and implementations must be built from the same declarations.
 */
#pragma once

// The Direct3D 11 subset the engine calls: device, immediate context, resources, views and states.

#include <dxgi.h>

// Direct3D requires UNKNOWN when the caller names an adapter itself; another type together with an
// adapter is refused.
enum D3D_DRIVER_TYPE : uint32_t
{
    D3D_DRIVER_TYPE_UNKNOWN = 0,
};

// The top hex digit is the major version and the next the minor one: 0xA000 is 10.0. Higher levels
// therefore compare greater.
enum D3D_FEATURE_LEVEL : uint32_t
{
    D3D_FEATURE_LEVEL_10_0 = 0xA000,
};

// A promise by the caller that the device is not used from several threads at once; Direct3D then
// drops its locking.
#define D3D11_CREATE_DEVICE_SINGLETHREADED 1u
#define D3D11_SDK_VERSION 7u

// IMMUTABLE resources need their data at creation, since nothing can write them later. DYNAMIC
// ones are filled through Map and need D3D11_CPU_ACCESS_WRITE as well.
enum D3D11_USAGE : uint32_t
{
    D3D11_USAGE_DEFAULT = 0,
    D3D11_USAGE_IMMUTABLE = 1,
    D3D11_USAGE_DYNAMIC = 2,
};

// Bits to be combined, such as 0x8 | 0x20 = 0x28 for a texture that is rendered to and then
// sampled. CONSTANT_BUFFER is the exception and must stand alone.
enum D3D11_BIND_FLAG : uint32_t
{
    D3D11_BIND_VERTEX_BUFFER = 0x1,
    D3D11_BIND_INDEX_BUFFER = 0x2,
    D3D11_BIND_CONSTANT_BUFFER = 0x4,
    D3D11_BIND_SHADER_RESOURCE = 0x8,
    D3D11_BIND_RENDER_TARGET = 0x20,
    D3D11_BIND_DEPTH_STENCIL = 0x40,
};

#define D3D11_CPU_ACCESS_WRITE 0x10000u

enum D3D11_SRV_DIMENSION : uint32_t
{
    D3D11_SRV_DIMENSION_UNKNOWN = 0,
    D3D11_SRV_DIMENSION_TEXTURE1D = 2,
    D3D11_SRV_DIMENSION_TEXTURE1DARRAY = 3,
    D3D11_SRV_DIMENSION_TEXTURE2D = 4,
    D3D11_SRV_DIMENSION_TEXTURE2DARRAY = 5,
    D3D11_SRV_DIMENSION_TEXTURE3D = 8,
};

enum D3D11_RTV_DIMENSION : uint32_t
{
    D3D11_RTV_DIMENSION_TEXTURE2D = 4,
};

// A 2D texture is 3 here but 4 for shader resource and render target views, so the dimension enums
// cannot be cast into each other.
enum D3D11_DSV_DIMENSION : uint32_t
{
    D3D11_DSV_DIMENSION_TEXTURE2D = 3,
};

// Linear filtering has one bit each for minifying (0x10), magnifying (0x4) and mips (0x1), which
// add up to 0x15.
enum D3D11_FILTER : uint32_t
{
    D3D11_FILTER_MIN_MAG_MIP_POINT = 0x00,
    D3D11_FILTER_MIN_MAG_MIP_LINEAR = 0x15,
};

enum D3D11_TEXTURE_ADDRESS_MODE : uint32_t
{
    D3D11_TEXTURE_ADDRESS_WRAP = 1,
    D3D11_TEXTURE_ADDRESS_MIRROR = 2,
    D3D11_TEXTURE_ADDRESS_CLAMP = 3,
    D3D11_TEXTURE_ADDRESS_BORDER = 4,
};

// Less one, the number is a set of bits for less (1), equal (2) and greater (4): LESS_EQUAL is 4 -
// 1 = 3 = 1 + 2. Zero is no valid value, so a zeroed descriptor must be filled in.
enum D3D11_COMPARISON_FUNC : uint32_t
{
    D3D11_COMPARISON_NEVER = 1,
    D3D11_COMPARISON_LESS = 2,
    D3D11_COMPARISON_EQUAL = 3,
    D3D11_COMPARISON_LESS_EQUAL = 4,
    D3D11_COMPARISON_GREATER = 5,
    D3D11_COMPARISON_NOT_EQUAL = 6,
    D3D11_COMPARISON_GREATER_EQUAL = 7,
    D3D11_COMPARISON_ALWAYS = 8,
};

// From SRC_COLOR on, a factor's inverse is its number plus one. The COLOR factors are not allowed
// in the alpha fields of a blend descriptor, and the SRC1 ones read the pixel shader's second
// output.
enum D3D11_BLEND : uint32_t
{
    D3D11_BLEND_ZERO = 1,
    D3D11_BLEND_ONE = 2,
    D3D11_BLEND_SRC_COLOR = 3,
    D3D11_BLEND_INV_SRC_COLOR = 4,
    D3D11_BLEND_SRC_ALPHA = 5,
    D3D11_BLEND_INV_SRC_ALPHA = 6,
    D3D11_BLEND_DEST_ALPHA = 7,
    D3D11_BLEND_INV_DEST_ALPHA = 8,
    D3D11_BLEND_DEST_COLOR = 9,
    D3D11_BLEND_INV_DEST_COLOR = 10,
    D3D11_BLEND_SRC1_COLOR = 16,
    D3D11_BLEND_INV_SRC1_COLOR = 17,
    D3D11_BLEND_SRC1_ALPHA = 18,
    D3D11_BLEND_INV_SRC1_ALPHA = 19,
};

// SUBTRACT is source minus destination and REV_SUBTRACT the reverse: 0.75 over 0.25 gives 0.5 or
// -0.5. MIN and MAX ignore the blend factors.
enum D3D11_BLEND_OP : uint32_t
{
    D3D11_BLEND_OP_ADD = 1,
    D3D11_BLEND_OP_SUBTRACT = 2,
    D3D11_BLEND_OP_REV_SUBTRACT = 3,
    D3D11_BLEND_OP_MIN = 4,
    D3D11_BLEND_OP_MAX = 5,
};

enum D3D11_INPUT_CLASSIFICATION : uint32_t
{
    D3D11_INPUT_PER_VERTEX_DATA = 0,
    D3D11_INPUT_PER_INSTANCE_DATA = 1,
};

enum D3D11_FILL_MODE : uint32_t
{
    D3D11_FILL_WIREFRAME = 2,
    D3D11_FILL_SOLID = 3,
};

enum D3D11_CULL_MODE : uint32_t
{
    D3D11_CULL_NONE = 1,
    D3D11_CULL_FRONT = 2,
    D3D11_CULL_BACK = 3,
};

enum D3D11_DEPTH_WRITE_MASK : uint32_t
{
    D3D11_DEPTH_WRITE_MASK_ZERO = 0,
    D3D11_DEPTH_WRITE_MASK_ALL = 1,
};

enum D3D11_STENCIL_OP : uint32_t
{
    D3D11_STENCIL_OP_KEEP = 1,
};

// Discarding leaves the old contents undefined, so the whole resource must be written again: after
// filling 16 bytes of a 64-byte buffer, the other 48 cannot be relied on.
enum D3D11_MAP : uint32_t
{
    D3D11_MAP_WRITE_DISCARD = 4,
};

enum D3D11_CLEAR_FLAG : uint32_t
{
    D3D11_CLEAR_DEPTH = 1,
    D3D11_CLEAR_STENCIL = 2,
};

// A triangle list takes three vertices per triangle, so 36 indices draw 12 triangles.
enum D3D11_PRIMITIVE_TOPOLOGY : uint32_t
{
    D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED = 0,
    D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST = 4,
};

#define D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT 8u

struct D3D11_TEXTURE1D_DESC
{
    UINT Width;
    UINT MipLevels;
    UINT ArraySize;
    DXGI_FORMAT Format;
    D3D11_USAGE Usage;
    UINT BindFlags;
    UINT CPUAccessFlags;
    UINT MiscFlags;
};

// MipLevels 0 asks for the full chain down to 1x1: 64x32 gives 7 levels. A multisampled texture
// must have exactly one level.
struct D3D11_TEXTURE2D_DESC
{
    UINT Width;
    UINT Height;
    UINT MipLevels;
    UINT ArraySize;
    DXGI_FORMAT Format;
    DXGI_SAMPLE_DESC SampleDesc;
    D3D11_USAGE Usage;
    UINT BindFlags;
    UINT CPUAccessFlags;
    UINT MiscFlags;
};

// Depth halves with each mip like the other sizes, so 16x16x4 is followed by 8x8x2. Volumes have
// neither array slices nor multisampling.
struct D3D11_TEXTURE3D_DESC
{
    UINT Width;
    UINT Height;
    UINT Depth;
    UINT MipLevels;
    DXGI_FORMAT Format;
    D3D11_USAGE Usage;
    UINT BindFlags;
    UINT CPUAccessFlags;
    UINT MiscFlags;
};

// Initial data is an array with one entry per subresource, all mips of slice 0 first. With 3 mips,
// mip 2 of slice 1 is entry 1 * 3 + 2 = 5. For block-compressed formats the pitch counts a row of
// 4x4 blocks: 64 texels of BC1 are 16 blocks of 8 bytes, 128 in all.
struct D3D11_SUBRESOURCE_DATA
{
    const void* pSysMem;
    UINT SysMemPitch;
    UINT SysMemSlicePitch;
};

struct D3D11_BUFFER_DESC
{
    // For a constant buffer this must be a multiple of 16, so 52 bytes of constants need 64.
    UINT ByteWidth;
    D3D11_USAGE Usage;
    UINT BindFlags;
    UINT CPUAccessFlags;
    UINT MiscFlags;
    UINT StructureByteStride;
};

struct D3D11_TEX_SRV
{
    UINT MostDetailedMip;
    // Counted from MostDetailedMip, not from mip 0; the value -1 means all the levels that remain.
    UINT MipLevels;
};

struct D3D11_TEX_ARRAY_SRV
{
    UINT MostDetailedMip;
    UINT MipLevels;
    UINT FirstArraySlice;
    UINT ArraySize;
};

struct D3D11_SHADER_RESOURCE_VIEW_DESC
{
    DXGI_FORMAT Format;
    D3D11_SRV_DIMENSION ViewDimension;
    // ViewDimension says which member is read, so the two must be set together; the array members
    // are longer than the plain ones.
    union
    {
        D3D11_TEX_SRV Texture1D;
        D3D11_TEX_ARRAY_SRV Texture1DArray;
        D3D11_TEX_SRV Texture2D;
        D3D11_TEX_ARRAY_SRV Texture2DArray;
        D3D11_TEX_SRV Texture3D;
    };
};

struct D3D11_TEX2D_RTV
{
    UINT MipSlice;
};

struct D3D11_RENDER_TARGET_VIEW_DESC
{
    DXGI_FORMAT Format;
    D3D11_RTV_DIMENSION ViewDimension;
    D3D11_TEX2D_RTV Texture2D;
};

struct D3D11_TEX2D_DSV
{
    UINT MipSlice;
};

struct D3D11_DEPTH_STENCIL_VIEW_DESC
{
    DXGI_FORMAT Format;
    D3D11_DSV_DIMENSION ViewDimension;
    // Zero gives an ordinary writable view; the bits of Direct3D for this field make depth or
    // stencil read-only.
    UINT Flags;
    D3D11_TEX2D_DSV Texture2D;
};

struct D3D11_SAMPLER_DESC
{
    D3D11_FILTER Filter;
    D3D11_TEXTURE_ADDRESS_MODE AddressU;
    D3D11_TEXTURE_ADDRESS_MODE AddressV;
    D3D11_TEXTURE_ADDRESS_MODE AddressW;
    float MipLODBias;
    UINT MaxAnisotropy;
    D3D11_COMPARISON_FUNC ComparisonFunc;
    // Used only where an address mode is BORDER.
    float BorderColor[4];
    float MinLOD;
    float MaxLOD;
};

struct D3D11_RENDER_TARGET_BLEND_DESC
{
    BOOL BlendEnable;
    D3D11_BLEND SrcBlend;
    D3D11_BLEND DestBlend;
    D3D11_BLEND_OP BlendOp;
    D3D11_BLEND SrcBlendAlpha;
    D3D11_BLEND DestBlendAlpha;
    D3D11_BLEND_OP BlendOpAlpha;
    // One bit per channel, red 1, green 2, blue 4 and alpha 8, so 15 writes all. A zeroed
    // descriptor writes no colour at all.
    UINT8 RenderTargetWriteMask;
};

struct D3D11_BLEND_DESC
{
    BOOL AlphaToCoverageEnable;
    // While this is false only RenderTarget[0] is read and applies to all the targets.
    BOOL IndependentBlendEnable;
    D3D11_RENDER_TARGET_BLEND_DESC RenderTarget[8];
};

// The semantic is split into name and number, so TEXCOORD3 is "TEXCOORD" with index 3.
// InstanceDataStepRate must be 0 for per-vertex data.
struct D3D11_INPUT_ELEMENT_DESC
{
    LPCSTR SemanticName;
    UINT SemanticIndex;
    DXGI_FORMAT Format;
    UINT InputSlot;
    UINT AlignedByteOffset;
    D3D11_INPUT_CLASSIFICATION InputSlotClass;
    UINT InstanceDataStepRate;
};

struct D3D11_RASTERIZER_DESC
{
    D3D11_FILL_MODE FillMode;
    D3D11_CULL_MODE CullMode;
    // Zero makes clockwise triangles the front faces, which decides what CullMode removes.
    BOOL FrontCounterClockwise;
    INT DepthBias;
    float DepthBiasClamp;
    float SlopeScaledDepthBias;
    BOOL DepthClipEnable;
    BOOL ScissorEnable;
    BOOL MultisampleEnable;
    BOOL AntialiasedLineEnable;
};

struct D3D11_DEPTH_STENCILOP_DESC
{
    D3D11_STENCIL_OP StencilFailOp;
    D3D11_STENCIL_OP StencilDepthFailOp;
    D3D11_STENCIL_OP StencilPassOp;
    D3D11_COMPARISON_FUNC StencilFunc;
};

struct D3D11_DEPTH_STENCIL_DESC
{
    // False switches off depth writes along with the test, whatever DepthWriteMask says.
    BOOL DepthEnable;
    D3D11_DEPTH_WRITE_MASK DepthWriteMask;
    D3D11_COMPARISON_FUNC DepthFunc;
    BOOL StencilEnable;
    UINT8 StencilReadMask;
    UINT8 StencilWriteMask;
    D3D11_DEPTH_STENCILOP_DESC FrontFace;
    D3D11_DEPTH_STENCILOP_DESC BackFace;
};

struct D3D11_VIEWPORT
{
    float TopLeftX;
    float TopLeftY;
    float Width;
    float Height;
    // Both depth limits must lie within 0 to 1.
    float MinDepth;
    float MaxDepth;
};

struct D3D11_MAPPED_SUBRESOURCE
{
    void* pData;
    // May be larger than the bytes of a row, so rows have to be copied one by one, stepping by
    // this pitch.
    UINT RowPitch;
    UINT DepthPitch;
};

// Objects that are only made, held and bound.
struct ID3D11DeviceChild : IUnknown
{
};
// The common base lets one Map or view creation take buffers and textures alike, while the
// separate types below stop the compiler from mixing them up.
struct ID3D11Resource : ID3D11DeviceChild
{
};
struct ID3D11Buffer : ID3D11Resource
{
};
struct ID3D11Texture1D : ID3D11Resource
{
};
struct ID3D11Texture2D : ID3D11Resource
{
};
struct ID3D11Texture3D : ID3D11Resource
{
};
struct ID3D11View : ID3D11DeviceChild
{
};
struct ID3D11RenderTargetView : ID3D11View
{
};
struct ID3D11ShaderResourceView : ID3D11View
{
};
struct ID3D11DepthStencilView : ID3D11View
{
};
struct ID3D11VertexShader : ID3D11DeviceChild
{
};
struct ID3D11PixelShader : ID3D11DeviceChild
{
};
struct ID3D11InputLayout : ID3D11DeviceChild
{
};
struct ID3D11SamplerState : ID3D11DeviceChild
{
};
struct ID3D11BlendState : ID3D11DeviceChild
{
};
struct ID3D11RasterizerState : ID3D11DeviceChild
{
};
struct ID3D11DepthStencilState : ID3D11DeviceChild
{
};
struct ID3D11ClassLinkage : ID3D11DeviceChild
{
};
struct ID3D11ClassInstance : ID3D11DeviceChild
{
};

// Layer value.
inline constexpr IID IID_ID3D11Texture2D = {0x56524D01, 0x0002, 0x0001, {0, 0, 0, 0, 0, 0, 0, 2}};

// Each successful creation hands the caller one reference, which the caller must release. A null
// view descriptor means the whole resource in its own format, which cannot work for a typeless
// one.
struct ID3D11Device : IUnknown
{
    virtual HRESULT CreateTexture1D(const D3D11_TEXTURE1D_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                                    ID3D11Texture1D** texture) = 0;
    virtual HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                                    ID3D11Texture2D** texture) = 0;
    virtual HRESULT CreateTexture3D(const D3D11_TEXTURE3D_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                                    ID3D11Texture3D** texture) = 0;
    virtual HRESULT CreateRenderTargetView(ID3D11Resource* resource, const D3D11_RENDER_TARGET_VIEW_DESC* desc,
                                           ID3D11RenderTargetView** view) = 0;
    virtual HRESULT CreateShaderResourceView(ID3D11Resource* resource, const D3D11_SHADER_RESOURCE_VIEW_DESC* desc,
                                             ID3D11ShaderResourceView** view) = 0;
    virtual HRESULT CreateDepthStencilView(ID3D11Resource* resource, const D3D11_DEPTH_STENCIL_VIEW_DESC* desc,
                                           ID3D11DepthStencilView** view) = 0;
    virtual HRESULT CreateVertexShader(const void* code, SIZE_T size, ID3D11ClassLinkage* linkage,
                                       ID3D11VertexShader** shader) = 0;
    virtual HRESULT CreatePixelShader(const void* code, SIZE_T size, ID3D11ClassLinkage* linkage,
                                      ID3D11PixelShader** shader) = 0;
    virtual HRESULT CreateBuffer(const D3D11_BUFFER_DESC* desc, const D3D11_SUBRESOURCE_DATA* data,
                                 ID3D11Buffer** buffer) = 0;
    virtual HRESULT CreateSamplerState(const D3D11_SAMPLER_DESC* desc, ID3D11SamplerState** state) = 0;
    virtual HRESULT CreateBlendState(const D3D11_BLEND_DESC* desc, ID3D11BlendState** state) = 0;
    // Takes the vertex shader's bytecode because the elements are checked against its input
    // signature.
    virtual HRESULT CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* elements, UINT count, const void* code,
                                      SIZE_T size, ID3D11InputLayout** layout) = 0;
    virtual HRESULT CreateRasterizerState(const D3D11_RASTERIZER_DESC* desc, ID3D11RasterizerState** state) = 0;
    virtual HRESULT CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* desc,
                                            ID3D11DepthStencilState** state) = 0;
};

// Bindings stay until replaced, so a draw also sees what earlier code left bound. Passing null in
// a slot unbinds it.
struct ID3D11DeviceContext : IUnknown
{
    virtual void ClearRenderTargetView(ID3D11RenderTargetView* view, const float color[4]) = 0;
    virtual void ClearDepthStencilView(ID3D11DepthStencilView* view, UINT flags, float depth, UINT8 stencil) = 0;
    // The pointer is valid only until Unmap, which must come before a draw that reads the
    // resource.
    virtual HRESULT Map(ID3D11Resource* resource, UINT subresource, D3D11_MAP type, UINT flags,
                        D3D11_MAPPED_SUBRESOURCE* mapped) = 0;
    virtual void Unmap(ID3D11Resource* resource, UINT subresource) = 0;
    virtual void VSSetShaderResources(UINT start, UINT count, ID3D11ShaderResourceView* const* views) = 0;
    virtual void PSSetShaderResources(UINT start, UINT count, ID3D11ShaderResourceView* const* views) = 0;
    virtual void VSSetSamplers(UINT start, UINT count, ID3D11SamplerState* const* samplers) = 0;
    virtual void PSSetSamplers(UINT start, UINT count, ID3D11SamplerState* const* samplers) = 0;
    virtual void VSSetConstantBuffers(UINT start, UINT count, ID3D11Buffer* const* buffers) = 0;
    virtual void PSSetConstantBuffers(UINT start, UINT count, ID3D11Buffer* const* buffers) = 0;
    virtual void IASetInputLayout(ID3D11InputLayout* layout) = 0;
    // The three arrays run in parallel, with count entries each.
    virtual void IASetVertexBuffers(UINT start, UINT count, ID3D11Buffer* const* buffers, const UINT* strides,
                                    const UINT* offsets) = 0;
    virtual void IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY topology) = 0;
    // Direct3D accepts only R16_UINT and R32_UINT as the index format.
    virtual void IASetIndexBuffer(ID3D11Buffer* buffer, DXGI_FORMAT format, UINT offset) = 0;
    virtual void VSSetShader(ID3D11VertexShader* shader, ID3D11ClassInstance* const* instances, UINT count) = 0;
    virtual void PSSetShader(ID3D11PixelShader* shader, ID3D11ClassInstance* const* instances, UINT count) = 0;
    virtual void RSSetState(ID3D11RasterizerState* state) = 0;
    virtual void RSSetViewports(UINT count, const D3D11_VIEWPORT* viewports) = 0;
    virtual void OMSetDepthStencilState(ID3D11DepthStencilState* state, UINT stencilRef) = 0;
    virtual void OMSetBlendState(ID3D11BlendState* state, const float factor[4], UINT sampleMask) = 0;
    // Replaces the whole set: targets past count are unbound, so the old back buffer can be let go
    // with a count of 0 and a null depth view.
    virtual void OMSetRenderTargets(UINT count, ID3D11RenderTargetView* const* views,
                                    ID3D11DepthStencilView* depthStencil) = 0;
    virtual void Draw(UINT count, UINT start) = 0;
    // baseVertex is added to each index after it is read, so index 5 with base 100 fetches vertex
    // 105; it may be negative.
    virtual void DrawIndexed(UINT count, UINT start, INT baseVertex) = 0;
    virtual void DrawInstanced(UINT count, UINT instances, UINT start, UINT startInstance) = 0;
    virtual void DrawIndexedInstanced(UINT count, UINT instances, UINT start, INT baseVertex,
                                      UINT startInstance) = 0;
};

// Feature levels are tried in the order given, and level answers the one obtained. sdkVersion must
// be D3D11_SDK_VERSION.
typedef HRESULT (*PFN_D3D11_CREATE_DEVICE)(IDXGIAdapter* adapter, D3D_DRIVER_TYPE driverType, HMODULE software,
                                           UINT flags, const D3D_FEATURE_LEVEL* levels, UINT levelCount,
                                           UINT sdkVersion, ID3D11Device** device, D3D_FEATURE_LEVEL* level,
                                           ID3D11DeviceContext** context);
