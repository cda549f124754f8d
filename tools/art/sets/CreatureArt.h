#pragma once

#include "tools/art/SpriteDrawing.h"

namespace Vermora::Art
{
// The "creatures" set: worms of three colours, eggs, stains, every creature kind, berries and drops.
SpriteList PaintCreatures();
// The "blob" set: one sprite covering its whole square texture.
SpriteList PaintBlob();
} // namespace Vermora::Art
