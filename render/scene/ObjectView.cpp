/*
 * Turns an object's world state into sprite draw calls and holds the colour and texture-offset
 * helpers that go with them. The getters read the object afresh at each call, so no position is
 * cached here. The sprite and shadow methods work out place, scale and alpha, then pass through
 * DrawRotated, where world coordinates become screen ones. Batcher parameters travel apart from
 * the draw calls, so they must be set before the sprites they are meant for.
 */
#include "render/scene/ObjectView.h"

#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
// On the ground this is 160 / 255, about 0.63. The shadow is gone from z = 160 upwards, where the
// clamp keeps the alpha from turning negative.
float ShadowAlpha(float z) { return std::clamp((160.0f - z) / 255.0f, 0.0f, 1.0f); }
} // namespace

float ObjectView::X() const { return ToFloat(object.GetX()); }
float ObjectView::Y() const { return ToFloat(object.GetY()); }
float ObjectView::Z() const { return ToFloat(object.GetElevation()); }
float ObjectView::Size() const { return ToFloat(object.GetSize()); }
float ObjectView::Direction() const { return ToFloat(object.GetDirection()); }

float ObjectView::ShadowOffset() const
{
    return ToFloat(object.GetBoundsBaseSize()) * Size() * 0.09f + Z() * 0.5f;
}

void ObjectView::DrawRotated(float x, float y, int32_t sprite, float scale, float angle,
                             const Graphics::Colour& colour, Graphics::BlendMode mode) const
{
    // Only the position is converted here, so callers must already have multiplied the zoom into
    // scale. Without a drawer the call does nothing.
    if (context.drawer)
        context.drawer->DrawSpriteRotated(context.ScreenX(x), context.ScreenY(y), sprite, scale, angle, colour, mode);
}

void ObjectView::DrawAtObject(int32_t sprite, const Graphics::Colour& colour) const
{
    DrawRotated(X(), Y(), sprite, Size() * context.zoom * (1.0f + Z() / 70.0f), Direction(), colour,
                Graphics::BlendMode::Alpha);
}

void ObjectView::DrawShadow(int32_t sprite) const
{
    const float h = ShadowOffset();
    // Dividing by 140 makes the shadow grow half as fast as the sprite: at z = 70 it is 1.5 times
    // its ground size, the sprite twice.
    DrawRotated(X() - h, Y() + h, sprite, Size() * context.zoom * (1.0f + Z() / 140.0f), Direction(),
                {0, 0, 0, ShadowAlpha(Z())}, Graphics::BlendMode::Alpha);
}

void ObjectView::DrawSolidShadow(int32_t sprite) const
{
    const float h = ShadowOffset();
    DrawRotated(X() - h, Y() + h, sprite, Size() * context.zoom * (1.0f + Z() / 140.0f), Direction(),
                {0, 0, 0, 1}, Graphics::BlendMode::AlphaAccumulate);
}

void ObjectView::DrawShadowPair(float mix, int32_t spriteA, int32_t spriteB, float k) const
{
    const float h = ShadowOffset();
    const float weight = std::clamp(mix, 0.0f, 1.0f);
    const float alpha = ShadowAlpha(Z());
    const float scale = Size() * context.zoom * (1.0f + Z() / 140.0f) * k;
    // The two alphas add up to that of a single soft shadow: alpha 0.6 with mix 0.25 gives 0.45
    // and 0.15.
    DrawRotated(X() - h, Y() + h, spriteA, scale, Direction(), {0, 0, 0, alpha * (1.0f - weight)},
                Graphics::BlendMode::Alpha);
    DrawRotated(X() - h, Y() + h, spriteB, scale, Direction(), {0, 0, 0, alpha * weight},
                Graphics::BlendMode::Alpha);
}

void ObjectView::SetMaturityTint(float t, float f) const
{
    // With t = 0.5 and f = 2, a normalised size of 0.75 gives 0.5. RestoreParameters leaves this
    // parameter as it is.
    if (context.batcher)
        context.batcher->parameterA = std::clamp((ToFloat(object.GetNormalisedSize()) - t) * f, 0.0f, 1.0f);
}

void ObjectView::SetParameters(float b, float c) const
{
    if (!context.batcher)
        return;
    context.batcher->parameterB = b;
    context.batcher->parameterC = c;
}

void ObjectView::RestoreParameters() const { SetParameters(1.0f, 0.0f); }

Graphics::Colour BloodColour(int32_t index, bool redBlood)
{
    auto bytes = [](int r, int g, int b, int a) {
        return Graphics::Colour{float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
    };
    switch (index)
    {
    case 1: return bytes(250, 9, 0, 255);
    case 2: return bytes(255, 0, 51, 255);
    case 3: return bytes(255, 204, 0, 255);
    case 4: return bytes(123, 0, 181, 255);
    case 5: return bytes(18, 148, 9, 255);
    case 6: return bytes(65, 130, 108, 80);
    case 7: return bytes(255, 45, 48, 255);
    case 8: return bytes(0, 170, 212, 255);
    case 9: return bytes(30, 30, 30, 255);
    case 10: return bytes(255, 255, 255, 255);
    // Without red blood the fallback is the same purple as index 4.
    default: return redBlood ? bytes(180, 10, 10, 255) : bytes(123, 0, 181, 255);
    }
}

float PositiveModulo(float value, float divisor)
{
    // A zero divisor would make fmod return NaN, which would spread into the offsets.
    if (divisor <= 0)
        return 0;
    const float rest = std::fmod(value, divisor);
    // fmod keeps the sign of value: -30 by 100 gives -30, which becomes 70 here.
    return rest < 0 ? rest + divisor : rest;
}

std::pair<float, float> BlinkOffset(SceneViewContext& context, float a)
{
    const float w = context.TextureWidth(Preloaded.blink_soft);
    return {PositiveModulo(context.viewLeft * 1.2f * context.zoom, w) - a,
            PositiveModulo(context.viewTop * 1.5f * context.zoom, w) - a};
}

std::pair<float, float> ReflectionOffset(SceneViewContext& context, float a)
{
    const float w = context.TextureWidth(Preloaded.reflection);
    // The wrap length grows with the zoom here, unlike in BlinkOffset: viewLeft 1000, zoom 2 and w
    // 256 give 800 modulo 512, so 288 before a is taken off.
    return {PositiveModulo(context.viewLeft * 0.4f * context.zoom, context.zoom * w) - a,
            PositiveModulo(context.viewTop * 0.4f * context.zoom, context.zoom * w) - a};
}
} // namespace Vermora::Render
