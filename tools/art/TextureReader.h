#pragma once

#include "engine/graphics/RawTextureData.h"
#include "tools/art/Image.h"

#include <filesystem>

namespace Vermora::Art
{
// Mip 0 of a texture (8-bit RGBA or block-compressed) as 8-bit RGBA. Raises std::runtime_error.
Bitmap ToBitmap(const Corvane::Graphics::RawTextureData& texture);

// Reads mip 0 of a texture file (the engine's serialized form, 8-bit RGBA or block-compressed) as 8-bit
// RGBA. Raises std::runtime_error.
Bitmap ReadTextureFile(const std::filesystem::path& path);
} // namespace Vermora::Art
