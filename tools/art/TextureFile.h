#pragma once

#include "tools/art/Image.h"

#include <filesystem>

namespace Vermora::Art
{
// How a texture's texels are stored: 8-bit RGBA, or a block compression of what the shaders read from it.
enum class TextureStore
{
    Rgba8,
    // Colour without alpha, half a byte a texel.
    Bc1,
    // Colour and smooth alpha, a byte a texel.
    Bc3,
};

// Writes the bitmap as a serialized texture in the given store, with the given number of mip levels (each
// made from the one before by a 2 x 2 box filter). A block-compressed texture's mips must all be multiples
// of 4 texels a side. Raises std::runtime_error on failure.
void WriteTextureFile(const Bitmap& bitmap, const std::filesystem::path& path, int mips, bool sRGB,
                      TextureStore store);

// The largest mip count the texture's size allows, capped at `wanted`.
int MipsFor(const Bitmap& bitmap, int wanted);
} // namespace Vermora::Art
