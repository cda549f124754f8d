#pragma once

#include <cstdint>

namespace Corvane
{
class StreamReader;
class StreamWriter;
} // namespace Corvane

namespace Corvane::Graphics
{
// How texels are stored: an uncompressed channel layout or a block compression, with an sRGB flag.
struct PixelFormat
{
    enum Type : int32_t
    {
        Unknown = 0,
        Uncompressed = 1,
        Compressed = 2,
    };

    enum class Pixel : int32_t
    {
        R = 0,
        RG = 1,
        RGB = 2,
        RGBA = 3,
    };

    enum class Format : int32_t
    {
        Untyped = 0,
        Unorm = 1,
        Float = 2,
    };

    enum class Size : int32_t
    {
        Bits8 = 0,
        Bits16 = 1,
        Bits24 = 2,
        Bits32 = 3,
        Bits64 = 4,
        Bits96 = 5,
        Bits128 = 6,
    };

    enum class Compression : int32_t
    {
        Bc1 = 0,
        Bc1Alpha = 1,
        Bc2 = 2,
        Bc3 = 3,
        Bc4 = 4,
        Bc4Signed = 5,
        Bc5 = 6,
        Bc5Signed = 7,
    };

    PixelFormat() = default;
    // Raises "Wrong pixel type" or "Wrong pixel type for sRGB".
    PixelFormat(Pixel pixel, Format format, Size size, bool sRGB);
    // Raises "Wrong compression format" or "Wrong compression format for sRGB".
    PixelFormat(Compression compression, bool sRGB);

    bool operator==(const PixelFormat& other) const;

    // Bytes of one pixel for a size value; 0 for any other value.
    static int32_t GetPixelSize(int32_t size);
    // Bytes of one 4 x 4 block of a compression.
    static int32_t GetBlockSize(int32_t compression);
    // True only for uncompressed 8-bit RGBA, sRGB: the format of window icons and cursors.
    static bool IsWindowImageFormat(const PixelFormat& format);
    // Type, then pixel, format, size and sRGB (uncompressed) or compression and sRGB (compressed), each a
    // shortly integer. Raises "Unsupported type" or a constructor's message.
    static PixelFormat Deserialize(StreamReader& reader);
    void Serialize(StreamWriter& writer) const;

    int32_t type = Unknown;
    // The pixel layout when uncompressed, the compression when compressed.
    int32_t pixel = 0;
    int32_t format = 0;
    int32_t size = 0;
    bool sRGB = false;
};
} // namespace Corvane::Graphics
