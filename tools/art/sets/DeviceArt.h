#pragma once

#include "tools/art/SpriteDrawing.h"

namespace Vermora::Art
{
// The "constructions" set: feeders, lamps, floor humidifiers, displays and the sprayer.
SpriteList PaintConstructions();
// The "masks" set: the lit masks of feeder blinks, floor tubes and reels.
SpriteList PaintMasks();
// The "ramp" set: border pieces, ramp lamps, humidifiers and vapour.
SpriteList PaintRamp();
// The "decals" set: puddles, splats, stains, dust and the flat parts of devices.
SpriteList PaintDecals();

// The four lamp directions in name order with their angles (y down).
struct Direction
{
    const char* name;
    float angle;
};
inline constexpr Direction Directions[] = {
    {"up_right", -0.7853982f}, {"down_right", 0.7853982f}, {"down_left", 2.3561945f}, {"up_left", -2.3561945f}};

// A creature's silhouette for signs and icons: aphid, red_aphid, white_aphid, green_bug, red_bug or flea.
void Sign(Painter& p, Vec centre, float size, const std::string& creature);
} // namespace Vermora::Art
