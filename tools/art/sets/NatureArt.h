#pragma once

#include "tools/art/SpriteDrawing.h"

namespace Vermora::Art
{
// The "trees" set: dry and live trees seen from above and leaf clusters.
SpriteList PaintTrees();
// The "top_shadows" set: black silhouettes of trees, displays, lamps, flies and fleas.
SpriteList PaintTopShadows();
// The "light" set: one soft radial glow.
SpriteList PaintLight();
} // namespace Vermora::Art
