/*
 * Animates the control hints: a panel at the top of the screen with a circle for each input
 * device, and a small badge at the right edge while the device is locked. Show picks a kind, which
 * sets the lit parts and starts the timers. Update lets the timers change targets and then moves
 * the drawn values towards them, so Draw only reads state. Highlights, sways and triggers each
 * have a target and a current value, which is why changes glide instead of jumping.
 */
#include "render/screens/TutorialView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "input/InputDeviceIndicator.h"
#include "render/ViewContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::Colour Green{0.467f, 0.737f, 0.259f, 1};
constexpr Graphics::Colour HintRed{0.682f, 0.082f, 0.165f, 1};
constexpr float DarkGrey = 0.314f;
constexpr float LightGrey = 0.843f;

float Ease(float x)
{
    // Keeps the sign and slows down towards both ends: 0.5 gives 0.75, -0.5 gives -0.75, and -1, 0
    // and 1 stay as they are.
    return x * (2 - std::abs(x));
}

float Toward(float value, float target, float step)
{
    // Clamped at the target, so a large step lands on it and does not swing past.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

float Swap(float target, float amount)
{
    // A target of 0 counts as the negative side, so the first swap after Show goes to +amount and
    // later ones alternate.
    return target > 0 ? -amount : amount;
}

Graphics::Colour Grey(float level, float alpha)
{
    return {level, level, level, alpha};
}
} // namespace

void TutorialView::Countdown::Start(float time, bool repeat)
{
    remaining = time;
    period = time;
    running = true;
    repeating = repeat;
}

bool TutorialView::Countdown::Advance(float dt)
{
    // Fires at most once per call, however long dt is; a repeating countdown then begins a full
    // period again.
    remaining -= dt;
    if (!running || remaining > 0)
        return false;
    if (repeating)
        remaining = period;
    else
    {
        running = false;
        remaining = 0;
    }
    return true;
}

TutorialView::TutorialView(const ViewContext& context, InputDeviceIndicator& indicator, const TutorialSprites& sprites)
    : context(context), indicator(indicator), sprites(sprites)
{
}

void TutorialView::Show(int32_t newKind)
{
    // The fade, the levels and the sways are not reset, so a hint shown while another is fading
    // out carries on from the present picture.
    kind = newKind;
    shown = visible = true;
    deviceSelection = altCaption = false;
    // The indices shared by wanted and levels: 0 to 3 are the up, down, left and right keys, 4 the
    // ALT key, 6 and 7 the left and right mouse buttons, 8 the stick, 9 and 10 the left and right
    // triggers, 11 and 12 the lower and right pad buttons.
    wanted.fill(false);
    toggle = {};
    blink = {};
    blinkStep = 0;
    mouseTarget = stickTarget = leftTarget = rightTarget = 0;
    auto light = [this](std::initializer_list<int32_t> indices) {
        for (int32_t index : indices)
            wanted[size_t(index)] = true;
    };
    switch (kind)
    {
    case 2:
        // The left key starts lit and the right one dark, so that flipping both in OnToggle makes
        // them alternate. The mouse button and the stick stay lit.
        light({2, 6, 8});
        toggle.Start(1.0f, true);
        mouseSpeed = sharedSpeed = 1;
        break;
    case 3:
        light({0, 2, 6, 8, 12});
        toggle.Start(0.6f, true);
        // From 1 to -1 is a way of 2, which at speed 4 takes 0.5 s and so ends within the 0.6 s
        // period.
        mouseSpeed = sharedSpeed = 4;
        break;
    case 4:
        light({1, 7, 11});
        toggle.Start(1.0f, true);
        break;
    case 5:
        light({0, 6, 8, 12});
        toggle.Start(1.0f, true);
        mouseSpeed = sharedSpeed = 3;
        break;
    case 6:
        light({1, 2, 7, 8, 11});
        toggle.Start(0.15f, true);
        mouseSpeed = 7;
        sharedSpeed = 6;
        break;
    case 7:
        light({0});
        toggle.Start(1.4f, true);
        sharedSpeed = 2;
        // Starting at -1 makes the first toggle press the trigger down just as its highlight comes
        // on.
        leftTarget = -1;
        altCaption = true;
        // The short first period starts the double click almost at once; OnBlink sets the real
        // lengths afterwards.
        blink.Start(0.01f, true);
        break;
    case 8:
        light({0, 6, 12});
        toggle.Start(0.8f, true);
        mouseSpeed = sharedSpeed = 3;
        break;
    // An unknown kind still shows the panel, with nothing lit and no timer running.
    default:
        break;
    }
}

void TutorialView::Flip(std::initializer_list<int32_t> indices)
{
    for (int32_t index : indices)
        wanted[size_t(index)] = !wanted[size_t(index)];
}

void TutorialView::OnToggle()
{
    switch (kind)
    {
    case 2:
    case 3:
    case 5:
        Flip({2, 3});
        mouseTarget = Swap(mouseTarget, 1);
        stickTarget = Swap(stickTarget, 1);
        break;
    case 4:
        Flip({1, 7, 11});
        // These three start lit together, so flipping them makes them blink in step.
        break;
    case 6:
        Flip({2, 3});
        mouseTarget = Swap(mouseTarget, 0.3f);
        stickTarget = Swap(stickTarget, 0.5f);
        break;
    case 7:
        Flip({4, 9});
        leftTarget = Swap(leftTarget, 1);
        break;
    case 8:
        Flip({0, 12, 6});
        break;
    default:
        break;
    }
}

void TutorialView::OnBlink()
{
    // Light, out, light, a long out: a double click.
    wanted[6] = blinkStep % 2 == 0;
    // Replaces the period that has just been restarted. Three steps of 0.15 s and one of 0.6 s
    // make a round of 1.05 s.
    blink.Start(blinkStep == 3 ? 0.6f : 0.15f, true);
    blinkStep = (blinkStep + 1) % 4;
}

void TutorialView::Update(float dt)
{
    if (!shown && fade <= 0)
        return;
    // Fading either way takes half a second, at 2 per second.
    if (shown)
        fade = std::min(fade + 2 * dt, 1.0f);
    else
    {
        fade = std::max(fade - 2 * dt, 0.0f);
        if (fade <= 0)
        {
            // Until this point a hint that is no longer shown stays visible, so Draw can still
            // paint it fading out.
            visible = false;
            return;
        }
    }
    // The timers come before the movements below, so a changed target takes effect in the same
    // frame.
    if (toggle.Advance(dt))
        OnToggle();
    if (blink.running && blink.Advance(dt))
        OnBlink();
    // At 12 per second a full change takes about 0.083 s, short enough to finish within a blink
    // step of 0.15 s.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = Toward(levels[i], wanted[i] ? 1.0f : 0.0f, 12 * dt);
    mouseSway = Toward(mouseSway, mouseTarget, mouseSpeed * dt);
    stickSway = Toward(stickSway, stickTarget, sharedSpeed * dt);
    leftTrigger = Toward(leftTrigger, leftTarget, sharedSpeed * dt);
    rightTrigger = Toward(rightTrigger, rightTarget, sharedSpeed * dt);
    // While a device is being chosen, the last one used becomes the current one, which DrawPanel
    // marks in green.
    if (deviceSelection && indicator.GetLastUsed() != InputDeviceIndicator::None)
        indicator.SetDevice(indicator.GetLastUsed());
}

void TutorialView::Draw() const
{
    // The badge depends on the lock alone and is drawn with or without a hint.
    if (indicator.IsLocked())
        DrawDeviceBadge();
    if (visible)
        DrawPanel();
}

void TutorialView::DrawCircle(float x, float y, float scale, float alpha, bool green) const
{
    // The shadow is the same circle, 3 to the right and 3 down, and must be drawn first to lie
    // underneath.
    context.drawer.DrawSpriteRotated(x + 3, y + 3, sprites.circle, scale, 0, {0, 0, 0, 0.27f * alpha},
                                     Graphics::BlendMode::Alpha);
    context.drawer.DrawSpriteRotated(x, y, sprites.circle, scale, 0,
                                     WithAlpha(green ? Green : ViewColours::White, 0.7f * alpha),
                                     Graphics::BlendMode::Alpha);
}

void TutorialView::DrawPanel() const
{
    const float w = context.SpriteWidth(sprites.circle);
    // A circle that measures nothing gives no badge.
    if (w <= 0)
        return;
    const float width = context.Width();
    // The scale s makes the circle 14% of the screen's width, and d is that drawn diameter. With a
    // width of 1000 and a sprite of 200, d is 140 and s is 0.7. Everything inside a badge is
    // placed in fractions of d.
    float s = 0.14f * width / w;
    float d = 0.14f * width;
    const float y = 0.55f * d;
    const int32_t current = indicator.GetCurrent();
    struct Badge
    {
        int32_t device;
        float x;
    };
    std::vector<Badge> badges;
    // With no known device, or while one is being chosen, all three are offered, 1.1 d apart,
    // which leaves a tenth of a diameter between circles.
    if (deviceSelection || current == InputDeviceIndicator::None)
        badges = {{InputDeviceIndicator::Gamepad, width / 2 - 0.55f * d},
                  {InputDeviceIndicator::Keyboard, width / 2 + 0.55f * d},
                  {InputDeviceIndicator::Mouse, width / 2 + 1.65f * d}};
    else
    {
        badges = {{current, width / 2}};
        s *= 1.2f;
        d *= 1.2f;
    }
    for (const Badge& badge : badges)
    {
        DrawCircle(badge.x, y, s, fade, deviceSelection && badge.device == current);
        if (badge.device == InputDeviceIndicator::Keyboard)
        {
            if (altCaption)
                DrawAlt(badge.x, y, s, fade);
            else
                DrawKeyboard(badge.x, y, s, d, fade, true);
        }
        else if (badge.device == InputDeviceIndicator::Mouse)
            DrawMouse(badge.x, y, s, d, fade, true);
        else if (badge.device == InputDeviceIndicator::Gamepad)
            DrawGamepad(badge.x, y, s, d, fade, true);
    }
}

void TutorialView::DrawKeyboard(float x, float y, float s, float d, float f, bool lit) const
{
    const float pi = std::numbers::pi_v<float>;
    struct Key
    {
        float x, y, angle;
    };
    // The order up, down, left, right must match indices 0 to 3 of levels, since the loop uses one
    // index for both.
    const Key keys[] = {{x, y - 0.19f * d, 0}, {x, y + 0.07f * d, pi}, {x - 0.26f * d, y + 0.07f * d, -pi / 2},
                        {x + 0.26f * d, y + 0.07f * d, pi / 2}};
    Graphics::SpriteDrawer& drawer = context.drawer;
    for (int32_t i = 0; i < 4; ++i)
    {
        const Key& key = keys[i];
        const float arrowY = key.y - 0.02f * d;
        drawer.DrawSpriteRotated(key.x, key.y, sprites.key, s / 2, 0, WithAlpha(ViewColours::White, f),
                                 Graphics::BlendMode::Alpha);
        drawer.DrawSpriteRotated(key.x, arrowY, sprites.keyArrow, s / 2, key.angle, WithAlpha(ViewColours::Black, f),
                                 Graphics::BlendMode::Alpha);
        if (!lit)
            continue;
        // The highlight is painted over the plain key with its level as strength, so the key
        // blends from white to red and its arrow from black to white.
        const float level = levels[size_t(i)] * f;
        drawer.DrawSpriteRotated(key.x, key.y, sprites.key, s / 2, 0, WithAlpha(HintRed, level),
                                 Graphics::BlendMode::Alpha);
        drawer.DrawSpriteRotated(key.x, arrowY, sprites.keyArrow, s / 2, key.angle, WithAlpha(ViewColours::White, level),
                                 Graphics::BlendMode::Alpha);
    }
}

void TutorialView::DrawAlt(float x, float y, float s, float f) const
{
    Graphics::SpriteDrawer& drawer = context.drawer;
    const int32_t font = context.fonts.text;
    // The caption is never drawn below its natural size, even where the key itself shrinks; the
    // offsets below use the same scale to keep it centred.
    const float scale = std::max(s, 1.0f);
    const float tx = x - context.TextWidth(font, "ALT") * scale / 2;
    const float ty = y - context.LineHeight(font) * scale / 2;
    drawer.DrawSpriteRotated(x, y, sprites.longKey, s, 0, WithAlpha(ViewColours::White, f), Graphics::BlendMode::Alpha);
    drawer.DrawTextScaled(tx, ty, font, "ALT", scale, WithAlpha(ViewColours::Black, f));
    const float level = f * levels[4];
    drawer.DrawSpriteRotated(x, y, sprites.longKey, s, 0, WithAlpha(HintRed, level), Graphics::BlendMode::Alpha);
    drawer.DrawTextScaled(tx, ty, font, "ALT", scale, WithAlpha(ViewColours::White, level));
}

void TutorialView::DrawMouse(float x, float y, float s, float d, float f, bool lit) const
{
    Graphics::SpriteDrawer& drawer = context.drawer;
    // At full sway the mouse moves 0.15 d to the side: with d = 168 and a sway of 0.5, Ease gives
    // 0.75 and the shift is 18.9.
    const float mx = x + (lit ? 0.15f * d * Ease(mouseSway) : 0);
    drawer.DrawSpriteRotated(mx, y, sprites.mouse, s, 0, WithAlpha(ViewColours::White, f), Graphics::BlendMode::Alpha);
    if (!lit)
        return;
    drawer.DrawSpriteRotated(mx, y, sprites.mouseLeft, s, 0, WithAlpha(HintRed, levels[6] * f),
                             Graphics::BlendMode::Alpha);
    drawer.DrawSpriteRotated(mx, y, sprites.mouseRight, s, 0, WithAlpha(HintRed, levels[7] * f),
                             Graphics::BlendMode::Alpha);
}

void TutorialView::DrawGamepad(float x, float y, float s, float d, float f, bool lit) const
{
    Graphics::SpriteDrawer& drawer = context.drawer;
    const float k = 0.95f * s;
    // The strength is cut down to whole steps of 1/255: 0.5 becomes 127/255. Unlit drawing uses
    // full strength.
    const float q = lit ? std::floor(255 * f) / 255 : 1;
    auto draw = [&](float px, float py, int32_t sprite, const Graphics::Colour& colour) {
        drawer.DrawSpriteRotated(px, py, sprite, k, 0, colour, Graphics::BlendMode::Alpha);
    };
    auto red = [&](float px, float py, int32_t sprite, int32_t index) {
        if (lit)
            draw(px, py, sprite, WithAlpha(HintRed, levels[size_t(index)] * f));
    };
    // A positive value lowers the trigger by up to 0.02 d, as if pressed, and a negative one
    // raises it.
    const float lt = lit ? 0.02f * d * Ease(leftTrigger) : 0;
    const float rt = lit ? 0.02f * d * Ease(rightTrigger) : 0;
    // The triggers come before the body, so the body covers them where they overlap, while the
    // stick and buttons come after it to lie on top.
    draw(x - 0.22f * d, y - 0.23f * d + lt, sprites.gamepadLt, Grey(DarkGrey, q));
    red(x - 0.22f * d, y - 0.23f * d + lt, sprites.gamepadLt, 9);
    draw(x + 0.22f * d, y - 0.23f * d + rt, sprites.gamepadRt, Grey(DarkGrey, q));
    red(x + 0.22f * d, y - 0.23f * d + rt, sprites.gamepadRt, 10);
    draw(x, y, sprites.gamepad, WithAlpha(ViewColours::White, lit ? f : 1));
    const float sx = x - 0.214f * d + (lit ? 0.03f * d * Ease(stickSway) : 0);
    draw(sx, y - 0.134f * d, sprites.gamepadStick, Grey(DarkGrey, q));
    red(sx, y - 0.134f * d, sprites.gamepadStick, 8);
    // The centre of the four buttons, each r away from it. Only the lower and the right one have a
    // highlight.
    const float bx = x + 0.216f * d, by = y - 0.134f * d, r = 0.06f * d;
    draw(bx, by + r, sprites.gamepadButton, Grey(LightGrey, q));
    red(bx, by + r, sprites.gamepadButton, 11);
    draw(bx + r, by, sprites.gamepadButton, Grey(LightGrey, q));
    red(bx + r, by, sprites.gamepadButton, 12);
    draw(bx, by - r, sprites.gamepadButton, Grey(LightGrey, q));
    draw(bx - r, by, sprites.gamepadButton, Grey(LightGrey, q));
    draw(x + 0.084f * d, y - 0.0094f * d, sprites.gamepadStick, Grey(DarkGrey, q));
}

void TutorialView::DrawDeviceBadge() const
{
    const float w = context.SpriteWidth(sprites.circle);
    if (w <= 0)
        return;
    // The badge is 10% of the width: at 1000, d is 100 and the centre lies at 945, leaving 5 to
    // the right edge.
    const float width = context.Width();
    const float s = 0.1f * width / w;
    const float d = 0.1f * width;
    const float x = width - 0.55f * d, y = context.Height() / 2;
    context.drawer.DrawSpriteRotated(x + 3, y + 3, sprites.circle, s, 0, {0, 0, 0, 0.27f}, Graphics::BlendMode::Alpha);
    context.drawer.DrawSpriteRotated(x, y, sprites.circle, s, 0, WithAlpha(Green, 0.7f), Graphics::BlendMode::Alpha);
    switch (indicator.GetCurrent())
    {
    case InputDeviceIndicator::Keyboard:
        // Strength 1 and lit false give the plain device, untouched by the hint's fade, highlights
        // and sways.
        DrawKeyboard(x, y, s, d, 1, false);
        break;
    case InputDeviceIndicator::Gamepad:
        DrawGamepad(x, y, s, d, 1, false);
        break;
    case InputDeviceIndicator::Mouse:
        DrawMouse(x, y, s, d, 1, false);
        break;
    default:
        break;
    }
}
} // namespace Vermora::Render
