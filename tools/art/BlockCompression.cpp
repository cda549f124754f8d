/*
 * Packs RGBA bitmaps into BC1 or BC3 blocks and unpacks them again through libsquish. Both
 * directions get their format from SquishFlags, so a compression it has no case for raises
 * std::runtime_error either way.
 */
#include "tools/art/BlockCompression.h"

#include <squish.h>

#include <stdexcept>
#include <string>

namespace Vermora::Art
{
namespace
{
using Compression = Corvane::Graphics::PixelFormat::Compression;

int SquishFlags(Compression compression)
{
    switch (compression)
    {
    case Compression::Bc1:
        return squish::kDxt1;
    case Compression::Bc3:
        return squish::kDxt5;
    default:
        throw std::runtime_error("No encoder for compression " + std::to_string(int(compression)));
    }
}
} // namespace

std::vector<uint8_t> CompressBlocks(const Bitmap& bitmap, Compression compression)
{
    if (bitmap.width % 4 != 0 || bitmap.height % 4 != 0)
        throw std::runtime_error("Block compression needs sides of multiples of 4, not " +
                                 std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height));
    int flags = SquishFlags(compression) | squish::kColourClusterFit;
    // The encoder writes straight into this buffer. BC1 takes 8 bytes a block and BC3 16, so 64 x
    // 32 pixels, which are 128 blocks, need 1024 or 2048 bytes.
    std::vector<uint8_t> blocks(size_t(squish::GetStorageRequirements(bitmap.width, bitmap.height, flags)));
    if (compression == Compression::Bc1)
    {
        // Colour only: with any texel below half alpha the encoder would spend a colour on transparent black.
        Bitmap opaque = bitmap;
        for (size_t alpha = 3; alpha < opaque.bytes.size(); alpha += 4)
            opaque.bytes[alpha] = 255;
        squish::CompressImage(opaque.bytes.data(), opaque.width, opaque.height, blocks.data(), flags);
    }
    else
        squish::CompressImage(bitmap.bytes.data(), bitmap.width, bitmap.height, blocks.data(), flags);
    return blocks;
}

// The pointer carries no length, so the caller must supply every block that the size and
// compression call for.
Bitmap DecompressBlocks(const uint8_t* blocks, int width, int height, Compression compression)
{
    Bitmap bitmap(width, height);
    squish::DecompressImage(bitmap.bytes.data(), width, height, blocks, SquishFlags(compression));
    return bitmap;
}
} // namespace Vermora::Art
