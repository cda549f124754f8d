/*
 * Builds a texture's mip chain, stores each level raw or block-compressed, and writes the
 * serialized result to disk. Levels are gathered first so that their total size is known, then
 * copied one after another, largest first, into a single memory file that the texture object is
 * made from.
 */
#include "tools/art/TextureFile.h"

#include "tools/art/BlockCompression.h"

#include "engine/base/File.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/RawTextureData.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Vermora::Art
{
namespace
{
Bitmap HalfSize(const Bitmap& source)
{
    // Odd sizes round down, but a side never falls below one texel, so a long thin image can keep
    // halving.
    Bitmap half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    for (int y = 0; y < half.height; ++y)
    {
        for (int x = 0; x < half.width; ++x)
        {
            // On a side of one texel there is no second neighbour; the clamp makes the same texel
            // count twice.
            int x1 = std::min(2 * x + 1, source.width - 1);
            int y1 = std::min(2 * y + 1, source.height - 1);
            for (int c = 0; c < 4; ++c)
            {
                int sum = source.At(2 * x, 2 * y)[c] + source.At(x1, 2 * y)[c] + source.At(2 * x, y1)[c] +
                          source.At(x1, y1)[c];
                // Adding 2 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 gives 11.
                half.At(x, y)[c] = uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

using Corvane::Graphics::PixelFormat;

PixelFormat FormatOf(TextureStore store, bool sRGB)
{
    switch (store)
    {
    case TextureStore::Bc1:
        return PixelFormat(PixelFormat::Compression::Bc1, sRGB);
    case TextureStore::Bc3:
        return PixelFormat(PixelFormat::Compression::Bc3, sRGB);
    default:
        return PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, sRGB);
    }
}

// The level's texels as the store keeps them.
std::vector<uint8_t> Stored(const Bitmap& level, const PixelFormat& format)
{
    if (format.type != PixelFormat::Compressed)
        return level.bytes;
    return CompressBlocks(level, PixelFormat::Compression(format.pixel));
}
} // namespace

int MipsFor(const Bitmap& bitmap, int wanted)
{
    int mips = 1;
    // Counts halvings of the longer side down to 1: 256 x 64 allows 9 levels. A wanted count below
    // 1 still gives 1.
    for (int largest = std::max(bitmap.width, bitmap.height); largest > 1 && mips < wanted; largest /= 2)
        ++mips;
    return mips;
}

void WriteTextureFile(const Bitmap& bitmap, const std::filesystem::path& path, int mips, bool sRGB,
                      TextureStore store)
{
    using namespace Corvane;
    PixelFormat format = FormatOf(store, sRGB);
    std::vector<std::vector<uint8_t>> levels{Stored(bitmap, format)};
    size_t bytes = levels.back().size();
    Bitmap level = bitmap;
    for (int mip = 1; mip < mips; ++mip)
    {
        // Each level is filtered from the uncompressed one before it, so block compression losses
        // don't build up down the chain.
        level = HalfSize(level);
        levels.push_back(Stored(level, format));
        bytes += levels.back().size();
    }
    ptr<MemoryFile> pixels(new MemoryFile(uint32_t(bytes)));
    uint8_t* at = static_cast<uint8_t*>(pixels->GetData());
    // No padding goes between levels, so the copies fill exactly the bytes counted above.
    for (const std::vector<uint8_t>& stored : levels)
        at = std::copy(stored.begin(), stored.end(), at);
    ptr<Graphics::RawTextureData> texture(
        new Graphics::RawTextureData(pixels, format, bitmap.width, bitmap.height, 0, mips, 0));
    ptr<MemoryStream> stream(new MemoryStream());
    texture->Serialize(stream);
    ptr<File> file = stream->ToFile();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(file->GetData()), std::streamsize(file->GetSize()));
    // A failed open also leaves the stream in error, so this one check covers opening and writing.
    if (!out)
        throw std::runtime_error("Can't write " + path.string());
}
} // namespace Vermora::Art
