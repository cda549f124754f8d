#pragma once

#include "tools/art/Sprite.h"

#include <filesystem>
#include <vector>

namespace Vermora::Art
{
// Writes the sprite-set XML: root "sprites", one "sprite" element per placement.
void WriteSpriteSetFile(const std::vector<Placement>& placements, const std::filesystem::path& path);
} // namespace Vermora::Art
