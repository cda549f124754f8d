#pragma once

#include "tools/art/Image.h"
#include "tools/art/Sprite.h"

#include <vector>

namespace Vermora::Art
{
// The pages of one atlas (one per map, all with one layout) and where each sprite is.
struct Atlas
{
    std::vector<Bitmap> pages;
    std::vector<Placement> placements;
};

// Shelf-packs the sprites into the smallest power-of-two page that holds them (at most 4096 square),
// each with a gutter of its edge pixels extruded. Raises std::runtime_error when they do not fit.
Atlas PackAtlas(const std::vector<SpriteArt>& sprites, int gutter);

// Gives transparent pixels the colour of their nearest opaque neighbours, so filtering at edges
// does not pull in black.
void FixBleed(Bitmap& bitmap);
} // namespace Vermora::Art
