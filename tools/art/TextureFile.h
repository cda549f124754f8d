#pragma once

#include "tools/art/Image.h"

#include <filesystem>

namespace Vermora::Art
{
// Writes the bitmap as a serialized texture: uncompressed 8-bit RGBA with the given number of mip
// levels (each made from the one before by a 2 x 2 box filter). Raises std::runtime_error on failure.
void WriteTextureFile(const Bitmap& bitmap, const std::filesystem::path& path, int mips, bool sRGB);

// The largest mip count the texture's size allows, capped at `wanted`.
int MipsFor(const Bitmap& bitmap, int wanted);
} // namespace Vermora::Art
