/*
 * Declares the part of DXGI that finds displays and puts frames on screen. A factory lists
 * adapters, adapters list outputs, and outputs list their display modes; the factory also makes
 * the swap chain for a device and a window. Objects handed out through a pointer argument carry a
 * reference that the caller must release. The numbers are DXGI's own, and the descriptors are
 * shared with the Direct3D declarations that build on them.
 */
#pragma once

// The DXGI subset the engine calls: factory, adapters, outputs, modes and swap chains.

#include <unknwn.h>

// A pointer to a struct that is never defined, so the compiler keeps monitor handles apart from
// other handle types.
typedef struct HMONITOR__* HMONITOR;

// TYPELESS formats fix only the bit layout, and views pick the meaning: a R24G8_TYPELESS texture
// can be depth as D24_UNORM_S8_UINT and be sampled as R24_UNORM_X8_TYPELESS. Numbers are skipped
// where a format is left out, so each value is written explicitly.
enum DXGI_FORMAT : uint32_t
{
    DXGI_FORMAT_UNKNOWN = 0,
    DXGI_FORMAT_R32G32B32A32_TYPELESS = 1,
    DXGI_FORMAT_R32G32B32A32_FLOAT = 2,
    DXGI_FORMAT_R32G32B32A32_UINT = 3,
    DXGI_FORMAT_R32G32B32A32_SINT = 4,
    DXGI_FORMAT_R32G32B32_FLOAT = 6,
    DXGI_FORMAT_R32G32B32_UINT = 7,
    DXGI_FORMAT_R32G32B32_SINT = 8,
    DXGI_FORMAT_R16G16B16A16_TYPELESS = 9,
    DXGI_FORMAT_R16G16B16A16_FLOAT = 10,
    DXGI_FORMAT_R16G16B16A16_UNORM = 11,
    DXGI_FORMAT_R16G16B16A16_UINT = 12,
    DXGI_FORMAT_R16G16B16A16_SINT = 14,
    DXGI_FORMAT_R32G32_FLOAT = 16,
    DXGI_FORMAT_R32G32_UINT = 17,
    DXGI_FORMAT_R32G32_SINT = 18,
    DXGI_FORMAT_R10G10B10A2_TYPELESS = 23,
    DXGI_FORMAT_R10G10B10A2_UNORM = 24,
    DXGI_FORMAT_R11G11B10_FLOAT = 26,
    DXGI_FORMAT_R8G8B8A8_UNORM = 28,
    DXGI_FORMAT_R8G8B8A8_UNORM_SRGB = 29,
    DXGI_FORMAT_R8G8B8A8_UINT = 30,
    DXGI_FORMAT_R8G8B8A8_SINT = 32,
    DXGI_FORMAT_R16G16_TYPELESS = 33,
    DXGI_FORMAT_R16G16_FLOAT = 34,
    DXGI_FORMAT_R16G16_UNORM = 35,
    DXGI_FORMAT_R16G16_UINT = 36,
    DXGI_FORMAT_R16G16_SINT = 38,
    DXGI_FORMAT_R32_TYPELESS = 39,
    DXGI_FORMAT_R32_FLOAT = 41,
    DXGI_FORMAT_R32_UINT = 42,
    DXGI_FORMAT_R32_SINT = 43,
    DXGI_FORMAT_R24G8_TYPELESS = 44,
    DXGI_FORMAT_D24_UNORM_S8_UINT = 45,
    DXGI_FORMAT_R24_UNORM_X8_TYPELESS = 46,
    DXGI_FORMAT_R8G8_TYPELESS = 48,
    DXGI_FORMAT_R8G8_UNORM = 49,
    DXGI_FORMAT_R8G8_UINT = 50,
    DXGI_FORMAT_R8G8_SINT = 52,
    DXGI_FORMAT_R16_TYPELESS = 53,
    DXGI_FORMAT_R16_FLOAT = 54,
    DXGI_FORMAT_R16_UNORM = 56,
    DXGI_FORMAT_R16_UINT = 57,
    DXGI_FORMAT_R16_SINT = 59,
    DXGI_FORMAT_R8_TYPELESS = 60,
    DXGI_FORMAT_R8_UNORM = 61,
    DXGI_FORMAT_R8_UINT = 62,
    DXGI_FORMAT_R8_SINT = 64,
    DXGI_FORMAT_BC1_UNORM = 71,
    DXGI_FORMAT_BC1_UNORM_SRGB = 72,
    DXGI_FORMAT_BC2_UNORM = 74,
    DXGI_FORMAT_BC2_UNORM_SRGB = 75,
    DXGI_FORMAT_BC3_UNORM = 77,
    DXGI_FORMAT_BC3_UNORM_SRGB = 78,
    DXGI_FORMAT_BC4_UNORM = 80,
    DXGI_FORMAT_BC4_SNORM = 81,
    DXGI_FORMAT_BC5_UNORM = 83,
    DXGI_FORMAT_BC5_SNORM = 84,
    DXGI_FORMAT_B5G6R5_UNORM = 85,
};

enum DXGI_MODE_SCANLINE_ORDER : uint32_t
{
    DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED = 0,
    DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE = 1,
    DXGI_MODE_SCANLINE_ORDER_UPPER_FIELD_FIRST = 2,
    DXGI_MODE_SCANLINE_ORDER_LOWER_FIELD_FIRST = 3,
};

enum DXGI_MODE_SCALING : uint32_t
{
    DXGI_MODE_SCALING_UNSPECIFIED = 0,
    DXGI_MODE_SCALING_CENTERED = 1,
    DXGI_MODE_SCALING_STRETCHED = 2,
};

enum DXGI_SWAP_EFFECT : uint32_t
{
    // The back buffer's contents are undefined after Present, so each frame must be drawn in full.
    DXGI_SWAP_EFFECT_DISCARD = 0,
};

// The top bit marks a failure, so the cast to the signed HRESULT makes the value negative.
#define DXGI_ERROR_NOT_FOUND ((HRESULT)0x887A0002)
#define DXGI_ERROR_INVALID_CALL ((HRESULT)0x887A0001)
#define DXGI_USAGE_RENDER_TARGET_OUTPUT 0x20u
#define DXGI_USAGE_BACK_BUFFER 0x40u
#define DXGI_MWA_NO_WINDOW_CHANGES 1u
#define DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH 2u

struct LUID
{
    DWORD LowPart;
    LONG HighPart;
};

// A fraction keeps rates exact: 60000/1001 is about 59.94 Hz. 0/0 leaves the rate to DXGI.
struct DXGI_RATIONAL
{
    UINT Numerator;
    UINT Denominator;
};

struct DXGI_MODE_DESC
{
    UINT Width;
    UINT Height;
    DXGI_RATIONAL RefreshRate;
    DXGI_FORMAT Format;
    DXGI_MODE_SCANLINE_ORDER ScanlineOrdering;
    DXGI_MODE_SCALING Scaling;
};

struct DXGI_SAMPLE_DESC
{
    // 1 with Quality 0 means no multisampling; a count of 0 is not valid.
    UINT Count;
    UINT Quality;
};

struct DXGI_ADAPTER_DESC
{
    // A fixed array including the terminator, so at most 127 units of text fit.
    WCHAR Description[128];
    LUID AdapterLuid;
};

struct DXGI_OUTPUT_DESC
{
    WCHAR DeviceName[32];
    HMONITOR Monitor;
};

struct DXGI_SWAP_CHAIN_DESC
{
    DXGI_MODE_DESC BufferDesc;
    DXGI_SAMPLE_DESC SampleDesc;
    UINT BufferUsage;
    UINT BufferCount;
    HWND OutputWindow;
    // Applies at creation; later changes go through SetFullscreenState.
    BOOL Windowed;
    DXGI_SWAP_EFFECT SwapEffect;
    UINT Flags;
};

struct IDXGIOutput : IUnknown
{
    virtual HRESULT GetDesc(DXGI_OUTPUT_DESC* desc) = 0;
    // Without an array it answers the count; with one it fills at most *count modes.
    virtual HRESULT GetDisplayModeList(DXGI_FORMAT format, UINT flags, UINT* count, DXGI_MODE_DESC* modes) = 0;
    // Zero width and height, given together, leave the size open. A mode of unknown format needs a
    // device to match against.
    virtual HRESULT FindClosestMatchingMode(const DXGI_MODE_DESC* mode, DXGI_MODE_DESC* closest, IUnknown* device) = 0;
};

struct IDXGIAdapter : IUnknown
{
    virtual HRESULT GetDesc(DXGI_ADAPTER_DESC* desc) = 0;
    // DXGI_ERROR_NOT_FOUND past the last output.
    virtual HRESULT EnumOutputs(UINT index, IDXGIOutput** output) = 0;
};

struct IDXGISwapChain : IUnknown
{
    // The surface comes with a reference of its own, which must be released before ResizeBuffers
    // can succeed.
    virtual HRESULT GetBuffer(UINT buffer, REFIID iid, void** surface) = 0;
    virtual HRESULT Present(UINT syncInterval, UINT flags) = 0;
    // Fails while anything still holds the old back buffer.
    virtual HRESULT ResizeBuffers(UINT count, UINT width, UINT height, DXGI_FORMAT format, UINT flags) = 0;
    virtual HRESULT ResizeTarget(const DXGI_MODE_DESC* mode) = 0;
    // DXGI wants a swap chain back in windowed mode before its last release. The target must be
    // null when leaving full screen.
    virtual HRESULT SetFullscreenState(BOOL fullscreen, IDXGIOutput* target) = 0;
};

struct IDXGIFactory : IUnknown
{
    // DXGI_ERROR_NOT_FOUND past the last adapter.
    virtual HRESULT EnumAdapters(UINT index, IDXGIAdapter** adapter) = 0;
    virtual HRESULT CreateSwapChain(IUnknown* device, DXGI_SWAP_CHAIN_DESC* desc, IDXGISwapChain** swapChain) = 0;
    virtual HRESULT MakeWindowAssociation(HWND window, UINT flags) = 0;
};

// Layer value.
inline constexpr IID IID_IDXGIFactory = {0x56524D01, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 1}};

// The factory arrives as void**, so iid has to name the interface that the pointer really has.
typedef HRESULT (*PFN_CREATE_DXGI_FACTORY)(REFIID iid, void** factory);
