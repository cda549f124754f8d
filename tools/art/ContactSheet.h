#pragma once

#include "tools/art/Image.h"

#include <filesystem>

namespace Vermora::Art
{
// One picture of every sprite of a set, each scaled into a cell over a checkerboard with its name below.
Bitmap MakeContactSheet(const std::filesystem::path& spriteSetFile, const std::filesystem::path& textureFile);
} // namespace Vermora::Art
