#pragma once

#include "DrawEngine/Rect.h"

#include <cstdint>

namespace Vermora::Graphics
{
class SpriteDrawer;
class SpriteMetrics;
} // namespace Vermora::Graphics

namespace Vermora::Render
{
// The pieces of the vertical gauge's frame and the white pixel of its fill.
struct VerticalGaugeSprites
{
    int32_t top = 0;
    int32_t middle = 0;
    int32_t bottom = 0;
    int32_t whitePixel = 0;
};

// A vertical gauge whose top-left corner is (x, y), height pixels high, filled from the bottom by value (0 to 1;
// anything else is clamped, a NaN counts as 0): a shadow, a one-pixel line at the right edge while not full,
// the white frame with the frame alpha, then the fill in its colour with the fill alpha.
void DrawVerticalGauge(Graphics::SpriteDrawer& drawer, const Graphics::SpriteMetrics& metrics,
                       const VerticalGaugeSprites& sprites, float x, float y, float height, float value,
                       float frameAlpha, float fillAlpha, Graphics::Colour fill);
} // namespace Vermora::Render
