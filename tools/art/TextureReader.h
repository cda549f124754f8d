#pragma once

#include "tools/art/Image.h"

#include <filesystem>

namespace Vermora::Art
{
// Reads mip 0 of a texture file (the engine's serialized form, 8-bit RGBA or block-compressed) as 8-bit
// RGBA. Raises std::runtime_error.
Bitmap ReadTextureFile(const std::filesystem::path& path);
} // namespace Vermora::Art
