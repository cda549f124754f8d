/*
 * Builds, compares and streams pixel formats. The type field decides which other fields carry
 * meaning, so comparison, reading and writing all branch on it. Deserialize hands the raw numbers
 * to the constructors, whose checks therefore also cover streamed data; Serialize must write
 * fields in the same order as Deserialize reads them.
 */
#include "engine/graphics/PixelFormat.h"

#include "engine/base/Exception.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"

namespace Corvane::Graphics
{
PixelFormat::PixelFormat(Pixel pixel, Format format, Size size, bool sRGB)
    : type(Uncompressed), pixel(static_cast<int32_t>(pixel)), format(static_cast<int32_t>(format)),
      size(static_cast<int32_t>(size)), sRGB(sRGB)
{
    // The enum may hold any number cast from a stream, so its range is tested here; this-> picks
    // the member, not the parameter.
    if (this->pixel < 0 || this->pixel > static_cast<int32_t>(Pixel::RGBA))
        throw new Exception("Wrong pixel type");
    if (sRGB && (pixel == Pixel::R || pixel == Pixel::RG))
        throw new Exception("Wrong pixel type for sRGB");
}

PixelFormat::PixelFormat(Compression compression, bool sRGB)
    : type(Compressed), pixel(static_cast<int32_t>(compression)), sRGB(sRGB)
{
    if (pixel < 0 || pixel > static_cast<int32_t>(Compression::Bc5Signed))
        throw new Exception("Wrong compression format");
    // Values 4 to 7, Bc4 to Bc5Signed, have no sRGB form here.
    if (sRGB && pixel >= static_cast<int32_t>(Compression::Bc4))
        throw new Exception("Wrong compression format for sRGB");
}

bool PixelFormat::operator==(const PixelFormat& other) const
{
    if (type != other.type)
        return false;
    if (type == Uncompressed)
        return pixel == other.pixel && format == other.format && size == other.size && sRGB == other.sRGB;
    if (type == Compressed)
        return pixel == other.pixel && sRGB == other.sRGB;
    // Two Unknown formats are equal whatever their other fields hold.
    return true;
}

int32_t PixelFormat::GetPixelSize(int32_t size)
{
    // Indexed by Size: Bits24 is 2 and gives 3 bytes, Bits96 is 5 and gives 12.
    constexpr int32_t Sizes[] = {1, 2, 3, 4, 8, 12, 16};
    return size >= 0 && size < 7 ? Sizes[size] : 0;
}

int32_t PixelFormat::GetBlockSize(int32_t compression)
{
    // Indexed by Compression, so its order must follow the enum: Bc3 is 3 and gives 16 bytes, Bc4
    // is 4 and gives 8.
    constexpr int32_t Sizes[] = {8, 8, 16, 16, 8, 8, 16, 16};
    return compression >= 0 && compression < 8 ? Sizes[compression] : 0;
}

bool PixelFormat::IsWindowImageFormat(const PixelFormat& format)
{
    static const PixelFormat WindowImageFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true);
    return format == WindowImageFormat;
}

PixelFormat PixelFormat::Deserialize(StreamReader& reader)
{
    uint32_t type = reader.ReadShortly();
    switch (type)
    {
    case Unknown:
        return PixelFormat();
    case Uncompressed: {
        // Each field is read in its own statement because C++ leaves the evaluation order of call
        // arguments open; reads placed inside the constructor call could swap fields.
        auto pixel = static_cast<Pixel>(reader.ReadShortly());
        auto format = static_cast<Format>(reader.ReadShortly());
        auto size = static_cast<Size>(reader.ReadShortly());
        bool sRGB = reader.ReadShortly() != 0;
        return PixelFormat(pixel, format, size, sRGB);
    }
    case Compressed: {
        auto compression = static_cast<Compression>(reader.ReadShortly());
        bool sRGB = reader.ReadShortly() != 0;
        return PixelFormat(compression, sRGB);
    }
    default:
        throw new Exception("Unsupported type");
    }
}

void PixelFormat::Serialize(StreamWriter& writer) const
{
    writer.WriteShortly(static_cast<uint32_t>(type));
    if (type == Uncompressed)
    {
        writer.WriteShortly(static_cast<uint32_t>(pixel));
        writer.WriteShortly(static_cast<uint32_t>(format));
        writer.WriteShortly(static_cast<uint32_t>(size));
        writer.WriteShortly(sRGB ? 1 : 0);
    }
    else if (type == Compressed)
    {
        writer.WriteShortly(static_cast<uint32_t>(pixel));
        writer.WriteShortly(sRGB ? 1 : 0);
    }
}
} // namespace Corvane::Graphics
