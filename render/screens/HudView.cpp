/*
 * Draws the in-game overlay from a HudState and remembers how the level ended. OnGameEvent keeps
 * the first win or fail until SetBox clears it, and the end captions depend on that. Draw places
 * the captions first, because the box they return steers the progress lines; worm panel,
 * statistics and performance lines then stack downwards, each starting at the y handed on by the
 * one before. PanelRight repeats measurements of DrawWormPanel, so the two must change together.
 * Shadows are drawn before the shapes they belong to, since later sprites cover earlier ones.
 */
#include "render/screens/HudView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "common/NumberText.h"
#include "render/ViewContext.h"
#include "render/sound/SoundCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::BlendMode Alpha = Graphics::BlendMode::Alpha;
} // namespace

// The context and the sprites are kept by reference and must outlive the view; the two actions are
// owned.
HudView::HudView(const ViewContext& context, const HudSprites& sprites, Action coverScreen, Action closeDialogue)
    : context(context), sprites(sprites), coverScreen(std::move(coverScreen)), closeDialogue(std::move(closeDialogue))
{
}

// Must run for each new box: while either flag is set, OnGameEvent ignores further events.
void HudView::SetBox()
{
    won = false;
    failed = false;
}

// The early return makes the outcome final, so a fail that follows a win plays no sound and
// changes nothing. Names other than the two are ignored.
void HudView::OnGameEvent(const std::string& name, bool canReplay)
{
    if (won || failed)
        return;
    if (name == "win")
    {
        won = true;
        context.Play(SoundCatalogue::Win);
    }
    else if (name == "fail")
    {
        failed = true;
        context.Play(SoundCatalogue::Defeat);
        // With replay possible the level stays visible and DrawEndCaptions offers it. Without it
        // both actions run at once, so both must be set: calling an empty std::function throws.
        if (!canReplay)
        {
            coverScreen();
            closeDialogue();
        }
    }
}

// One corner sprite serves all four corners, turned by a quarter from each to the next. The
// unturned one sits at the bottom right and is the largest, at 1.5 times the base scale; the
// opposite corner has 0.5, which makes the shading uneven on purpose of the scales alone.
void HudView::DrawCorners() const
{
    const float k = context.Metric(3);
    const float w = context.Width();
    const float h = context.Height();
    const float pi = std::numbers::pi_v<float>;
    Graphics::SpriteDrawer& drawer = context.drawer;
    drawer.DrawSpriteRotated(w, h, sprites.corner, 1.5f * k, 0, ViewColours::Shadow, Alpha);
    drawer.DrawSpriteRotated(0, h, sprites.corner, k, pi / 2, ViewColours::Shadow, Alpha);
    drawer.DrawSpriteRotated(0, 0, sprites.corner, 0.5f * k, pi, ViewColours::Shadow, Alpha);
    drawer.DrawSpriteRotated(w, 0, sprites.corner, k, -pi / 2, ViewColours::Shadow, Alpha);
}

void HudView::Draw(const HudState& state)
{
    // Drawn even when there is no creature; the returned box is needed below to keep the progress
    // lines clear of the caption.
    const Graphics::Rect caption = DrawEndCaptions(state);
    if (state.hasCreature && state.inGame)
    {
        const ViewFonts& fonts = context.fonts;
        const float m = context.Metric(2);
        DrawProgressLines(state.progress, PanelRight(state) + m, caption);
        // The starting height for the debug lines when no panel is drawn; a drawn panel replaces
        // it with its own lower edge.
        float y = m + 0.8f * context.LineHeight(fonts.small);
        if (state.worm.isWormHead)
        {
            if (state.worm.playerDriven)
                y = DrawWormPanel(state);
            // Not tied to playerDriven, so a computer-driven head gets its statistics too, without
            // the panel above them.
            if (showWormStatistics)
                y = DrawWormStatistics(state.worm, y);
        }
        if (showPerformance)
        {
            const float step = 0.8f * context.LineHeight(fonts.small);
            DrawStatLine("FPS: ", IntToString(state.framesPerSecond), y);
            DrawStatLine("Batches: ", IntToString(state.batches), y + step);
            DrawStatLine("Objects: ", IntToString(state.objects), y + 2 * step);
        }
    }
    DrawBossBar(state);
}

// Key and hint are centred as one text and share one shadow, then are drawn apart for their two
// colours. On a screen 800 wide, a text of 120 starts at 340, and after a key of 50 the hint
// starts at 390. Adding 0.5 before floor rounds to the nearest whole pixel.
void HudView::DrawContinueLine(const std::string& key, const std::string& hint) const
{
    const int32_t font = context.fonts.small;
    const float x = context.Width() / 2 - context.TextWidth(font, key + hint) / 2;
    const float y = context.Height() - context.LineHeight(font);
    context.DrawTextShade(x, y, font, key + hint, ViewColours::Shadow);
    context.drawer.DrawText(std::floor(x + 0.5f), std::floor(y + 0.5f), font, key, ViewColours::Red);
    float hx = x + context.TextWidth(font, key);
    context.drawer.DrawText(std::floor(hx + 0.5f), std::floor(y + 0.5f), font, hint, ViewColours::White);
}

// Draws nothing while the glass level is not 0, or after a failure that allows no replay. Past
// this test, not won means failed with a replay on offer, which the hint's choice relies on.
Graphics::Rect HudView::DrawEndCaptions(const HudState& state) const
{
    if (state.glassLevel != 0 || !(won || (failed && state.canReplay)))
        return {};
    const float m = context.Metric(2);
    float x = m, y = m;
    if (state.hasCreature && state.worm.isWormHead)
    {
        // Right of the strip, and a margin clear of the worm panel's figures where they reach past it.
        x = std::max(context.SpriteWidth(sprites.strip), PanelRight(state)) + m;
        // Centres the line on the strip's height: a strip of 40 and a line of 30 put the text 5
        // below the margin.
        y = m + 0.5f * context.SpriteHeight(sprites.strip) - 0.5f * context.LineHeight(context.fonts.large);
    }
    const std::string caption = context.Text(won ? "Win!" : "Failed!");
    context.DrawShadowedText(x, y, context.fonts.large, caption, ViewColours::White);
    const Graphics::Rect box{x, y, x + context.TextWidth(context.fonts.large, caption),
                             y + context.LineHeight(context.fonts.large)};
    // The prompt blinks but the caption does not. The box is returned in both phases, so the
    // progress lines do not jump with the blink.
    if (!context.slowBlink)
        return box;
    std::string key = context.Text(state.gamepad ? "Start" : "Space");
    std::string hint = " " + context.Text(!won ? "- replay" : state.nextLevelKey == "credits" ? "- credits" : "- next level");
    DrawContinueLine(key, hint);
    return box;
}

// The length text is centred on its anchor, so half its width counts to the right. The anchor, the
// icon's margin and the strip's half margin must match those in DrawWormPanel.
float HudView::PanelRight(const HudState& state) const
{
    if (!state.hasCreature || !state.worm.isWormHead || !state.worm.playerDriven)
        return 0;
    const float m = context.Metric(2);
    const std::string length = LengthText(state.worm.size);
    const float lengthRight = m + context.Metric(14) + context.TextWidth(context.fonts.small, length) / 2;
    float right = std::max(m + context.SpriteWidth(sprites.worm), lengthRight);
    if (state.adrenalineEnabled)
        right = std::max(right, std::floor(m / 2) + context.SpriteWidth(sprites.strip));
    return right;
}

void HudView::DrawProgressLines(const std::array<std::string, 3>& lines, float left,
                                const Graphics::Rect& caption) const
{
    // Right-aligned; line 1 drops to the small font when the large one would reach the panel or the caption,
    // the lines go under the caption when even the small one would reach it, and a line wider than the screen
    // starts at the left margin.
    const ViewFonts& fonts = context.fonts;
    const float m = context.Metric(2);
    const float right = context.Width() - m;
    float top = m;
    if (caption.right > caption.left)
    {
        float widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, context.TextWidth(fonts.small, line));
        if (right - widest < caption.right + m)
            top = std::max(top, caption.bottom);
        else
            left = std::max(left, caption.right + m);
    }
    // Captures by reference, so it sees the left limit as raised above. The font is a copy, and
    // switching it affects this one line.
    const auto place = [&](int32_t font, const std::string& line, float y, bool large) {
        if (large && right - context.TextWidth(font, line) < left)
            font = fonts.small;
        context.DrawShadowedText(std::max(right - context.TextWidth(font, line), m), y, font, line,
                                 ViewColours::White);
    };
    place(fonts.large, lines[0], top, true);
    const float y2 = top + 0.8f * context.LineHeight(fonts.large);
    if (!lines[1].empty())
        place(fonts.small, lines[1], y2, false);
    if (!lines[2].empty())
        place(fonts.small, lines[2], y2 + 0.8f * context.LineHeight(fonts.small), false);
}

// Linear in the size: 0.175 gives 0.0 and 0.6355 gives 100.0. Smaller sizes are held at 0 so that
// no minus sign appears.
std::string HudView::LengthText(float size)
{
    return FloatToString(std::max((size - 0.175f) / 0.004605f, 0.0f), 1);
}

// Returns the y below the icon and, if shown, the egg. The stomach bars start there and do not
// move it.
float HudView::DrawWormPanel(const HudState& state)
{
    const HudWorm& worm = state.worm;
    const ViewFonts& fonts = context.fonts;
    Graphics::SpriteDrawer& drawer = context.drawer;
    const float m = context.Metric(2);
    const float p = std::floor(m / 2);
    if (state.adrenalineEnabled)
    {
        const float c = worm.adrenalineCharge;
        // The charge reveals the strip from the left: 0.25 of a strip 200 wide shows 50 pixels.
        // Source and target rectangles have the same size, so the picture is cut and not squeezed.
        const float w = std::floor(context.SpriteWidth(sprites.strip) * c);
        const float h = context.SpriteHeight(sprites.strip);
        if (c > 0)
            drawer.DrawSpriteRegion(sprites.strip, {p, p, p + w + 1, p + h}, {0, 0, w + 1, h}, ViewColours::Shadow,
                                    Alpha);
        drawer.DrawSprite(p + 1, p + 1, sprites.stripEmpty, ViewColours::Shadow, Alpha);
        drawer.DrawSpriteRotated(p, p, sprites.stripEmpty, 1, 0, ViewColours::Red, Alpha);
        if (c > 0)
            drawer.DrawSpriteRegion(sprites.strip, {p, p, p + w, p + h}, {0, 0, w, h}, ViewColours::Red, Alpha);
        const float u = worm.adrenalineUse;
        if (u > 0)
        {
            // Rises from 0 to 1 at the middle of the pulse and falls back. The fourth power keeps
            // the flash short: at u 0.25, q is 0.5 and the last colour component about 0.019,
            // against 0.3 at the peak.
            const float q = u <= 0.5f ? 2 * u : 2 * (1 - u);
            drawer.DrawSpriteRotated(p, p, sprites.strip, 1, 0, Graphics::Colour{0, 0, 0, 0.3f * q * q * q * q}, Alpha);
        }
    }
    const int32_t icon = worm.tailCut ? sprites.wormEmpty : sprites.worm;
    drawer.DrawSprite(m + 2, m + 2, icon, ViewColours::Shadow, Alpha);
    drawer.DrawSprite(m, m, icon, ViewColours::White, Alpha);

    const bool shrinking = worm.targetSize < worm.size;
    // Shrinking takes precedence over the gold of a head with exactly 60 segments.
    const Graphics::Colour& lengthColour =
        shrinking ? ViewColours::DarkRed : worm.headSegments == 60 ? ViewColours::Gold : ViewColours::White;
    const float lx = m + context.Metric(14), ly = m + context.Metric(6);
    const float sx = m + context.Metric(15), sy = m + context.Metric(12);
    const float lh = context.LineHeight(fonts.small);
    std::string length = LengthText(worm.size);
    context.DrawShadowedText(lx - context.TextWidth(fonts.small, length) / 2, ly - lh / 2, fonts.small, length,
                             lengthColour);
    // The left edge is set off by the width of a fixed sample, so it does not depend on how long
    // the shown word is.
    if (shrinking)
        context.DrawShadowedText(lx - context.TextWidth(fonts.small, "XXII"), sy - lh / 2, fonts.small,
                                 context.Text("Shrinking"), ViewColours::DarkRed);
    // The number is the body's segment count, while its colour follows the head's count.
    std::string segments = IntToString(worm.bodySegments);
    context.DrawShadowedText(sx - context.TextWidth(fonts.small, segments) / 2, sy - lh / 2, fonts.small, segments,
                             worm.headSegments == 60 ? ViewColours::Gold : ViewColours::White);

    float y = m + context.SpriteHeight(sprites.worm);
    if (state.eggLayingEnabled)
        y = DrawEggIndicator(worm, m, y);
    DrawStomachBars(worm, p, y);
    return y;
}

// Until the egg is ready the red egg fills from below; once ready, or while an egg drops, it is
// drawn whole and scaled by the pulse. Returns the y below the egg for the stomach bars.
float HudView::DrawEggIndicator(const HudWorm& worm, float x, float y) const
{
    Graphics::SpriteDrawer& drawer = context.drawer;
    const float cx = x + 0.29f * context.SpriteWidth(sprites.worm);
    const float cy = y + 0.29f * context.SpriteHeight(sprites.worm);
    const float s = 1 + 0.1f * worm.eggPulse;
    const float r = worm.eggReadiness;
    const float d = worm.eggDrop;
    const float ew = context.SpriteWidth(sprites.egg), eh = context.SpriteHeight(sprites.egg);
    if (r < 1 && d == 0)
    {
        // The lower edge stays fixed while the top moves up, and the source is cut by the same
        // amount. With a height of 100 and a readiness of 0.25, the picture's rows 75 to 100 are
        // drawn.
        const float bottom = cy + eh - 0.462f * eh;
        drawer.DrawSpriteRegion(sprites.egg, {cx - 0.478f * ew, bottom - r * eh, cx + ew - 0.478f * ew, bottom},
                                {0, eh - r * eh, ew, eh}, ViewColours::Red, Alpha);
    }
    else
        drawer.DrawSpriteRotated(cx, cy, sprites.egg, 0.995f * s, 0, ViewColours::Red, Alpha);
    drawer.DrawSpriteRotated(cx + 1.5f, cy + 1.5f, sprites.eggFrame, s, 0, ViewColours::Shadow, Alpha);
    const float f = worm.eggWobble;
    // Goes from 0 up to 1 and back, so the egg tilts over and returns within one run of f. The
    // angle is about -0.31 radians at f 0 and 1, and about 0.19 at f 0.5.
    const float g = f <= 0.5f ? 2 * f : 2 * (1 - f);
    const float t = g - 0.5f;
    const float angle = 0.2513274f * (2 * t - t * t);
    // The fourth power makes the fall start slowly: at d 0.5 the egg is a sixteenth of the screen
    // height down, at 1 a whole height. The frame stays where it is.
    const float dy = d > 0 ? d * d * d * d * context.Height() : 0;
    context.DrawShadowedSprite(cx, cy + dy, sprites.egg, ViewColours::White, ViewColours::Shadow, 2, 0.8f * r, angle);
    drawer.DrawSpriteRotated(cx, cy, sprites.eggFrame, s, 0, ViewColours::White, Alpha);
    return y + eh;
}

void HudView::DrawStomachBars(const HudWorm& worm, float x, float y)
{
    const float m = context.Metric(2);
    const float step = context.SpriteHeight(sprites.hbarMiddle) + std::floor(0.2f * m);
    size_t first = 0;
    // Skipping a leading item would lift the rest by one row at once. Adding that row to
    // slideOffset holds them in place, and they slide up as the offset falls. The addition happens
    // on each draw while such an item leads.
    while (first < worm.stomach.size() && !worm.stomach[first].live)
    {
        slideOffset += step;
        ++first;
    }
    float row = y + std::floor(m / 2) + slideOffset;
    for (size_t i = first; i < worm.stomach.size(); ++i)
    {
        const HudStomachItem& item = worm.stomach[i];
        // A gone item further down takes no row and adds no offset.
        if (!item.live)
            continue;
        const float v = item.progress;
        const float bw = std::floor((1 + 1.8f * item.size) * m);
        // The bar slides in from the left over the first tenth of the progress and out over the
        // last. At v 0 the shift is bw + x, which puts its right end exactly at the screen edge;
        // at 0.05 or 0.95 it is half of that.
        float shift = 0;
        if (v < 0.1f)
            shift = (1 - 10 * v) * (bw + x);
        else if (v > 0.9f)
            shift = 10 * (v - 0.9f) * (bw + x);
        // Maps progress 0.1 to 0.9 onto 0 to 1 and squares it, so the bar fills slowly at first:
        // halfway it is a quarter full. Values above 1 are cut in DrawHorizontalBar.
        const float fill = (v - 0.1f) * 1.25f;
        DrawHorizontalBar(x - shift, row, bw, fill * fill, ViewColours::Red);
        row += step;
    }
}

// The middle piece is stretched between two end pieces of fixed size. The right one is placed by
// the left one's width, so both must be equally wide, and the bar should be at least two of them
// long.
void HudView::DrawHorizontalBar(float x, float y, float width, float value, const Graphics::Colour& colour) const
{
    Graphics::SpriteDrawer& drawer = context.drawer;
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float lw = context.SpriteWidth(sprites.hbarLeft);
    const float h = context.SpriteHeight(sprites.hbarLeft);
    const int32_t pixel = context.sprites.whitePixel;
    drawer.DrawSpriteRotated(x + 1, y + 1, sprites.hbarLeft, 1, 0, ViewColours::Shadow, Alpha);
    drawer.DrawSpriteInRect(sprites.hbarMiddle, {x + lw + 1, y + 1, x + width - lw + 1, y + 1 + h}, ViewColours::Shadow,
                            Alpha);
    drawer.DrawSpriteRotated(x + width - lw + 1, y + 1, sprites.hbarRight, 1, 0, ViewColours::Shadow, Alpha);
    // A one-pixel dark edge closes the fill; a full bar has no room for it inside the frame.
    if (v != 1)
        drawer.DrawSpriteInRect(pixel, {x + width * v, y, x + width * v + 1, y + h}, ViewColours::Shadow, Alpha);
    drawer.DrawSpriteRotated(x, y, sprites.hbarLeft, 1, 0, ViewColours::White, Alpha);
    drawer.DrawSpriteInRect(sprites.hbarMiddle, {x + lw, y, x + width - lw, y + h}, ViewColours::White, Alpha);
    drawer.DrawSpriteRotated(x + width - lw, y, sprites.hbarRight, 1, 0, ViewColours::White, Alpha);
    drawer.DrawSpriteInRect(pixel, {x, y, x + width * v, y + h}, colour, Alpha);
}

// The bar takes about 70% of the width, centred: at 1280, k is 384, so it starts at 192 and is 896
// long. It does not depend on a creature being present, but gives way to a running dialogue.
void HudView::DrawBossBar(const HudState& state) const
{
    if (state.dialogueActive || !state.boss.present)
        return;
    const float w = context.Width();
    const float k = std::trunc(std::trunc(w) * 0.3f);
    const float x = std::trunc(k / 2);
    const float y = context.Height() - context.SpriteHeight(sprites.hbarLeft) - context.LineHeight(context.fonts.small);
    DrawHorizontalBar(x, y, w - k, state.boss.value, state.boss.reproducing ? ViewColours::Green : ViewColours::Red);
    if (state.boss.others > 0)
        context.DrawShadowedText(x, y - context.LineHeight(context.fonts.large), context.fonts.large,
                                 "+" + IntToString(state.boss.others), ViewColours::White);
}

void HudView::DrawBlock(float x, float y, const Graphics::Colour& colour) const
{
    const int32_t block = context.sprites.block;
    context.drawer.DrawSprite(x + 2, y + 2, block, ViewColours::Shadow, Alpha);
    context.drawer.DrawSprite(x, y, block, colour, Alpha);
}

// The casts drop the fraction: 12.9 of 20 reads 12/20.
std::string HudView::SpeedText(const HudWorm& worm)
{
    return IntToString(int32_t(worm.speed)) + "/" + IntToString(int32_t(worm.baseSpeed));
}

std::string HudView::AccelerationText(float acceleration)
{
    // Rounded to hundredths: 1.05 is 1.05, not the 1.04 its binary digits would cut to.
    return FloatToString(acceleration, 2);
}

std::string HudView::MassText(const HudWorm& worm)
{
    return FloatToString(worm.mass[0], 2) + "/" + FloatToString(worm.mass[1], 2);
}

float HudView::DrawWormStatistics(const HudWorm& worm, float y0) const
{
    const float m = context.Metric(2);
    const int32_t block = context.sprites.block;
    const float advance = std::floor(1.2f * context.SpriteWidth(block));
    float x = m;
    // One block for each started 12 of speed: 30 gives three. x carries on, so the red blocks and
    // then the arrow follow directly behind; the red ones stand for 8 each.
    for (float rest = worm.speed; rest > 0; rest -= 12, x += advance)
        DrawBlock(x, y0, ViewColours::White);
    // Half the height difference, which centres the arrow on the row of blocks.
    const float o = 0.5f * (context.SpriteHeight(sprites.arrow) - context.SpriteHeight(block));
    // Acceleration counts as active only below the base speed, so a worm already at it shows a
    // white arrow and no red blocks.
    const bool accelerating = worm.acceleration > 0 && worm.baseSpeed > worm.speed;
    if (accelerating)
        for (float rest = worm.acceleration; rest > 0; rest -= 8, x += advance)
            DrawBlock(x, y0, ViewColours::Red);
    context.drawer.DrawSprite(x + 2, y0 - o + 2, sprites.arrow, ViewColours::Shadow, Alpha);
    context.drawer.DrawSprite(x, y0 - o, sprites.arrow, accelerating ? ViewColours::Red : ViewColours::White, Alpha);

    const float step = 0.8f * context.LineHeight(context.fonts.small);
    float y = y0 + context.SpriteHeight(block) + 0.6f * m;
    DrawStatLine("SPEED: ", SpeedText(worm), y);
    // From here y moves on within the argument, before the line is drawn, so y stays at the last
    // line written and the return adds one more step.
    DrawStatLine("ACCELERATION: ", AccelerationText(worm.acceleration), y += step);
    DrawStatLine("MASS: ", MassText(worm), y += step);
    DrawStatLine("GROW MODIFIER: ", FloatToString(worm.growMultiplier, 2), y += step);
    if (!worm.playerDriven)
    {
        DrawStatLine("MODE: ", worm.sharpTurn ? "SHARP" : "SMOOTH", y += step);
        const char* const Turns[] = {" NOPE", " LEFT", " RIGHT"};
        // The range test guards the array; a value outside it leaves out the line and its step.
        if (worm.aiTurn >= 0 && worm.aiTurn <= 2)
            DrawStatLine("AI: ", Turns[worm.aiTurn], y += step);
    }
    return y + step;
}

// The value starts where its label ends, so values of different lines do not form a column.
void HudView::DrawStatLine(const std::string& label, const std::string& value, float y) const
{
    const float m = context.Metric(2);
    const int32_t font = context.fonts.small;
    context.DrawShadowedText(m, y, font, label, ViewColours::White);
    context.DrawShadowedText(m + context.TextWidth(font, label), y, font, value, ViewColours::Red);
}
} // namespace Vermora::Render
