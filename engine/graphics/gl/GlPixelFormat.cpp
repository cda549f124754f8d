/*
 * Translates the engine's pixel formats into the OpenGL enums for storage and upload, using two
 * constant tables. A compressed format indexes its table directly, while an uncompressed one is
 * searched for by pixel, format and size together. A combination that neither table holds ends in
 * an exception, so the caller gets no half-filled result.
 */
#include "engine/graphics/gl/GlPixelFormat.h"

#include "engine/base/Exception.h"

#include <array>

namespace Corvane::Graphics
{
namespace
{
using Pixel = PixelFormat::Pixel;
using Format = PixelFormat::Format;
using Size = PixelFormat::Size;

// Ties an engine triple to OpenGL's. The size counts the bits of the whole texel, not of one
// channel: RG with Bits16 is GL_RG8, two channels of 8 bits.
struct UncompressedEntry
{
    Pixel pixel;
    Format format;
    Size size;
    GLenum internalFormat;
    GLenum glFormat;
    GLenum type;
};

// Half floats and the packed float format upload with their own types, so that OpenGL reads exactly
// the bytes the image holds.
constexpr std::array<UncompressedEntry, 14> Uncompressed = {{
    {Pixel::R, Format::Unorm, Size::Bits8, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {Pixel::R, Format::Unorm, Size::Bits16, GL_R16, GL_RED, GL_UNSIGNED_SHORT},
    {Pixel::R, Format::Float, Size::Bits16, GL_R16F, GL_RED, GL_HALF_FLOAT},
    {Pixel::R, Format::Float, Size::Bits32, GL_R32F, GL_RED, GL_FLOAT},
    {Pixel::RG, Format::Unorm, Size::Bits16, GL_RG8, GL_RG, GL_UNSIGNED_BYTE},
    {Pixel::RG, Format::Unorm, Size::Bits32, GL_RG16, GL_RG, GL_UNSIGNED_SHORT},
    {Pixel::RG, Format::Float, Size::Bits32, GL_RG16F, GL_RG, GL_HALF_FLOAT},
    {Pixel::RG, Format::Float, Size::Bits64, GL_RG32F, GL_RG, GL_FLOAT},
    {Pixel::RGB, Format::Float, Size::Bits32, GL_R11F_G11F_B10F, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV},
    {Pixel::RGB, Format::Float, Size::Bits96, GL_RGB32F, GL_RGB, GL_FLOAT},
    {Pixel::RGBA, Format::Unorm, Size::Bits32, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {Pixel::RGBA, Format::Unorm, Size::Bits64, GL_RGBA16, GL_RGBA, GL_UNSIGNED_SHORT},
    {Pixel::RGBA, Format::Float, Size::Bits64, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
    {Pixel::RGBA, Format::Float, Size::Bits128, GL_RGBA32F, GL_RGBA, GL_FLOAT},
}};

// By compression: plain, then sRGB.
constexpr std::array<std::array<GLenum, 2>, 8> Compressed = {{
    {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_SRGB_S3TC_DXT1_EXT},
    {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT1_EXT},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT},
    {GL_COMPRESSED_RED_RGTC1, GL_COMPRESSED_RED_RGTC1},
    {GL_COMPRESSED_SIGNED_RED_RGTC1, GL_COMPRESSED_SIGNED_RED_RGTC1},
    {GL_COMPRESSED_RG_RGTC2, GL_COMPRESSED_RG_RGTC2},
    {GL_COMPRESSED_SIGNED_RG_RGTC2, GL_COMPRESSED_SIGNED_RG_RGTC2},
}};

// Being noreturn, it can end ToGlPixelFormat without a return value after it.
[[noreturn]] void Invalid()
{
    throw new Exception("Invalid pixel format");
}
} // namespace

GlPixelFormat ToGlPixelFormat(const PixelFormat& format)
{
    GlPixelFormat result;
    if (format.type == PixelFormat::Compressed)
    {
        // For a compressed format the pixel field holds the row number. Row 3 with sRGB set gives
        // GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT; rows 4 to 7 hold the same enum twice, so the
        // flag changes nothing there.
        if (format.pixel < 0 || format.pixel >= static_cast<int32_t>(Compressed.size()))
            Invalid();
        result.internalFormat = Compressed[static_cast<size_t>(format.pixel)][format.sRGB ? 1 : 0];
        // The upload format, type and pixel size stay 0, as compressed data is uploaded in blocks.
        result.compressed = true;
        return result;
    }
    if (format.type != PixelFormat::Uncompressed)
        Invalid();
    for (const UncompressedEntry& entry : Uncompressed)
    {
        if (static_cast<int32_t>(entry.pixel) != format.pixel || static_cast<int32_t>(entry.format) != format.format ||
            static_cast<int32_t>(entry.size) != format.size)
            continue;
        // Only the GL_RGBA8 row has an sRGB counterpart here; on another row the flag is refused
        // rather than dropped.
        if (format.sRGB && entry.internalFormat != GL_RGBA8)
            Invalid();
        result.internalFormat = format.sRGB ? GL_SRGB8_ALPHA8 : entry.internalFormat;
        result.format = entry.glFormat;
        result.type = entry.type;
        result.pixelSize = PixelFormat::GetPixelSize(format.size);
        return result;
    }
    Invalid();
}
} // namespace Corvane::Graphics
