/*
 * Passes the views' questions about output size and measures on to the screen, the sprite metrics
 * and the registry, and draws text and sprites with a shadow through the drawer. All of it is
 * const and works on the references the context holds, so those objects must outlive it. Each
 * shadow is drawn before its subject, so that the subject's colour lands on top.
 */
#include "render/ViewContext.h"

#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vermora::Render
{
float ViewContext::Width() const
{
    return screen.GetWidth();
}

float ViewContext::Height() const
{
    return screen.GetHeight();
}

float ViewContext::LineHeight(int32_t font) const
{
    return metrics.GetLineHeight(font);
}

float ViewContext::TextWidth(int32_t font, std::string_view text) const
{
    return metrics.GetTextWidth(font, text);
}

float ViewContext::SpriteWidth(int32_t id) const
{
    return metrics.GetSpriteWidth(id);
}

float ViewContext::SpriteHeight(int32_t id) const
{
    return metrics.GetSpriteHeight(id);
}

// The sprite's own x and y are its top left corner relative to the pivot: offsets (-16, -8) and
// size 32 by 16 at (100, 50) give 84 to 116 across and 42 to 58 down.
Graphics::Rect ViewContext::SpriteBox(int32_t id, float x, float y) const
{
    const Graphics::Sprite* sprite = registry.GetSprite(id);
    if (!sprite)
        return {x, y, x, y};
    return {x + sprite->x, y + sprite->y, x + sprite->x + sprite->width, y + sprite->y + sprite->height};
}

void ViewContext::DrawShadowedText(float x, float y, int32_t font, std::string_view text,
                                   const Graphics::Colour& colour, const Graphics::Colour& shadow, float offset) const
{
    DrawTextShade(x, y, font, text, shadow, offset);
    drawer.DrawText(std::floor(x + 0.5f), std::floor(y + 0.5f), font, text, colour);
}

void ViewContext::DrawTextShade(float x, float y, int32_t font, std::string_view text, const Graphics::Colour& shadow,
                                float offset) const
{
    // Rounds to the nearest whole pixel, 10.4 to 10 and 10.5 to 11, exactly as the coloured text
    // is placed, so the edge stays even around it.
    const float px = std::floor(x + 0.5f), py = std::floor(y + 0.5f);
    // The edge grows with the letters: a pixel for every 40 of line height, at least one.
    const float e = std::max(1.0f, std::floor(LineHeight(font) / 40));
    // Four copies, one per side: a line height of 100 gives an edge of 2 pixels.
    for (const auto& [dx, dy] : {std::pair{-e, 0.0f}, {e, 0.0f}, {0.0f, -e}, {0.0f, e}})
        drawer.DrawText(px + dx, py + dy, font, text, shadow);
    // The offset is added before rounding, so a fractional one counts: x 10.3 with offset 2.5
    // lands at 13.
    drawer.DrawText(std::floor(x + offset + 0.5f), std::floor(y + offset + 0.5f), font, text, shadow);
}

void ViewContext::DrawShadowedSprite(float x, float y, int32_t id, const Graphics::Colour& colour,
                                     const Graphics::Colour& shadow, float offset, float scale, float angle) const
{
    // The offset is added to the position and not turned with the angle, so the shadow falls the
    // same way for every angle.
    drawer.DrawSpriteRotated(x + offset, y + offset, id, scale, angle, shadow, Graphics::BlendMode::Alpha);
    drawer.DrawSpriteRotated(x, y, id, scale, angle, colour, Graphics::BlendMode::Alpha);
}
} // namespace Vermora::Render
