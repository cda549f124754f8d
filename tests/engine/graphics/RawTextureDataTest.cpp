/*
 * Checks the memory layout of raw texture data and its file form. The constructor validates the
 * shape, works out pitches, sizes and offsets, and takes a pixel file or makes its own when given
 * null. The file form is the pixel format, then width, height, depth, mips and count, then the
 * pixel rows. Read and Written wrap the two directions over byte vectors, so the tests can compare
 * whole files. Error texts nest: the failed operation, BECAUSE, then the cause.
 */
#include "engine/graphics/RawTextureData.h"

#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/MemoryStream.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cstring>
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

const PixelFormat Rgba8(Pixel::RGBA, Format::Unorm, Size::Bits32, false);
const PixelFormat Bc1(Compression::Bc1, false);

std::vector<uint8_t> BytesOf(const File& file)
{
    auto first = static_cast<const uint8_t*>(file.GetData());
    return std::vector<uint8_t>(first, first + file.GetSize());
}

ptr<File> FileOf(const std::vector<uint8_t>& bytes)
{
    ptr<MemoryFile> file(new MemoryFile(static_cast<uint32_t>(bytes.size())));
    if (!bytes.empty())
        std::memcpy(file->GetData(), bytes.data(), bytes.size());
    return file;
}

ptr<RawTextureData> Read(const std::vector<uint8_t>& bytes)
{
    return RawTextureData::Deserialize(new FileInputStream(FileOf(bytes)));
}

std::vector<uint8_t> Written(const RawTextureData& data)
{
    ptr<MemoryStream> stream(new MemoryStream());
    data.Serialize(stream);
    return BytesOf(*stream->ToFile());
}

// Bytes 1, 2, 3 ... wrapping at 251, so that misplaced rows show.
ptr<File> Pattern(uint32_t size)
{
    std::vector<uint8_t> bytes(size);
    // Values run from 1 to 251, so index 250 gives 251 and index 251 gives 1. Zero never occurs,
    // which keeps pattern bytes distinct from zero-filled memory.
    for (uint32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i % 251 + 1);
    return FileOf(bytes);
}

struct ShapeCase
{
    int32_t width, height, depth, mips, count;
    const char* error;
};

TEST(RawTextureData, ConstructionChecksTheShapeInOrder)
{
    // The first failed check decides the message: the second row is wrong in several ways, yet
    // width is reported. {4, 0, -1} shows that a depth without height is caught before a negative
    // depth. The longest side sets the mip limit: 256 allows 9 levels, and 2 x 2 x 8 allows 4
    // because depth runs 8, 4, 2, 1. The last row would need 2^62 bytes.
    constexpr ShapeCase Cases[] = {
        {0, 1, 0, 1, 0, "Width should be > 0"},
        {0, -1, -1, 0, -1, "Width should be > 0"},
        {1, -1, 0, 1, 0, "Height should be >= 0"},
        {1, 1, -1, 1, 0, "Depth should be >= 0"},
        {4, 0, 1, 1, 0, "Depth != 0, but height == 0"},
        {4, 0, -1, 1, 0, "Depth != 0, but height == 0"},
        {4, 4, 0, 0, 0, "Mips should be > 0"},
        {4, 4, 0, 1, -1, "Count should be >= 0"},
        {256, 256, 0, 10, 0, "Too much mips"},
        {1, 1, 0, 2, 0, "Too much mips"},
        {1, 1, 0, 1, 0, ""},
        {4, 0, 0, 3, 0, ""},
        {4, 0, 0, 4, 0, "Too much mips"},
        {2, 2, 8, 4, 0, ""},
        {2, 2, 8, 5, 0, "Too much mips"},
        {5, 3, 0, 3, 2, ""},
        {1 << 20, 1 << 20, 1 << 20, 1, 0, "Texture is too big"},
    };
    for (const ShapeCase& c : Cases)
    {
        // An empty error means the shape is accepted, and then the prefix must not appear either.
        std::string expected = *c.error ? std::string("Can't create raw texture data BECAUSE ") + c.error : "";
        EXPECT_EQ(ErrorOf([&] { RawTextureData(nullptr, Rgba8, c.width, c.height, c.depth, c.mips, c.count); }),
                  expected)
            << c.width << " x " << c.height << " x " << c.depth << ", " << c.mips << " mips, count " << c.count;
    }
}

TEST(RawTextureData, MipChainOfA256SquareTexture)
{
    // Each offset is the sum of the mips before it: 256 * 256 * 4 = 262144, and 128 * 128 * 4 =
    // 65536 more gives 327680. The last mip is one 4-byte pixel at 349520, so the image ends at
    // 349524.
    ptr<RawTextureData> data(new RawTextureData(nullptr, Rgba8, 256, 256, 0, 9, 0));
    constexpr int32_t Offsets[] = {0, 262144, 327680, 344064, 348160, 349184, 349440, 349504, 349520};
    for (int32_t mip = 0; mip < 9; ++mip)
    {
        EXPECT_EQ(data->GetMipOffset(mip), Offsets[mip]) << mip;
        EXPECT_EQ(data->GetMipLinePitch(mip), (256 >> mip) * 4) << mip;
    }
    EXPECT_EQ(data->GetImageSize(), 349524);
    EXPECT_EQ(data->GetPixels()->GetSize(), 349524u);
}

struct PitchCase
{
    PixelFormat format;
    int32_t width;
    int32_t linePitch;
};

TEST(RawTextureData, LinePitchByFormat)
{
    // Uncompressed pitch is width times pixel size. Compressed pitch is the width in blocks of 4
    // texels, rounded up, times block size: Bc3 at width 9 takes 3 blocks of 16 bytes, so 48. A
    // size value of 7 and the default format give 0 instead of an error.
    const PitchCase Cases[] = {
        {PixelFormat(Pixel::R, Format::Unorm, Size::Bits8, false), 5, 5},
        {PixelFormat(Pixel::RG, Format::Unorm, Size::Bits16, false), 5, 10},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits24, false), 5, 15},
        {PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, false), 5, 20},
        {PixelFormat(Pixel::RGBA, Format::Float, Size::Bits64, false), 5, 40},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits96, false), 5, 60},
        {PixelFormat(Pixel::RGBA, Format::Float, Size::Bits128, false), 5, 80},
        {PixelFormat(Pixel::RGBA, Format::Float, static_cast<Size>(7), false), 5, 0},
        {PixelFormat(Compression::Bc1, false), 5, 16},
        {PixelFormat(Compression::Bc1Alpha, false), 4, 8},
        {PixelFormat(Compression::Bc2, false), 5, 32},
        {PixelFormat(Compression::Bc3, false), 9, 48},
        {PixelFormat(Compression::Bc4, false), 1, 8},
        {PixelFormat(Compression::Bc4Signed, false), 8, 16},
        {PixelFormat(Compression::Bc5, false), 8, 32},
        {PixelFormat(Compression::Bc5Signed, false), 3, 16},
        {PixelFormat(), 5, 0},
    };
    for (const PitchCase& c : Cases)
    {
        ptr<RawTextureData> data(new RawTextureData(nullptr, c.format, c.width, 4, 0, 1, 0));
        EXPECT_EQ(data->GetMipLinePitch(0), c.linePitch) << c.format.type << " " << c.format.pixel << " " << c.width;
        // The height of 4 is a single block row in a compressed format but 4 rows otherwise.
        int32_t rows = c.format.type == PixelFormat::Compressed ? 1 : 4;
        EXPECT_EQ(data->GetMipSize(0), c.linePitch * rows);
    }
}

TEST(RawTextureData, SixBySixBc1KeepsPartialBlocksInMemoryButTheFileStoresOneBlockRow)
{
    // In memory partial blocks round up: mip 0 is 2 x 2 blocks of 8 bytes, 32 in all, and the 3 x
    // 3 and 1 x 1 mips take a block each. That puts mip 2 at 32 + 8 = 40 and ends the image at 48.
    ptr<RawTextureData> data(new RawTextureData(nullptr, Bc1, 6, 6, 0, 3, 0));
    EXPECT_EQ(data->GetMipLinePitch(0), 16);
    EXPECT_EQ(data->GetMipSize(0), 32);
    EXPECT_EQ(data->GetMipLinePitch(1), 8);
    EXPECT_EQ(data->GetMipSize(1), 8);
    EXPECT_EQ(data->GetMipSize(2), 8);
    EXPECT_EQ(data->GetMipOffset(2), 40);
    EXPECT_EQ(data->GetImageSize(), 48);

    // Type 2, Bc1, not sRGB; 6 x 6 x 0, 3 mips, count 0; the 16 bytes of mip 0's first block row.
    std::vector<uint8_t> file = {2, 0, 0, 6, 6, 0, 3, 0};
    // The file rounds block rows down: height 6 gives one row of 2 * 8 = 16 bytes, and heights 3
    // and 1 give none. So 16 of the 48 bytes in memory come from the file.
    for (uint8_t i = 1; i <= 16; ++i)
        file.push_back(i);
    ptr<RawTextureData> read = Read(file);
    std::vector<uint8_t> pixels = BytesOf(*read->GetPixels());
    ASSERT_EQ(pixels.size(), 48u);
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i], i < 16 ? i + 1 : 0) << "byte " << i << ": what the file lacks reads as zero";

    // Reading such a height works, but writing it back is refused, as 6 isn't a multiple of 4.
    EXPECT_EQ(ErrorOf([&] { Written(*read); }),
              "Can't serialize raw texture data BECAUSE Compressed mip height should be a multiple of 4");
}

TEST(RawTextureData, OneDimensionalAndArrayShapes)
{
    // A height of 0 still counts as one row: 4, 2 and 1 pixels of 4 bytes make 16 + 8 + 4 = 28.
    ptr<RawTextureData> line(new RawTextureData(nullptr, Rgba8, 4, 0, 0, 3, 0));
    EXPECT_EQ(line->GetMipSize(0), 16);
    EXPECT_EQ(line->GetMipSize(1), 8);
    EXPECT_EQ(line->GetMipSize(2), 4);
    EXPECT_EQ(line->GetImageSize(), 28);

    // Counts 0 and 1 need the same storage, yet the given count is kept, so the two stay
    // distinguishable.
    for (int32_t count : {0, 1})
    {
        ptr<RawTextureData> single(new RawTextureData(nullptr, Rgba8, 2, 2, 0, 1, count));
        EXPECT_EQ(single->GetCount(), count);
        EXPECT_EQ(single->GetPixels()->GetSize(), 16u) << "count " << count << " stores one image";
    }
    // One 2 x 2 image takes 16 bytes, so image 2 starts at byte 32 and three images fill 48. The
    // 47 bytes at the end of this test are one too few.
    ptr<RawTextureData> array(new RawTextureData(Pattern(48), Rgba8, 2, 2, 0, 1, 3));
    EXPECT_EQ(array->GetMipData(2, 0) - array->GetMipData(0, 0), 32);

    // Depth halves along with width and height and stops at 1: 4 * 4 * 2 pixels, then 2 * 2 * 1,
    // then 1.
    ptr<RawTextureData> volume(new RawTextureData(nullptr, Rgba8, 4, 4, 2, 3, 0));
    EXPECT_EQ(volume->GetMipSize(0), 128);
    EXPECT_EQ(volume->GetMipSize(1), 16);
    EXPECT_EQ(volume->GetMipSize(2), 4);

    EXPECT_EQ(ErrorOf([] { RawTextureData(Pattern(47), Rgba8, 2, 2, 0, 1, 3); }),
              "Can't create raw texture data BECAUSE Wrong file size");
}

TEST(RawTextureData, FileOfATwoByOneTexture)
{
    ptr<RawTextureData> data(new RawTextureData(FileOf({10, 20, 30, 40, 50, 60, 70, 80}),
                                                PixelFormat(Pixel::RGBA, Format::Unorm, Size::Bits32, true), 2, 1, 0, 1,
                                                0));
    // Five format bytes, then width 2, height 1, depth 0, mips 1 and count 0 in one byte each, and
    // then the 8 pixel bytes.
    const std::vector<uint8_t> Expected = {1, 3, 1, 3, 1, 2, 1, 0, 1, 0, 10, 20, 30, 40, 50, 60, 70, 80};
    EXPECT_EQ(Written(*data), Expected);

    std::vector<uint8_t> longer = Expected;
    longer.push_back(99);
    EXPECT_EQ(BytesOf(*Read(longer)->GetPixels()), BytesOf(*data->GetPixels())) << "bytes after the pixels are left";
}

struct RoundTripCase
{
    PixelFormat format;
    int32_t width, height, depth, mips, count;
};

TEST(RawTextureData, SerializeAndDeserializeRoundTrip)
{
    // Compressed cases need stored mip heights that are multiples of 4, or Written refuses them:
    // 16 x 8 with 2 mips has heights 8 and 4.
    const RoundTripCase Cases[] = {
        {Rgba8, 8, 4, 0, 4, 0},
        {PixelFormat(Pixel::R, Format::Float, Size::Bits16, false), 5, 3, 0, 3, 2},
        {PixelFormat(Pixel::RGB, Format::Float, Size::Bits96, false), 4, 4, 3, 2, 0},
        {PixelFormat(Pixel::RG, Format::Unorm, Size::Bits16, false), 7, 0, 0, 3, 0},
        {PixelFormat(Compression::Bc3, true), 16, 8, 0, 2, 0},
        {PixelFormat(Compression::Bc5, false), 8, 4, 0, 1, 2},
    };
    for (const RoundTripCase& c : Cases)
    {
        // Built without pixels just to learn the total size, which the pattern file must match.
        ptr<RawTextureData> shape(new RawTextureData(nullptr, c.format, c.width, c.height, c.depth, c.mips, c.count));
        ptr<RawTextureData> data(new RawTextureData(Pattern(shape->GetPixels()->GetSize()), c.format, c.width, c.height,
                                                    c.depth, c.mips, c.count));
        ptr<RawTextureData> read = Read(Written(*data));
        EXPECT_EQ(read->GetPixelFormat(), c.format);
        EXPECT_EQ(read->GetWidth(), c.width);
        EXPECT_EQ(read->GetHeight(), c.height);
        EXPECT_EQ(read->GetDepth(), c.depth);
        EXPECT_EQ(read->GetMips(), c.mips);
        EXPECT_EQ(read->GetCount(), c.count);
        EXPECT_EQ(BytesOf(*read->GetPixels()), BytesOf(*data->GetPixels()))
            << c.width << " x " << c.height << " x " << c.depth;
    }
}

struct BadFileCase
{
    std::vector<uint8_t> bytes;
    const char* cause;
};

TEST(RawTextureData, BadFilesAreRefused)
{
    // Some rows cut the data off at different points: before the type byte, after the height, and
    // at 7 of the 8 pixel bytes a 2 x 1 image needs. In the 16384 x 32767 row, 0xC0, 0x40, 0x00 is
    // one number, 0x4000 = 16384. At 4 bytes a pixel that shape takes 2147418112 bytes, just under
    // 2^31, so the missing data stops it and not the size check.
    const BadFileCase Cases[] = {
        {{}, "Can't read data"},
        {{3}, "Unsupported type"},
        {{1, 4, 1, 3, 0}, "Wrong pixel type"},
        {{1, 1, 1, 1, 1}, "Wrong pixel type for sRGB"},
        {{1, 3, 1, 3, 0, 2, 2}, "Can't read data"},
        {{1, 3, 1, 3, 0, 2, 1, 0, 1, 0, 1, 2, 3, 4, 5, 6, 7}, "Can't read data"},
        {{1, 3, 1, 3, 0, 0, 1, 0, 1, 0}, "Can't create raw texture data BECAUSE Width should be > 0"},
        {{1, 3, 1, 3, 0, 1, 1, 0, 2, 0}, "Can't create raw texture data BECAUSE Too much mips"},
        {{1, 3, 1, 3, 0, 0xF8, 1, 0, 0, 0, 0, 1, 0, 1, 0}, "Can't read shortly because number is too big"},
        // A dozen bytes claiming a 16384 x 32767 image: refused when the stream ends, not after taking 2 GiB.
        {{1, 3, 1, 3, 0, 0xC0, 0x40, 0x00, 0xC0, 0x7F, 0xFF, 0, 1, 0, 1, 2, 3}, "Can't read data"},
        // Formats without a pixel size: the old reader looped over the huge count of empty images.
        {{0, 4, 4, 0, 1, 0}, "Pixel format has no size"},
        {{1, 3, 1, 7, 0, 1, 1, 0, 1, 0xF0, 0x7F, 0xFF, 0xFF, 0xFF}, "Pixel format has no size"},
        // A Bc1 image 2 texels high stores no block row; a huge count of them would cost memory for nothing.
        {{2, 0, 0, 8, 2, 0, 1, 0xF0, 0x03, 0xFF, 0xFF, 0xFF}, "Texture stores no pixel rows"},
    };
    // A shape error passes through two layers, so its cause in the table already carries the
    // constructor's prefix, and this line adds the reader's in front.
    for (const BadFileCase& c : Cases)
        EXPECT_EQ(ErrorOf([&] { Read(c.bytes); }), std::string("Can't deserialize raw texture data BECAUSE ") + c.cause)
            << testing::PrintToString(c.bytes);
}
} // namespace
} // namespace Corvane::Graphics
