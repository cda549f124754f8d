/*
 * Draws puddles, stains, drops, dust and berry roots, turning the object's state into a sprite, a
 * scale and a colour on every call. Variant numbers are clamped before they index a sprite table,
 * so a value out of range shows the nearest sprite. Puddle and drop colours go through BloodColour
 * with the context's redBlood setting.
 */
#include "render/scene/views/DecalViews.h"

#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "game/IObjectService.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/props/Drop.h"
#include "game/objects/props/Dust.h"
#include "game/objects/props/Puddle.h"
#include "game/objects/props/Stain.h"
#include "render/WorldFloat.h"

#include <algorithm>

namespace Vermora::Render
{
namespace
{
int32_t SplashColour(Game::Object& object)
{
    // An object without an owner gets colour number 0.
    return object.GetOwner() ? object.GetOwner()->GetSplashColor(object) : 0;
}
} // namespace

PuddleView::PuddleView(Game::Puddle& puddle, SceneViewContext& context) : ObjectView(puddle, context), puddle(puddle) {}

void PuddleView::Draw(int32_t)
{
    const int32_t variant = std::clamp(puddle.GetVariant(), 0, 7);
    const int32_t sprite = puddle.IsSplash() ? Preloaded.SplatSprites[variant] : Preloaded.PuddleSprites[variant];
    Graphics::Colour colour = BloodColour(puddle.GetColour(), context.redBlood);
    const float brightness = ToFloat(puddle.GetWet());
    // Wetness darkens the colour channels while fade alone sets the alpha, so a puddle can dry and
    // vanish independently.
    colour = {colour.r * brightness, colour.g * brightness, colour.b * brightness, ToFloat(puddle.GetFade())};
    DrawRotated(X(), Y(), sprite, Size() * context.zoom, Direction(), colour, Graphics::BlendMode::AlphaAccumulate);
}

StainView::StainView(Game::Stain& stain, SceneViewContext& context) : ObjectView(stain, context), stain(stain) {}

void StainView::Draw(int32_t)
{
    const int32_t sprite = Preloaded.StainSprites[std::clamp(stain.GetVariation(), 0, 4)];
    const float width = context.SpriteWidth(sprite);
    // The width divides below, so a sprite without one is not drawn.
    if (width <= 0)
        return;
    // Fits the sprite to the stain's base size: base 50, width 200, size 2 and zoom 1 give scale
    // 0.5, which is 100 pixels.
    const float scale = Size() * context.zoom * (ToFloat(object.GetBoundsBaseSize()) / width);
    DrawRotated(X(), Y(), sprite, scale, Direction(), {1, 1, 1, ToFloat(stain.GetBrightness()) * 0.6f},
                stain.IsColoured() ? Graphics::BlendMode::Additive : Graphics::BlendMode::Darken);
}

DropView::DropView(Game::Drop& drop, SceneViewContext& context) : ObjectView(drop, context), drop(drop) {}

void DropView::Draw(int32_t layer)
{
    const int32_t sprite = Preloaded.drop;
    const float z = Z();
    // The drop looks larger the higher it is: 0.35 of its scale on the ground, the full scale at
    // height 130.
    const float scale = Size() * context.zoom * (0.35f + z * 0.005f);
    const float wetness = ToFloat(drop.GetWetness());
    if (layer == 18)
    {
        // The shadow fades out towards height 160, and with wetness once that drops below a third.
        const float alpha = std::clamp((160.0f - z) / 255.0f, 0.0f, 1.0f) * std::min(1.0f, 3.0f * wetness);
        DrawRotated(X() + 0.4f * z, Y() + 0.4f * z, sprite, scale, Direction(), {0, 0, 0, alpha},
                    Graphics::BlendMode::Alpha);
        return;
    }
    if (context.batcher)
        context.batcher->parameterA = wetness * 0.9f;
    DrawRotated(X(), Y(), sprite, scale, Direction(), BloodColour(SplashColour(drop), context.redBlood),
                Graphics::BlendMode::Alpha);
}

DustView::DustView(Game::Dust& dust, SceneViewContext& context, int32_t variant)
    : ObjectView(dust, context), dust(dust), variant(variant)
{
}

void DustView::Draw(int32_t)
{
    const int32_t sprite = Preloaded.DustSprites[std::clamp(variant, 0, 3)];
    DrawRotated(X(), Y(), sprite, Size() * context.zoom, Direction(), {1, 1, 1, ToFloat(dust.GetAlpha()) * 0.5f},
                Graphics::BlendMode::Additive);
}

BerryRootView::BerryRootView(Game::BerryRoot& root, SceneViewContext& context) : ObjectView(root, context), root(root) {}

void BerryRootView::Draw(int32_t)
{
    const float f = ToFloat(root.GetProgress());
    const float h = ShadowOffset();
    const float px = context.ScreenX(X() + 0.2f * Size()), py = context.ScreenY(Y() + 0.2f * Size());
    const float scale = Size() * context.zoom;
    const Graphics::Colour shadow{0, 0, 0, 0.627451f}, white{1, 1, 1, 1};
    if (!context.drawer)
        return;
    const int32_t bottom = Preloaded.bottom_leaves, top = Preloaded.top_leaves;
    // The lower leaves turn by up to 0.15 pi, or 27 degrees, as progress reaches 1; the upper ones
    // keep the root's direction.
    const float bottomAngle = Direction() - 0.15f * 3.14159265f * f;
    // Each shadow moves out with progress and lies exactly under its leaves at 0. The upper one
    // moves more than three times as far, and the order lets it fall on the lower leaves.
    context.drawer->DrawSpriteRotated(px - 0.25f * f * h, py + 0.25f * f * h, bottom, scale, bottomAngle, shadow,
                                      Graphics::BlendMode::Alpha);
    context.drawer->DrawSpriteRotated(px, py, bottom, scale, bottomAngle, white, Graphics::BlendMode::Alpha);
    context.drawer->DrawSpriteRotated(px - 0.8f * f * h, py + 0.8f * f * h, top, 0.77f * scale, Direction(), shadow,
                                      Graphics::BlendMode::Alpha);
    context.drawer->DrawSpriteRotated(px, py, top, 0.77f * scale, Direction(), white, Graphics::BlendMode::Alpha);
}
} // namespace Vermora::Render
