#pragma once

#include "engine/graphics/PixelFormat.h"
#include "tools/art/Image.h"

#include <vector>

namespace Vermora::Art
{
// The bitmap's 4 x 4 blocks in the compression, row by row. Its sides must be multiples of 4.
std::vector<uint8_t> CompressBlocks(const Bitmap& bitmap, Corvane::Graphics::PixelFormat::Compression compression);

// The RGBA texels of a block-compressed image of the given size.
Bitmap DecompressBlocks(const uint8_t* blocks, int width, int height,
                        Corvane::Graphics::PixelFormat::Compression compression);
} // namespace Vermora::Art
