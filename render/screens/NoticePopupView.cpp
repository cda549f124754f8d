/*
 * Draws the notice of the current level around one anchor point: the egg there, the number centred
 * on it, the title to its right and the description centred on the screen below. Draw reads the
 * level and its texts afresh on each call, and draws nothing when the interface is off, the
 * strength is 0 or there is no current level.
 */
#include "render/screens/NoticePopupView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "core/LevelSet.h"
#include "render/ViewContext.h"

#include <cmath>

namespace Vermora::Render
{
void NoticePopupView::Draw(bool full) const
{
    if (!context.interfaceOn)
        return;
    float a = full ? 1.0f : alpha;
    if (a <= 0)
        return;
    const LevelInfo* level = levels.GetCurrentLevel();
    if (!level)
        return;
    std::string title = context.Text(level->titleKey);
    std::string description = context.Text(level->descriptionKey);
    const ViewFonts& fonts = context.fonts;
    const int32_t egg = context.sprites.egg;
    float ew = context.SpriteWidth(egg);
    float eh = context.SpriteHeight(egg);
    float tw = context.TextWidth(fonts.large, title);
    float lh = context.LineHeight(fonts.large);
    const float w = context.Width();
    // Squaring makes the shadow fade faster than what casts it: at a = 0.5 it has 0.25 * 160 /
    // 255, about 0.16.
    Graphics::Colour shadow = WithAlpha(ViewColours::Black, a * a * 160.0f / 255.0f);

    float ex = w / 2 - tw / 2 - 0.1f * ew;
    float ey = context.Metric(1) - 0.98f * context.Metric(11) + 0.1f * eh;
    context.DrawShadowedSprite(ex, ey, egg, WithAlpha(ViewColours::White, a), shadow, 2, 1.0f, 1.2f);

    float nw = context.TextWidth(fonts.large, level->number);
    // Adding 0.5 before the floor rounds to the nearest whole position.
    context.drawer.DrawText(std::floor(ex - nw / 2 + 0.5f), std::floor(ey - lh / 2 + 0.5f), fonts.large, level->number,
                            WithAlpha(ViewColours::Black, a));

    float tx = ex + 0.76f * ew;
    float ty = ey - 0.24f * eh;
    context.DrawShadowedText(tx, ty, fonts.large, title, Graphics::Colour{180.0f / 255, 10.0f / 255, 10.0f / 255, a},
                             shadow);

    float dx = w / 2 - context.TextWidth(fonts.small, description) / 2;
    float dy = ty + 1.1f * lh;
    context.DrawShadowedText(dx, dy, fonts.small, description, WithAlpha(ViewColours::White, a), shadow);
}
} // namespace Vermora::Render
