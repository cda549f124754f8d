// The art tool's texture files: each store written, read back as the game and the contact sheets read it.
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/RawTextureData.h"
#include "tools/art/TextureFile.h"
#include "tools/art/TextureReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

using namespace Vermora::Art;
namespace fs = std::filesystem;
using Corvane::Graphics::PixelFormat;
using Corvane::Graphics::RawTextureData;

namespace
{
// Smooth colour and alpha ramps with a hard-edged hole: what sprites look like.
Bitmap Painting(int width, int height)
{
    // Both sides must be at least 2, since the ramps divide by width - 1 and height - 1.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint8_t* p = bitmap.At(x, y);
            p[0] = uint8_t(x * 255 / (width - 1));
            p[1] = uint8_t(y * 255 / (height - 1));
            // For 64 x 32 this runs from 113 at (0, 31) to 159 at (63, 0), well inside a byte.
            p[2] = uint8_t(128 + (x - y) / 2);
            // For 64 x 32 the hole begins at (33, 17), one texel inside a 4 x 4 block, so some
            // blocks hold both transparent and visible texels.
            p[3] = (x > width / 2 && y > height / 2) ? 0 : uint8_t(255 - y * 128 / (height - 1));
        }
    return bitmap;
}

// Deserializes the stored form directly, without ReadTextureFile, so that format, mip count and
// mip size can be checked as written. The file holds serialized texture data although its name
// ends in .png.
Corvane::ptr<RawTextureData> ReadRaw(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Corvane::ptr<Corvane::MemoryFile> file(new Corvane::MemoryFile(uint32_t(bytes.size())));
    std::memcpy(file->GetData(), bytes.data(), bytes.size());
    return RawTextureData::Deserialize(new Corvane::FileInputStream(file));
}

// The largest difference over the given channels of the texels both bitmaps keep.
int LargestError(const Bitmap& a, const Bitmap& b, std::initializer_list<int> channels)
{
    int largest = 0;
    for (size_t texel = 0; texel < a.bytes.size(); texel += 4)
        for (int c : channels)
            largest = std::max(largest, std::abs(int(a.bytes[texel + size_t(c)]) - int(b.bytes[texel + size_t(c)])));
    return largest;
}

class TextureFile : public ::testing::Test
{
protected:
    void TearDown() override { fs::remove_all(folder); }

    // The process id keeps test processes that run at once out of each other's folder; tests
    // within one process use it in turn, each removing it in TearDown.
    fs::path folder = fs::temp_directory_path() / ("vermora-texture-file-" + std::to_string(::getpid()));
};
} // namespace

TEST_F(TextureFile, EachStoreKeepsWhatItsShadersRead)
{
    struct Case
    {
        TextureStore store;
        PixelFormat format;
        // The bytes of mip 0 (64 x 32 texels, 16 x 8 blocks).
        int mipBytes;
        std::initializer_list<int> kept;
        int tolerance;
    };
    // A block of 16 texels takes 64 bytes in Rgba8, 8 in Bc1 and 16 in Bc3, so 128 blocks come to
    // 8192, 1024 and 2048 bytes. Rgba8 must return each byte exactly; the block formats may be off
    // by 24 a channel.
    const Case cases[] = {
        {TextureStore::Rgba8, PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm,
                                          PixelFormat::Size::Bits32, false),
         128 * 64, {0, 1, 2, 3}, 0},
        {TextureStore::Bc1, PixelFormat(PixelFormat::Compression::Bc1, false), 128 * 8, {0, 1, 2}, 24},
        {TextureStore::Bc3, PixelFormat(PixelFormat::Compression::Bc3, false), 128 * 16, {0, 1, 2, 3}, 24},
    };
    fs::create_directories(folder);
    const Bitmap painting = Painting(64, 32);
    for (const Case& c : cases)
    {
        fs::path path = folder / "map.png";
        WriteTextureFile(painting, path, 3, false, c.store);
        Corvane::ptr<RawTextureData> raw = ReadRaw(path);
        EXPECT_EQ(raw->GetPixelFormat(), c.format) << int(c.store);
        EXPECT_EQ(raw->GetMips(), 3);
        EXPECT_EQ(raw->GetMipSize(0), c.mipBytes) << int(c.store);
        Bitmap read = ReadTextureFile(path);
        // A wrong size ends the test here, before LargestError indexes both bitmaps by the
        // painting's size.
        ASSERT_EQ(read.width, 64);
        ASSERT_EQ(read.height, 32);
        EXPECT_LE(LargestError(painting, read, c.kept), c.tolerance) << int(c.store);
    }
    // Colour without alpha: a transparent texel keeps its colour rather than turning black.
    WriteTextureFile(painting, folder / "colour.png", 1, false, TextureStore::Bc1);
    Bitmap colour = ReadTextureFile(folder / "colour.png");
    // (60, 30) lies in the hole with colour 242, 246, 143, a sum of 631. Black would give 0, and
    // the limit of 300 leaves room for compression error.
    const uint8_t* hole = colour.At(60, 30);
    EXPECT_GT(hole[0] + hole[1] + hole[2], 300);
}

TEST_F(TextureFile, BlockCompressionRefusesSidesThatAreNotWholeBlocks)
{
    fs::create_directories(folder);
    // 30 is not a multiple of 4, which is enough for a refusal even with a single mip.
    EXPECT_THROW(WriteTextureFile(Painting(64, 30), folder / "odd.png", 1, false, TextureStore::Bc3),
                 std::runtime_error);
    // 64 x 32 has mips down to 8 x 4; one more would be 4 x 2.
    EXPECT_NO_THROW(WriteTextureFile(Painting(64, 32), folder / "mips.png", 4, false, TextureStore::Bc3));
    EXPECT_THROW(WriteTextureFile(Painting(64, 32), folder / "mips.png", 5, false, TextureStore::Bc3),
                 std::runtime_error);
    // Rgba8 has no blocks, so the height refused above is accepted, with five mips as well.
    EXPECT_NO_THROW(WriteTextureFile(Painting(64, 30), folder / "exact.png", 5, false, TextureStore::Rgba8));
}
