/*
 * Translates the engine's pixel formats, blend settings, vertex attribute types and sampler
 * settings into Direct3D values. Pixel formats are found by searching tables for matching fields,
 * while blend and attribute values are used directly as table indices, so those tables depend on
 * the order of the engine's enums. Filters and wrap modes are computed arithmetically. A texture's
 * format comes from GetDxgiFormat, and GetDxgiViewFormat turns that result into one a view can
 * use. No state is kept, and a value without a counterpart in a table raises an exception.
 */
#include "engine/graphics/dx11/Dx11Formats.h"

#include "engine/base/Exception.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/SamplerSettings.h"

#include <array>

namespace Corvane::Graphics
{
namespace
{
using Pixel = PixelFormat::Pixel;
using Format = PixelFormat::Format;
using Size = PixelFormat::Size;
using Compression = PixelFormat::Compression;

// The first three fields are the search key, and no two rows share one. Size counts the bits of
// the whole pixel, not of a channel: RG with Bits16 is R8G8, and RGB with Bits96 is R32G32B32.
struct UncompressedEntry
{
    Pixel pixel;
    Format format;
    Size size;
    DXGI_FORMAT dxgi;
    // The format of views over a typeless texture; DXGI_FORMAT_UNKNOWN for a typed one (its own).
    DXGI_FORMAT view = DXGI_FORMAT_UNKNOWN;
};

// Typeless textures are seen through the typed format of the same bits that the game reads: it samples
// and blends them as numbers from 0 to 1, so the view is Unorm, or Float for 32-bit channels, which have no
// Unorm form.
constexpr UncompressedEntry UncompressedFormats[] = {
    {Pixel::R, Format::Untyped, Size::Bits8, DXGI_FORMAT_R8_TYPELESS, DXGI_FORMAT_R8_UNORM},
    {Pixel::R, Format::Untyped, Size::Bits16, DXGI_FORMAT_R16_TYPELESS, DXGI_FORMAT_R16_UNORM},
    {Pixel::R, Format::Untyped, Size::Bits32, DXGI_FORMAT_R32_TYPELESS, DXGI_FORMAT_R32_FLOAT},
    {Pixel::R, Format::Unorm, Size::Bits8, DXGI_FORMAT_R8_UNORM},
    {Pixel::R, Format::Unorm, Size::Bits16, DXGI_FORMAT_R16_UNORM},
    {Pixel::R, Format::Float, Size::Bits16, DXGI_FORMAT_R16_FLOAT},
    {Pixel::R, Format::Float, Size::Bits32, DXGI_FORMAT_R32_FLOAT},
    {Pixel::RG, Format::Untyped, Size::Bits16, DXGI_FORMAT_R8G8_TYPELESS, DXGI_FORMAT_R8G8_UNORM},
    {Pixel::RG, Format::Untyped, Size::Bits32, DXGI_FORMAT_R16G16_TYPELESS, DXGI_FORMAT_R16G16_UNORM},
    {Pixel::RG, Format::Unorm, Size::Bits16, DXGI_FORMAT_R8G8_UNORM},
    {Pixel::RG, Format::Unorm, Size::Bits32, DXGI_FORMAT_R16G16_UNORM},
    {Pixel::RG, Format::Float, Size::Bits32, DXGI_FORMAT_R16G16_FLOAT},
    {Pixel::RG, Format::Float, Size::Bits64, DXGI_FORMAT_R32G32_FLOAT},
    {Pixel::RGB, Format::Float, Size::Bits32, DXGI_FORMAT_R11G11B10_FLOAT},
    {Pixel::RGB, Format::Float, Size::Bits96, DXGI_FORMAT_R32G32B32_FLOAT},
    // 10-10-10-2 as the format table gives it, although the engine's layout is 8-8-8-8.
    {Pixel::RGBA, Format::Untyped, Size::Bits32, DXGI_FORMAT_R10G10B10A2_TYPELESS, DXGI_FORMAT_R10G10B10A2_UNORM},
    {Pixel::RGBA, Format::Untyped, Size::Bits64, DXGI_FORMAT_R16G16B16A16_TYPELESS, DXGI_FORMAT_R16G16B16A16_UNORM},
    {Pixel::RGBA, Format::Untyped, Size::Bits128, DXGI_FORMAT_R32G32B32A32_TYPELESS, DXGI_FORMAT_R32G32B32A32_FLOAT},
    {Pixel::RGBA, Format::Unorm, Size::Bits32, DXGI_FORMAT_R8G8B8A8_UNORM},
    {Pixel::RGBA, Format::Unorm, Size::Bits64, DXGI_FORMAT_R16G16B16A16_UNORM},
    {Pixel::RGBA, Format::Float, Size::Bits64, DXGI_FORMAT_R16G16B16A16_FLOAT},
    {Pixel::RGBA, Format::Float, Size::Bits128, DXGI_FORMAT_R32G32B32A32_FLOAT},
};

// A block-compressed format is found by its compression kind alone; the sRGB flag then chooses
// between the two DXGI columns.
struct CompressedEntry
{
    Compression compression;
    DXGI_FORMAT dxgi;
    // DXGI_FORMAT_UNKNOWN when there is no sRGB form.
    DXGI_FORMAT dxgiSrgb;
};

constexpr CompressedEntry CompressedFormats[] = {
    {Compression::Bc1, DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM_SRGB},
    {Compression::Bc2, DXGI_FORMAT_BC2_UNORM, DXGI_FORMAT_BC2_UNORM_SRGB},
    {Compression::Bc3, DXGI_FORMAT_BC3_UNORM, DXGI_FORMAT_BC3_UNORM_SRGB},
    {Compression::Bc4, DXGI_FORMAT_BC4_UNORM, DXGI_FORMAT_UNKNOWN},
    {Compression::Bc4Signed, DXGI_FORMAT_BC4_SNORM, DXGI_FORMAT_UNKNOWN},
    {Compression::Bc5, DXGI_FORMAT_BC5_UNORM, DXGI_FORMAT_UNKNOWN},
    {Compression::Bc5Signed, DXGI_FORMAT_BC5_SNORM, DXGI_FORMAT_UNKNOWN},
};

// Indexed by the value of ColorSource, so the order must follow that enum: value 4 gives
// D3D11_BLEND_SRC_ALPHA. The SRC1 factors read the pixel shader's second output.
constexpr D3D11_BLEND ColorBlends[] = {
    D3D11_BLEND_ZERO,          D3D11_BLEND_ONE,           D3D11_BLEND_SRC_COLOR,      D3D11_BLEND_INV_SRC_COLOR,
    D3D11_BLEND_SRC_ALPHA,     D3D11_BLEND_INV_SRC_ALPHA, D3D11_BLEND_DEST_COLOR,     D3D11_BLEND_INV_DEST_COLOR,
    D3D11_BLEND_DEST_ALPHA,    D3D11_BLEND_INV_DEST_ALPHA, D3D11_BLEND_SRC1_COLOR,    D3D11_BLEND_INV_SRC1_COLOR,
    D3D11_BLEND_SRC1_ALPHA,    D3D11_BLEND_INV_SRC1_ALPHA,
};

// Indexed by AlphaSource. Direct3D refuses colour factors in the alpha equation, so this table is
// shorter and its indices differ from the colour table: 2 is SRC_ALPHA here but SRC_COLOR there.
constexpr D3D11_BLEND AlphaBlends[] = {
    D3D11_BLEND_ZERO,       D3D11_BLEND_ONE,            D3D11_BLEND_SRC_ALPHA,  D3D11_BLEND_INV_SRC_ALPHA,
    D3D11_BLEND_DEST_ALPHA, D3D11_BLEND_INV_DEST_ALPHA, D3D11_BLEND_SRC1_ALPHA, D3D11_BLEND_INV_SRC1_ALPHA,
};

// Indexed by Operation. Reverse subtract comes before subtract, unlike in Direct3D's own
// numbering, so the value can't be converted by adding 1.
constexpr D3D11_BLEND_OP BlendOperations[] = {
    D3D11_BLEND_OP_ADD, D3D11_BLEND_OP_REV_SUBTRACT, D3D11_BLEND_OP_SUBTRACT, D3D11_BLEND_OP_MIN, D3D11_BLEND_OP_MAX,
};

// Rows: storage types Float32 to Int8; columns: 1 to 4 components; UNKNOWN is refused.
constexpr DXGI_FORMAT InputFormats[7][4] = {
    {DXGI_FORMAT_R32_FLOAT, DXGI_FORMAT_R32G32_FLOAT, DXGI_FORMAT_R32G32B32_FLOAT, DXGI_FORMAT_R32G32B32A32_FLOAT},
    {DXGI_FORMAT_R32_UINT, DXGI_FORMAT_R32G32_UINT, DXGI_FORMAT_R32G32B32_UINT, DXGI_FORMAT_R32G32B32A32_UINT},
    {DXGI_FORMAT_R16_UINT, DXGI_FORMAT_R16G16_UINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R16G16B16A16_UINT},
    {DXGI_FORMAT_R8_UINT, DXGI_FORMAT_R8G8_UINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_UINT},
    {DXGI_FORMAT_R32_SINT, DXGI_FORMAT_R32G32_SINT, DXGI_FORMAT_R32G32B32_SINT, DXGI_FORMAT_R32G32B32A32_SINT},
    {DXGI_FORMAT_R16_SINT, DXGI_FORMAT_R16G16_SINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R16G16B16A16_SINT},
    {DXGI_FORMAT_R8_SINT, DXGI_FORMAT_R8G8_SINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_SINT},
};

// Indexed by component count minus 1, like the columns of InputFormats.
constexpr const char* InputFormatErrors[4] = {
    "Unsupported layout data type for scalar data type",
    "Unsupported layout data type for 2-vector data type",
    "Unsupported layout data type for 3-vector data type",
    "Unsupported layout data type for 4-vector data type",
};

// Count is deduced from the array, so the bound follows the table when rows are added. With the
// five blend operations, index 4 is the last one accepted and 5 raises the error.
template <typename Value, size_t Count>
Value Lookup(const Value (&table)[Count], int32_t index, const char* error)
{
    if (index < 0 || size_t(index) >= Count)
        throw new Exception(error);
    return table[index];
}

// Components of an attribute's data type: 1 to 4, or 0 for a type attributes cannot have.
int32_t ComponentCount(DataType type)
{
    // Returns 1 to 4 or throws, which lets GetInputFormat subtract 1 and use the result as a
    // column without checking it.
    switch (type)
    {
    case DataType::Float:
    case DataType::Uint:
    case DataType::Int:
        return 1;
    case DataType::Float2:
    case DataType::Uint2:
    case DataType::Int2:
        return 2;
    case DataType::Float3:
    case DataType::Uint3:
    case DataType::Int3:
        return 3;
    case DataType::Float4:
    case DataType::Uint4:
    case DataType::Int4:
        return 4;
    case DataType::Float4x4:
        throw new Exception("Matrices can't be used in attributes");
    default:
        throw new Exception("Unknown element type");
    }
}
} // namespace

DXGI_FORMAT GetDxgiFormat(const PixelFormat& format)
{
    // An unknown format is passed on rather than refused. It is the one case in which the result
    // is DXGI_FORMAT_UNKNOWN.
    if (format.type == PixelFormat::Unknown)
        return DXGI_FORMAT_UNKNOWN;
    if (format.type == PixelFormat::Uncompressed)
    {
        for (const UncompressedEntry& entry : UncompressedFormats)
            if (format.pixel == int32_t(entry.pixel) && format.format == int32_t(entry.format) &&
                format.size == int32_t(entry.size))
            {
                if (!format.sRGB)
                    return entry.dxgi;
                // Among the uncompressed formats only this one has an sRGB form here. Other sRGB
                // requests find their row, return nothing from it and end at the exception: R with
                // Unorm and Bits8 works as linear but throws as sRGB.
                if (entry.dxgi == DXGI_FORMAT_R8G8B8A8_UNORM)
                    return DXGI_FORMAT_R8G8B8A8_UNORM_SRGB;
            }
    }
    else if (format.type == PixelFormat::Compressed)
    {
        // For compressed formats the pixel field holds a Compression value instead of a channel
        // layout.
        for (const CompressedEntry& entry : CompressedFormats)
            if (format.pixel == int32_t(entry.compression))
            {
                // Bc1 with sRGB gives DXGI_FORMAT_BC1_UNORM_SRGB. Bc4 with sRGB picks
                // DXGI_FORMAT_UNKNOWN, which is not returned, so the search runs out and the
                // exception follows.
                DXGI_FORMAT dxgi = format.sRGB ? entry.dxgiSrgb : entry.dxgi;
                if (dxgi != DXGI_FORMAT_UNKNOWN)
                    return dxgi;
            }
    }
    throw new Exception("Pixel format is unsupported in DX11");
}

DXGI_FORMAT GetDxgiViewFormat(DXGI_FORMAT textureFormat)
{
    // Searches by the DXGI format, the reverse of GetDxgiFormat. R32_TYPELESS becomes R32_FLOAT;
    // typed rows have no view format, and compressed or sRGB formats match no row, so these come
    // back unchanged.
    for (const UncompressedEntry& entry : UncompressedFormats)
        if (entry.dxgi == textureFormat && entry.view != DXGI_FORMAT_UNKNOWN)
            return entry.view;
    return textureFormat;
}

D3D11_BLEND GetD3dBlend(BlendState::ColorSource source)
{
    return Lookup(ColorBlends, int32_t(source), "Unknown color source");
}

D3D11_BLEND GetD3dBlend(BlendState::AlphaSource source)
{
    return Lookup(AlphaBlends, int32_t(source), "Unknown alpha source");
}

D3D11_BLEND_OP GetD3dBlendOp(BlendState::Operation operation)
{
    return Lookup(BlendOperations, int32_t(operation), "Unknown operation");
}

// Only the component count of the shader type matters, not whether it is float or integer; the
// storage type decides the rest. Float4 and Uint4 stored in row 3 both give R8G8B8A8_UINT.
DXGI_FORMAT GetInputFormat(DataType type, LayoutDataType storage)
{
    int32_t components = ComponentCount(type);
    const char* error = InputFormatErrors[components - 1];
    int32_t row = int32_t(storage);
    // The row is checked before it is used as an index, and 7 must stay equal to the table's row
    // count. DXGI has no three-component formats of 8 or 16 bits per channel, so Float3 in row 2
    // throws the 3-vector message.
    if (row < 0 || row >= 7 || InputFormats[row][components - 1] == DXGI_FORMAT_UNKNOWN)
        throw new Exception(error);
    return InputFormats[row][components - 1];
}

// Each filter setting must be 0 for point or 1 for linear, as it fills one bit of the Direct3D
// value. All three linear give 16 + 4 + 1 = 21, which is D3D11_FILTER_MIN_MAG_MIP_LINEAR.
D3D11_FILTER GetD3dFilter(const SamplerSettings& settings)
{
    return D3D11_FILTER((settings.minFilter << 4) | (settings.magFilter << 2) | settings.mipFilter);
}

// Direct3D numbers its address modes from 1: mode 0 becomes WRAP and mode 3 becomes BORDER.
D3D11_TEXTURE_ADDRESS_MODE GetD3dAddress(int32_t wrapMode)
{
    return D3D11_TEXTURE_ADDRESS_MODE(SamplerSettings::CheckedWrapMode(wrapMode) + 1);
}
} // namespace Corvane::Graphics
