/*
 * Builds a gauge frame from a top cap, a stretched middle and a bottom cap, draws it twice, as
 * shadow and as frame, and lays the fill over it.
 */
#include "render/VerticalGauge.h"

#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"

#include <algorithm>

namespace Vermora::Render
{
void DrawVerticalGauge(Graphics::SpriteDrawer& drawer, const Graphics::SpriteMetrics& metrics,
                       const VerticalGaugeSprites& sprites, float x, float y, float height, float value,
                       float frameAlpha, float fillAlpha, Graphics::Colour fill)
{
    using Graphics::BlendMode;
    const float v = value > 0 ? std::min(value, 1.0f) : 0.0f;
    const float w = metrics.GetSpriteWidth(sprites.top), h = metrics.GetSpriteHeight(sprites.top);
    // The top sprite's size stands for both caps, so height 100 with caps of 10 leaves a middle of
    // 80; a height under two caps would make it negative.
    const float m = height - 2 * h;
    const Graphics::Colour shadow{0, 0, 0, frameAlpha}, frame{1, 1, 1, frameAlpha};
    fill.a = fillAlpha;
    auto drawFrame = [&](float left, float top, const Graphics::Colour& colour)
    {
        drawer.DrawSpriteRotated(left, top, sprites.top, 1, 0, colour, BlendMode::Alpha);
        drawer.DrawSpriteInRect(sprites.middle, {left, top + h, left + w, top + h + m}, colour, BlendMode::Alpha);
        drawer.DrawSpriteRotated(left, top + h + m, sprites.bottom, 1, 0, colour, BlendMode::Alpha);
    };
    drawFrame(x + 1, y + 1, shadow);
    if (v < 1)
        drawer.DrawSpriteInRect(sprites.whitePixel, {x + w, y, x + w + 1, y + height}, shadow, BlendMode::Alpha);
    drawFrame(x, y, frame);
    // With value 0.25 and height 100 the fill covers y + 75 to y + 100.
    drawer.DrawSpriteInRect(sprites.whitePixel, {x, y + (1 - v) * height, x + w, y + height}, fill, BlendMode::Alpha);
}
} // namespace Vermora::Render
