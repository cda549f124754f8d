/*
 * Checks how a pixel format is built, compared, sized, written and read. A format is empty,
 * uncompressed or compressed, and a leading type byte of 0, 1 or 2 tells these apart in a stream.
 * Bad pixel and compression values must be refused with the same messages whether they come from a
 * constructor or from a stream. ReaderOf turns a list of bytes into a reader, so the tables can
 * spell out the serialised layout.
 */
#include "engine/graphics/PixelFormat.h"

#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace Corvane::Graphics
{
namespace
{
using Testing::ErrorOf;
using Compression = PixelFormat::Compression;
using Format = PixelFormat::Format;
using Pixel = PixelFormat::Pixel;
using Size = PixelFormat::Size;

ptr<StreamReader> ReaderOf(const std::vector<uint8_t>& bytes)
{
    ptr<MemoryFile> file(new MemoryFile(static_cast<uint32_t>(bytes.size())));
    // An empty vector may give a null data pointer, which memcpy must not be passed even for a
    // size of 0.
    if (!bytes.empty())
        std::memcpy(file->GetData(), bytes.data(), bytes.size());
    return new StreamReader(new FileInputStream(file));
}

struct UncompressedCase
{
    // Kept as a plain number so that the table can hold values outside the enum, such as -1 and 4.
    int32_t pixel;
    bool sRGB;
    const char* error;
};

TEST(PixelFormat, UncompressedConstructionChecksPixelAndSrgb)
{
    // sRGB goes only with pixel types 2 and 3. Types 4 and -1 are tried with sRGB off, so only the
    // type can be at fault.
    constexpr UncompressedCase Cases[] = {
        {0, false, ""},
        {1, false, ""},
        {2, true, ""},
        {3, true, ""},
        {4, false, "Wrong pixel type"},
        {-1, false, "Wrong pixel type"},
        {0, true, "Wrong pixel type for sRGB"},
        {1, true, "Wrong pixel type for sRGB"},
    };
    for (const UncompressedCase& c : Cases)
        EXPECT_EQ(ErrorOf([&] { PixelFormat(static_cast<Pixel>(c.pixel), Format::Float, Size::Bits8, c.sRGB); }),
                  c.error)
            << "pixel " << c.pixel << " sRGB " << c.sRGB;
}

TEST(PixelFormat, CompressedConstructionChecksCompressionAndSrgb)
{
    // Compression values 0 to 3 accept sRGB and 4 to 7 exist only without it; 8 and -1 lie outside
    // the range.
    for (int32_t compression = 0; compression < 8; ++compression)
    {
        EXPECT_EQ(ErrorOf([&] { PixelFormat(static_cast<Compression>(compression), false); }), "");
        EXPECT_EQ(ErrorOf([&] { PixelFormat(static_cast<Compression>(compression), true); }),
                  compression < 4 ? "" : "Wrong compression format for sRGB")
            << compression;
    }
    EXPECT_EQ(ErrorOf([] { PixelFormat(static_cast<Compression>(8), false); }), "Wrong compression format");
    EXPECT_EQ(ErrorOf([] { PixelFormat(static_cast<Compression>(-1), false); }), "Wrong compression format");
}

TEST(PixelFormat, SizesByValue)
{
    // The last entry, size 7, and the value -1 below both give 0: an unknown size isn't an error
    // here.
    constexpr int32_t PixelSizes[] = {1, 2, 3, 4, 8, 12, 16, 0};
    for (int32_t size = 0; size < 8; ++size)
        EXPECT_EQ(PixelFormat::GetPixelSize(size), PixelSizes[size]) << size;
    EXPECT_EQ(PixelFormat::GetPixelSize(-1), 0);
    constexpr int32_t BlockSizes[] = {8, 8, 16, 16, 8, 8, 16, 16};
    for (int32_t compression = 0; compression < 8; ++compression)
        EXPECT_EQ(PixelFormat::GetBlockSize(compression), BlockSizes[compression]) << compression;
}

TEST(PixelFormat, EqualityComparesOnlyTheFieldsOfTheType)
{
    PixelFormat rgba(Pixel::RGBA, Format::Unorm, Size::Bits32, true);
    EXPECT_EQ(rgba, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true));
    // The next four comparisons each change one field, so none of sRGB, format, size and pixel can
    // be left out of the equality.
    EXPECT_FALSE(rgba == PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false));
    EXPECT_FALSE(rgba == PixelFormat(Pixel::RGBA, Format::Float, Size::Bits32, true));
    EXPECT_FALSE(rgba == PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits64, true));
    EXPECT_FALSE(rgba == PixelFormat(Pixel::RGB, Format::Unorm, Size::Bits32, true));
    EXPECT_FALSE(rgba == PixelFormat(Compression::Bc3, true));
    EXPECT_EQ(PixelFormat(Compression::Bc1, false), PixelFormat(Compression::Bc1, false));
    EXPECT_FALSE(PixelFormat(Compression::Bc1, false) == PixelFormat(Compression::Bc1Alpha, false));
    EXPECT_FALSE(PixelFormat(Compression::Bc1, false) == PixelFormat(Compression::Bc1, true));
    EXPECT_EQ(PixelFormat(), PixelFormat());

    EXPECT_TRUE(PixelFormat::IsWindowImageFormat(rgba));
    EXPECT_FALSE(PixelFormat::IsWindowImageFormat(PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false)));
    EXPECT_FALSE(PixelFormat::IsWindowImageFormat(PixelFormat()));
}

struct ReadCase
{
    std::vector<uint8_t> bytes;
    std::optional<PixelFormat> format;
    const char* error;
};

TEST(PixelFormat, DeserializeReadsEachTypeAndRefusesBadValues)
{
    // Type 1 is followed by pixel, format, size and sRGB, type 2 by compression and sRGB. {1, 3,
    // 1, 3, 1} is thus RGBA, Unorm, Bits32 with sRGB. An sRGB byte of 7 reads as true just like 1,
    // and {1, 3, 1} ends before the size, so reading fails.
    const ReadCase Cases[] = {
        {{0}, PixelFormat(), ""},
        {{1, 3, 1, 3, 1}, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), ""},
        {{1, 3, 1, 3, 7}, PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), ""},
        {{1, 0, 2, 3, 0}, PixelFormat(Pixel::R, Format::Float, Size::Bits32, false), ""},
        {{2, 3, 0}, PixelFormat(Compression::Bc3, false), ""},
        {{2, 0, 1}, PixelFormat(Compression::Bc1, true), ""},
        {{1, 4, 0, 0, 0}, std::nullopt, "Wrong pixel type"},
        {{1, 1, 0, 0, 1}, std::nullopt, "Wrong pixel type for sRGB"},
        {{2, 8, 0}, std::nullopt, "Wrong compression format"},
        {{2, 5, 1}, std::nullopt, "Wrong compression format for sRGB"},
        {{3}, std::nullopt, "Unsupported type"},
        {{1, 3, 1}, std::nullopt, "Can't read data"},
    };
    for (const ReadCase& c : Cases)
    {
        // Stays empty if Deserialize throws, which is what the refused cases compare with.
        std::optional<PixelFormat> read;
        EXPECT_EQ(ErrorOf([&] { read = PixelFormat::Deserialize(*ReaderOf(c.bytes)); }), c.error);
        EXPECT_EQ(read, c.format);
    }
}

TEST(PixelFormat, SerializeWritesWhatDeserializeReads)
{
    const PixelFormat Formats[] = {
        PixelFormat(),
        PixelFormat(Pixel::RG, Format::Untyped, Size::Bits16, false),
        PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true),
        PixelFormat(Compression::Bc5Signed, false),
        PixelFormat(Compression::Bc2, true),
    };
    // Matches Formats by index, so a new format needs its bytes at the same position.
    const std::vector<uint8_t> Expected[] = {{0}, {1, 1, 0, 1, 0}, {1, 3, 1, 3, 1}, {2, 7, 0}, {2, 2, 1}};
    for (size_t i = 0; i < std::size(Formats); ++i)
    {
        ptr<MemoryStream> stream(new MemoryStream());
        StreamWriter writer(stream);
        Formats[i].Serialize(writer);
        ptr<File> file = stream->ToFile();
        auto first = static_cast<const uint8_t*>(file->GetData());
        EXPECT_EQ(std::vector<uint8_t>(first, first + file->GetSize()), Expected[i]) << i;
        // Reads the expected bytes rather than those just written, so a mistake made the same way
        // in both directions can't cancel out.
        EXPECT_EQ(PixelFormat::Deserialize(*ReaderOf(Expected[i])), Formats[i]) << i;
    }
}
} // namespace
} // namespace Corvane::Graphics
