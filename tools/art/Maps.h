#pragma once

#include "tools/art/Image.h"
#include "tools/art/Sprite.h"

#include <vector>

namespace Vermora::Art
{
// The mature look: the same picture darker and more saturated.
Image MatureMap(const Image& colour);
// Normals of a bevel raised from the alpha (flat = 128, 128, 255), alpha kept.
Image NormalMap(const Image& colour, float strength);
// Specular strength: grey on bright, shiny parts (eyes, shell highlights), black elsewhere; alpha kept.
Image SpecularMap(const Image& colour);

// Adds the mature, normal and specular maps to every sprite (the four-map world look).
void AddWorldMaps(std::vector<SpriteArt>& sprites);
} // namespace Vermora::Art
