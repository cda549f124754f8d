/*
 * Runs the wriggling lesson on the game's slowed time and draws it around the worm's head. Update
 * feeds the turn inputs to the helper, and Draw only reads the helper's state, so the fills, the
 * glow and the rating change in Update alone. The helper reports a filled side back through
 * OnEvent once the view has been given to it as watcher by SetBox. Both arrows, the gauge and the
 * rating strip are placed from one radius and the ring's height, so changing either moves them
 * all.
 */
#include "render/screens/WrigglingHelperView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "common/NumberText.h"
#include "render/ViewContext.h"
#include "render/screens/WriggleWorm.h"
#include "render/sound/SoundCatalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vermora::Render
{
namespace
{
using Graphics::BlendMode;
constexpr Graphics::Colour Green = ViewColours::Green;
constexpr Graphics::Colour Red = ViewColours::Red;
} // namespace

WrigglingHelperView::WrigglingHelperView(const ViewContext& context) : context(context)
{
    helper.Reset();
}

void WrigglingHelperView::Update(float dt, float slowMotion, const WriggleInputs* worm)
{
    // Without a worm the fade stands still too, so the hint resumes where it stopped.
    if (!helper.IsVisible() || !worm)
        return;
    const float scaled = (1 - 0.85f * slowMotion) * dt;
    // On the frame the fade-out ends this returns false, and the inputs are no longer read.
    if (!helper.UpdateFade(scaled))
        return;
    // ReadSide must run first, as both later calls use the pressed side. UpdateRating precedes
    // Update, so the first frame of a new turn still counts as bad time: its progress is zero
    // until Update fills it.
    helper.ReadSide(*worm);
    helper.UpdateRating(scaled);
    helper.Update(scaled, *worm);
}

// The names must match those WriggleHelper::Update passes to Fill; other names are ignored.
void WrigglingHelperView::OnEvent(const std::string& name)
{
    if (name == "go_wriggle_left")
        context.Play(SoundCatalogue::WriggleLeft);
    else if (name == "go_wriggle_right")
        context.Play(SoundCatalogue::WriggleRight);
}

void WrigglingHelperView::Draw(const WriggleWorm* worm, int32_t device, const WriggleSprites& sprites)
{
    if (!helper.IsVisible() || !worm)
        return;
    Graphics::SpriteDrawer& drawer = context.drawer;
    const float alpha = helper.GetAlpha();
    const Graphics::Colour faint{1, 1, 1, 0.2f * alpha};
    const int32_t small = context.fonts.small;
    const float cx = worm->screenX, cy = worm->screenY;
    const float ringHeight = context.SpriteHeight(sprites.ring);
    // Half the worm's size plus half a ring, so the arrows sit at the upper left and upper right
    // of the head.
    const float radius = (worm->scaledSize + ringHeight) / 2;
    const float lx = cx - radius, ly = cy - radius, qx = cx + radius;
    const bool forward = worm->forward;
    if (forward)
        DrawReleasePrompt(cx, cy - 3 * radius, device);

    // The faint base is shifted by one pixel to lie exactly under the shadow that DrawFilled
    // draws.
    drawer.DrawSpriteRotated(lx + 1, ly + 1, sprites.arrowLeft, 1, 0, faint, BlendMode::Alpha);
    drawer.DrawSpriteRotated(lx + 1, ly + 1, sprites.ring, 1, 0, faint, BlendMode::Alpha);
    if (helper.GetLeftProgress() > 0 && !forward)
        DrawFill(lx, ly, helper.GetLeftProgress(), false, sprites);

    // The speed gauge beside the left arrow; a body without speed has nothing to measure against.
    bool atTopSpeed = false;
    float gaugeTop = 0, gaugeCentre = 0;
    const float hbarHeight = context.SpriteHeight(sprites.hbarMiddle);
    const bool gauge = worm->baseSpeed > 0;
    if (gauge)
    {
        // The full scale m is the largest of the three speeds, so the filled share s / m never
        // exceeds 1, even when the worm moves faster than its body's top speed.
        const float s = worm->speed, b = worm->baseSpeed, m = std::max({worm->jumpSpeed, b, s});
        // Speeds are shown in tens, rounded up, and top speed is judged on those numbers: 91
        // against a maximum of 98 gives 10 and 10 and counts as top.
        const int32_t n = int32_t(std::ceil(s * 0.1f)), top = int32_t(std::ceil(m * 0.1f));
        atTopSpeed = n == top;
        // The gauge is one ring high at the base speed and grows with the jump: a jump speed of
        // 150 over a base of 100 makes it 1.5 rings high.
        const float height = m / b * ringHeight;
        const float gx = lx - (0.65f * ringHeight + hbarHeight);
        gaugeTop = ly - height / 2;
        gaugeCentre = gx + hbarHeight / 2;
        DrawVerticalGauge(drawer, context.metrics, sprites.gauge, gx, gaugeTop, height, s / m, 0.2f * alpha, alpha,
                          atTopSpeed ? Green : Red);
        std::string number = IntToString(n);
        // While a jump is charging, the scale's maximum is appended, as in "8+15".
        if (worm->jumpPreparing)
            number += "+" + IntToString(top);
        // Adding 0.5 before floor rounds to the nearest whole pixel.
        drawer.DrawText(std::floor(gaugeCentre - context.TextWidth(small, number) / 2 + 0.5f),
                        std::floor(gaugeTop - context.LineHeight(small) + 0.5f), small, number,
                        atTopSpeed ? Graphics::Colour{1, 1, 1, alpha} : faint);
    }

    drawer.DrawSpriteRotated(qx + 1, ly + 1, sprites.arrowRight, 1, 0, faint, BlendMode::Alpha);
    drawer.DrawSpriteRotated(qx + 1, ly + 1, sprites.ring, 1, 0, faint, BlendMode::Alpha);
    if (helper.GetRightProgress() > 0 && !forward)
        DrawFill(qx, ly, helper.GetRightProgress(), true, sprites);

    const float pulse = helper.GetCaptionPulse();
    // The gauge's caption gives way to the rating, which brings its own caption and uses the same
    // pulse.
    if (gauge && pulse > 0 && helper.GetRatingAlpha() == 0 && !forward)
    {
        // The curve stays bright for long and drops late: a pulse of 1 gives 1, 0.5 gives 0.75 and
        // 0 gives 0. The pulse itself takes about 33 s to run out.
        const Graphics::Colour colour{1, 1, 1, (2 - pulse) * pulse * alpha};
        const std::string text = context.Text(atTopSpeed ? "SpeedIsMax" : "Speed");
        const float lineHeight = context.LineHeight(small);
        const float ty = gaugeTop - 3 * lineHeight, tx = gaugeCentre - 2 * hbarHeight;
        drawer.DrawTextAtPixel(tx - context.TextWidth(small, text) / 2, ty, small, text, colour);
        drawer.DrawLine(tx, ty + lineHeight, gaugeCentre - hbarHeight, ty + 2 * lineHeight, colour);
    }
    if (helper.GetRatingAlpha() != 0)
        DrawRating(qx, ly, cy, radius, ringHeight, sprites.dot);
}

void WrigglingHelperView::DrawReleasePrompt(float cx, float y, int32_t device)
{
    const char* key = device == 2 ? "Release B" : device == 3 ? "Release LB" : "Release forward";
    const std::string text = context.Text(key);
    const int32_t small = context.fonts.small;
    const float alpha = helper.GetAlpha();
    const float x = cx - context.TextWidth(small, text) / 2;
    // The shadow goes first and one pixel down and right, so the text covers it.
    context.drawer.DrawText(std::floor(x + 1.5f), std::floor(y + 1.5f), small, text, {0, 0, 0, alpha});
    context.drawer.DrawTextAtPixel(x, y, small, text,
                                   context.slowBlink ? Graphics::Colour{1, 1, 1, alpha} : WithAlpha(Red, alpha));
}

void WrigglingHelperView::DrawFill(float x, float y, float progress, bool rightSide, const WriggleSprites& sprites)
{
    const float alpha = helper.GetAlpha(), glow = helper.GetGlow();
    if (glow > 0)
    {
        // The flash starts near 0.5 and dies away as the glow rises: a glow of 0.5 gives 0.375,
        // and a glow of 1 gives 0.
        const float fade = 1 - glow;
        context.drawer.DrawSpriteRotated(x, y, sprites.light, 0.12f, 0, WithAlpha(Green, fade - fade * fade / 2),
                                         BlendMode::Additive);
    }
    const Graphics::Colour colour = WithAlpha(progress >= 1 ? Green : Red, alpha);
    DrawFilled(rightSide ? sprites.arrowRight : sprites.arrowLeft, x, y, progress, rightSide, colour);
    // The ring runs ahead of the arrow, but both end together: at progress 0.5 the ring is filled
    // to 0.75, at 1 to 1.
    DrawFilled(sprites.ring, x, y, (2 - progress) * progress, rightSide, colour);
}

void WrigglingHelperView::DrawFilled(int32_t sprite, float x, float y, float part, bool fromLeft,
                                     const Graphics::Colour& colour)
{
    const float w = context.SpriteWidth(sprite), h = context.SpriteHeight(sprite);
    const float x0 = x - w / 2, y0 = y - h / 2;
    // The left arrow fills from its right edge, the right arrow from its left edge.
    const float from = fromLeft ? 0 : (1 - part) * w, to = fromLeft ? part * w : w;
    // For a sprite 40 wide and a part of 0.25, the left arrow takes columns 30 to 40 and the right
    // arrow 0 to 10. The target is offset by the same amounts, so the picture is uncovered and not
    // stretched.
    const Graphics::Rect source{from, 0, to, h};
    const Graphics::Colour shadow{0, 0, 0, helper.GetAlpha()};
    context.drawer.DrawSpriteRegion(sprite, {x0 + from + 1, y0 + 1, x0 + to + 1, y0 + h + 1}, source, shadow,
                                    BlendMode::Alpha);
    context.drawer.DrawSpriteRegion(sprite, {x0 + from, y0, x0 + to, y0 + h}, source, colour, BlendMode::Alpha);
}

void WrigglingHelperView::DrawRating(float qx, float ly, float cy, float radius, float ringHeight, int32_t dot)
{
    Graphics::SpriteDrawer& drawer = context.drawer;
    const float alpha = helper.GetAlpha(), ra = alpha * helper.GetRatingAlpha();
    const int32_t medium = context.fonts.medium, small = context.fonts.small;
    const float w = context.Width();
    const float xr = qx + 0.9f * ringHeight;
    const float rating = helper.GetRating();
    const std::string text = IntToString(int32_t(std::ceil(rating))) + "%";
    const float textWidth = context.TextWidth(medium, text);
    const float xl = w - 1.3f * textWidth;
    // With the worm close to the right edge there is no room for the strip, and the percentage and
    // caption are dropped with it.
    if (xr >= xl)
        return;
    drawer.DrawLine(xr, ly, xl, ly, WithAlpha(Green, 0.6f * ra));
    // 75 dots on 77 steps leave one step free at the left end and two at the right: a strip of 770
    // pixels has dots from 10 to 750.
    const float step = (xl - xr) / 77;
    const auto& history = helper.GetHistory();
    for (int32_t i = 0; i < WriggleHelper::HistorySize; ++i)
    {
        // Entry 0 is the newest interval, so the dots travel away from the worm as they age.
        const float x = xr + float(i + 1) * step;
        if (history[size_t(i)] == 1)
            drawer.DrawSpriteRotated(x, ly - 3, dot, 1, 0, WithAlpha(Green, 0.6f * ra), BlendMode::Alpha);
        else
            drawer.DrawSpriteRotated(x, ly + 3, dot, 1, 0, WithAlpha(Red, 0.5f * ra), BlendMode::Alpha);
    }
    const float x = w - 1.15f * textWidth, y = ly - context.LineHeight(medium) / 2;
    // The grade uses the unrounded rating: 74.7 is shown as 75% but is still white.
    const Graphics::Colour grade = rating < 35 ? Red : rating < 75 ? ViewColours::White : Green;
    drawer.DrawText(std::floor(x + 1.5f), std::floor(y + 1.5f), medium, text, {0, 0, 0, ra});
    drawer.DrawText(std::floor(x + 0.5f), std::floor(y + 0.5f), medium, text, WithAlpha(grade, ra));
    const float pulse = helper.GetCaptionPulse();
    if (pulse == 0)
        return;
    const Graphics::Colour colour{1, 1, 1, (2 - pulse) * pulse * alpha};
    const std::string caption = context.Text("Rating");
    const float lineHeight = context.LineHeight(small);
    const float yc = cy - 1.8f * radius;
    drawer.DrawText(std::floor(w - 1.15f * context.TextWidth(small, caption) + 0.5f),
                    std::floor(yc - lineHeight + 0.5f), small, caption, colour);
    drawer.DrawLine(w - 2.2f * lineHeight, yc, w - 1.8f * lineHeight, ly - 0.6f * lineHeight, colour);
}
} // namespace Vermora::Render
