#pragma once

#include "tools/art/Image.h"

#include <filesystem>

namespace Vermora::Art
{
// Writes a real PNG (for people to look at; never a data-set file). Raises std::runtime_error.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);
} // namespace Vermora::Art
