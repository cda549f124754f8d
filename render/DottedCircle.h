#pragma once

#include "DrawEngine/Rect.h"

#include <cstdint>

namespace Vermora::Graphics
{
class SpriteDrawer;
}

namespace Vermora::Render
{
// A circle of dashes about the screen point (cx, cy), radius r pixels: one dash every 6 pixels of arc,
// each turned along the circle. A radius that is not above 0 draws nothing.
void DrawDottedCircle(Graphics::SpriteDrawer& drawer, int32_t dash, const Graphics::Colour& colour, float cx, float cy,
                      float r);
} // namespace Vermora::Render
