/*
 * Draws feeders, lamps, displays, trees, vents, floor fittings, ramp devices and vapour, each
 * built up from several sprites from back to front. Where a view distinguishes layers, 3 holds
 * mounts, bases and pots, 18 the cast shadows, and other values the body. Glass objects end with a
 * mask written into the scene's alpha, then glints and a reflection added according to that alpha,
 * so these steps must stay last and in this order. Lights, ramp devices and vapour have drawing
 * methods of their own; those of the last two take the position and a size factor from the caller.
 */
#include "render/scene/views/DeviceViews.h"

#include "DrawEngine/SpriteDrawer.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/DisplayStand.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/devices/FloorHumidifier.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/devices/Humidifier.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/devices/Light.h"
#include "game/objects/devices/LiveTree.h"
#include "game/objects/devices/RampLamp.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/props/Vapor.h"
#include "game/objects/devices/Ventiduct.h"
#include "game/objects/devices/Ventipane.h"
#include "render/FontSet.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vermora::Render
{
namespace
{
constexpr float Pi = 3.14159265f;
constexpr Graphics::Colour White{1, 1, 1, 1};
constexpr Graphics::Colour ShadowColour{0, 0, 0, 0.627451f};

Graphics::Colour Bytes(int r, int g, int b, int a = 255)
{
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

// Direction index 0..3: up right, down left, up left, down right.
constexpr float DeviceAngles[4] = {-Pi / 4, -5 * Pi / 4, 5 * Pi / 4, Pi / 4};

// An orientation outside 0..3 counts as 0, which keeps the sprite and angle tables from being read
// out of bounds.
int32_t DirectionIndex(int32_t orientation) { return orientation < 0 || orientation > 3 ? 0 : orientation; }

// The glints and the reflection of the glass finish over the screen rectangle.
void DrawGlassRegions(SceneViewContext& context, const Graphics::Rect& r, float a)
{
    // The source rectangle is the screen rectangle plus an offset, so panes with the same a show
    // pieces of one continuous pattern.
    const auto [bx, by] = BlinkOffset(context, a);
    context.drawer->DrawSpriteRegion(Preloaded.blink_sharp, r, {r.left + bx, r.top + by, r.right + bx, r.bottom + by},
                                     {1, 1, 1, 0}, Graphics::BlendMode::AddByDestAlpha);
    const auto [rx, ry] = ReflectionOffset(context, a);
    // Dividing by the zoom makes the reflection grow with the camera, unlike the glints: at zoom 2
    // a pane 200 pixels wide shows 100 units of the texture.
    const float z = context.zoom;
    context.drawer->DrawSpriteRegion(Preloaded.reflection, r,
                                     {(r.left + rx) / z, (r.top + ry) / z, (r.right + rx) / z, (r.bottom + ry) / z},
                                     {0.098f, 0.098f, 0.098f, 0}, Graphics::BlendMode::AddByDestAlpha);
}

// The glass finish of a view: its mask into the scene's alpha, then the glints and reflection over the
// rectangle of half-size f x the mask's size x m x s x Z about the object.
void DrawGlassFinish(const ObjectView& view, SceneViewContext& context, int32_t mask, float m, float f, float a,
                     float angle)
{
    if (!context.drawer)
        return;
    const float x = context.ScreenX(view.X()), y = context.ScreenY(view.Y());
    const float k = m * view.Size() * context.zoom;
    // The mask must be written before the regions are added, because their blend mode takes its
    // strength from the alpha already in the scene.
    context.drawer->DrawSpriteRotated(x, y, mask, k, angle, White, Graphics::BlendMode::AlphaOnly);
    // The rectangle is not turned with the mask. For a mask 200 wide, f = 0.47 and k = 0.85 its
    // half-width is about 80 pixels, slightly inside the mask's own 85.
    const float hw = f * context.SpriteWidth(mask) * k, hh = f * context.SpriteHeight(mask) * k;
    DrawGlassRegions(context, {x - hw, y - hh, x + hw, y + hh}, a);
}

// One leaf sprite: dx and dy are its offset from the tree's centre at tree size 1, k a factor on
// its scale, c its resting angle in radians, and branch the index of the branch value that sways
// it.
struct Leaf
{
    int32_t sprite; // index into TreeLeavesSprites
    float dx, dy, k;
    int32_t branch;
    float c;
};

// The leaves of the live tree types 3, 4 and 5, in drawing order.
constexpr Leaf LiveTree1Leaves[] = {{0, -217, -273, 1, 0, -0.6f}, {2, 19, -213, 1, 1, -0.5f},
                                    {0, 166, -102, 1, 2, -0.8f},  {2, 283, -26, 1, 3, -0.3f},
                                    {1, -234, 57, 1, 4, 0},       {2, 245, 129, 1, 5, 0},
                                    {3, 33, 278, 1, 6, 0}};
constexpr Leaf LiveTree2Leaves[] = {{0, 75, -332, 1, 0, 0.3f},     {0, -152, -165, 1, 1, 0},
                                    {1, -265, -130, 0.8f, 2, 0.3f}, {3, -68, -12, 0.7f, 3, 0},
                                    {1, -5, 175, 0.9f, 4, -0.5f},   {3, 114, 272, 0.9f, 5, 0},
                                    {2, 241, -33, 0.9f, 6, -0.2f}};
// The last two leaves share branch 6 and so sway together; every other leaf has a branch of its
// own.
constexpr Leaf LiveTree3Leaves[] = {{2, 255, -153, 0.9f, 0, -1.2f}, {1, 114, -146, 1, 1, 0.5f},
                                    {0, -62, -158, 0.9f, 2, 0.3f},  {1, -291, -72, 0.7f, 3, 0.3f},
                                    {3, -114, 206, 0.7f, 4, 0.3f},  {1, 149, 163, 0.75f, 5, -0.4f},
                                    {3, 224, 240, 0.8f, 6, -0.2f},  {2, 324, 14, 0.8f, 6, -0.5f}};
} // namespace

Graphics::Colour LightColour(int32_t index)
{
    switch (index)
    {
    case 0: return Bytes(255, 255, 155);
    case 1: return Bytes(155, 255, 255);
    case 2: return Bytes(117, 255, 53);
    case 3: return Bytes(255, 0, 72);
    case 4: return Bytes(7, 40, 255);
    case 5: return Bytes(161, 0, 255);
    case 6: return Bytes(183, 48, 27);
    case 7: return Bytes(47, 104, 48);
    default: return White;
    }
}

FeederView::FeederView(Game::Feeder& feeder, SceneViewContext& context) : ObjectView(feeder, context), feeder(feeder)
{
    // The sign is chosen once, when the view is made; a kind not listed gets the aphid sign.
    switch (feeder.GetKind())
    {
    case Game::GREENBUGFEEDER: sign = &PreloadedSprites::feeder_green_bug_sign; break;
    case Game::REDBUGFEEDER: sign = &PreloadedSprites::feeder_red_bug_sign; break;
    case Game::FLEAFEEDER: sign = &PreloadedSprites::feeder_flea_sign; break;
    default: sign = &PreloadedSprites::feeder_aphid_sign; break;
    }
}

void FeederView::Draw(int32_t layer)
{
    const float s = Size() * context.zoom;
    if (layer == 3)
    {
        DrawRotated(X(), Y(), Preloaded.mount, 1.17f * s, Direction(), White, Graphics::BlendMode::Alpha);
        return;
    }
    // The shadow belongs to the body pass here, not to a layer of its own, so it has to be drawn
    // before the top.
    DrawRotated(X(), Y(), Preloaded.feeder_shadow, 1.76f * s, Direction(), {0, 0, 0, 0.529412f},
                Graphics::BlendMode::Alpha);
    DrawAtObject(Preloaded.feeder_top, White);
    // A slot can be without a light and is then skipped.
    for (int32_t slot = 0; slot < Game::Feeder::SlotCount; ++slot)
        if (const Game::Light* light = feeder.GetLight(slot))
        {
            // The same two colours as numbers 7 and 6 of LightColour, but here every number other
            // than 7 gives the second one.
            Graphics::Colour colour = light->GetColour() == 7 ? Bytes(47, 104, 48) : Bytes(183, 48, 27);
            // Rounds the brightness down to a whole step of 1 / 255: 0.5 becomes 127 / 255.
            colour.a = std::floor(ToFloat(light->GetBrightness()) * 255.0f) / 255.0f;
            // The glow sits at the light's own position and direction, not the feeder's.
            DrawRotated(ToFloat(light->GetX()), ToFloat(light->GetY()), Preloaded.feeder_lamp_light,
                        0.68f * s, ToFloat(light->GetDirection()), colour, Graphics::BlendMode::Additive);
        }
    DrawRotated(X(), Y(), Preloaded.*sign, 1.2f * s, Direction(), {1, 1, 1, 0.31f},
                Graphics::BlendMode::Additive);
    DrawRotated(X(), Y(), Preloaded.feeder_glass, 0.85f * s, Direction(), White,
                Graphics::BlendMode::Alpha);
    // Comes after the glass sprite, with the same factor 0.85 and the same angle, so that the mask
    // lines up with it.
    DrawGlassFinish(*this, context, Preloaded.feeder_blinks_mask, 0.85f, 0.47f, 80, Direction());
}

void TriggerFeederView::Draw(int32_t layer)
{
    if (layer == 3)
    {
        DrawRotated(X(), Y(), Preloaded.mount, 1.2f * Size() * context.zoom, Direction(), White,
                    Graphics::BlendMode::Alpha);
        return;
    }
    const int32_t top = Preloaded.feeder_top;
    DrawShadow(top);
    DrawAtObject(top, White);
}

LampView::LampView(Game::Lamp& lamp, SceneViewContext& context) : ObjectView(lamp, context), lamp(lamp) {}

void LampView::Draw(int32_t layer)
{
    const int32_t direction = DirectionIndex(lamp.GetOrientation());
    const float s = Size() * context.zoom;
    if (layer == 3)
    {
        const float h = ShadowOffset();
        const int32_t base = Preloaded.LampBaseSprites[direction];
        DrawRotated(X(), Y(), Preloaded.mount, 0.42f * s, 0, White, Graphics::BlendMode::Alpha);
        DrawRotated(X() - 0.7f * h, Y() + 0.7f * h, base, s, Direction(), {0, 0, 0, 0.55f}, Graphics::BlendMode::Alpha);
        DrawRotated(X(), Y(), base, s, Direction(), White, Graphics::BlendMode::Alpha);
        return;
    }
    if (layer == 18)
    {
        // The shadow sprites need angles of their own; DeviceAngles applies only to the head and
        // its light.
        const float angle = direction == 1 ? -Pi / 4 : direction == 3 ? Pi / 2 : 0;
        DrawRotated(X(), Y(), Preloaded.LampShadowSprites[direction], 2 * s, angle, ShadowColour,
                    Graphics::BlendMode::Alpha);
        return;
    }
    const Game::Light* light = lamp.GetLight();
    // A lamp without a light is drawn like one that is switched off.
    const float b = light ? ToFloat(light->GetBrightness()) : 0.0f;
    // Each angle is the matching entry of DeviceAngles turned by half a circle, give or take full
    // turns: for direction 0, 3 pi / 4 against -pi / 4.
    constexpr float BarAngles[4] = {3 * Pi / 4, 7 * Pi / 4, Pi / 4, 5 * Pi / 4};
    // The bar's shadow darkens as the lamp brightens and has to come before the head, which lies
    // over it.
    if (b > 0)
        DrawRotated(X(), Y(), Preloaded.lamp_bar_shadow, s, BarAngles[direction], {0, 0, 0, b},
                    Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Preloaded.LampHeadSprites[direction], s, DeviceAngles[direction], White,
                Graphics::BlendMode::Alpha);
    // (2 - b) * b rises quickly and then levels off: brightness 0.5 already gives alpha 0.75, and
    // 1 gives 1.
    if (b > 0)
        DrawRotated(X(), Y(), Preloaded.LampLightSprites[direction], s, DeviceAngles[direction],
                    {1, 1, 1, std::clamp((2 - b) * b, 0.0f, 1.0f)}, Graphics::BlendMode::Alpha);
}

LightView::LightView(Game::Light& light, SceneViewContext& context) : ObjectView(light, context), light(light) {}

float LightView::Brightness() const { return ToFloat(light.GetBrightness()); }

void LightView::DrawLight() const
{
    const float b = Brightness();
    if (b <= 0)
        return;
    Graphics::Colour colour = LightColour(light.GetColour());
    // Capped at 1 and then rounded down to a step of 1 / 255, so a very faint light can end up
    // with alpha 0.
    colour.a = std::floor(std::min(b, 1.0f) * 255.0f) / 255.0f;
    DrawRotated(X(), Y(), Preloaded.light, Size() * context.zoom, 0, colour,
                Graphics::BlendMode::Alpha);
}

DisplayView::DisplayView(Game::Display& display, SceneViewContext& context) : ObjectView(display, context), display(display)
{
}

void DisplayView::DrawFrame(const int32_t (&pieces)[3][3], const Graphics::Colour& colour, float x, float y, float w,
                            float h, Graphics::BlendMode mode) const
{
    if (!context.drawer)
        return;
    // The corner pieces keep a fixed size of half their sprite's height times the zoom, and the
    // pieces between them stretch. With a sprite 64 high, zoom 1 and w = 200 the column edges lie
    // at x, x + 32, x + 168 and x + 200. Both w and h must be at least 2c, or the middle edges
    // change places.
    const float c = 0.5f * context.zoom * context.SpriteHeight(pieces[0][0]);
    const float columns[4] = {x, x + c, x + w - c, x + w}, rows[4] = {y, y + c, y + h - c, y + h};
    // The sprite table is indexed by column first, then by row.
    for (int32_t column = 0; column < 3; ++column)
        for (int32_t row = 0; row < 3; ++row)
            context.drawer->DrawSpriteInRect(pieces[column][row],
                                             {columns[column], rows[row], columns[column + 1], rows[row + 1]}, colour,
                                             mode);
}

Graphics::Colour DisplayStateColour(int32_t state)
{
    // State 0 and any unknown state share the grey. Alpha differs too, so the states vary in
    // strength as well as in hue.
    switch (state)
    {
    case 1: return Bytes(87, 48, 204, 255);
    case 2: return Bytes(16, 199, 22, 120);
    case 3: return Bytes(255, 52, 25, 120);
    default: return Bytes(160, 160, 160, 180);
    }
}

void DisplayView::Draw(int32_t)
{
    if (!context.drawer)
        return;
    // A display is placed by its top left corner and its own width and height, not by the object's
    // centre and size.
    const float x = context.ScreenX(ToFloat(display.GetLeftX())), y = context.ScreenY(ToFloat(display.GetTopY()));
    const float worldWidth = ToFloat(display.GetWidth()), worldHeight = ToFloat(display.GetHeight());
    const float w = worldWidth * context.zoom, h = worldHeight * context.zoom;
    const int32_t state = display.GetState();
    const float shift = 41.5f * context.zoom;
    DrawFrame(Preloaded.DisplayShadowSprites, {1, 1, 1, 0.4f}, x - shift, y + shift, w, h, Graphics::BlendMode::Alpha);
    // In state 0 the panel is blended normally; in every other state its colour is added to the
    // scene like light.
    DrawFrame(Preloaded.DisplaySprites, DisplayStateColour(state), x, y, w, h,
              state != 0 ? Graphics::BlendMode::Additive : Graphics::BlendMode::Alpha);
    if (state != 0)
    {
        // The logo appears only when there is no text. With text but no loaded font neither is
        // drawn.
        if (!display.GetText().empty())
        {
            if (Fonts.DisplayFont >= 0)
                context.drawer->DrawTextScaled(x + 40 * context.zoom, y + 40 * context.zoom, Fonts.DisplayFont,
                                               display.GetText(), context.zoom, {1, 1, 1, 0.6f});
        }
        else
            context.drawer->DrawSpriteRotated(x + w / 2, y + h / 2, Preloaded.display_logo, 0.4f * context.zoom, 0,
                                              {1, 1, 1, 0.3f}, Graphics::BlendMode::Additive);
    }
    // Writes an alpha of 0.8 in the shape of the panel. The noise and the glass below are added by
    // this alpha, so it must come after the panel's contents and before them.
    DrawFrame(Preloaded.DisplaySprites, {0, 0, 0, 0.8f}, x, y, w, h, Graphics::BlendMode::AlphaOnly);
    const Graphics::Rect screen{x, y, x + w, y + h};
    if (state != 0)
    {
        const int32_t noise = Preloaded.NoiseTextures[std::clamp(display.GetNoiseVariant(), 0, 2)];
        // The source is measured in world units and the target in pixels, so the grain of the
        // noise scales with the zoom.
        context.drawer->DrawSpriteRegion(noise, screen, {0, 0, worldWidth, worldHeight}, White,
                                         Graphics::BlendMode::AddByDestAlpha);
    }
    DrawGlassRegions(context, screen, 50);
}

DisplayStandView::DisplayStandView(Game::DisplayStand& stand, SceneViewContext& context)
    : ObjectView(stand, context), stand(stand)
{
}

void DisplayStandView::Draw(int32_t layer)
{
    // The side selects the top or bottom variant of the base, the shadow and the stand alike.
    const bool top = stand.GetSide();
    const float s = Size() * context.zoom;
    if (layer == 3)
    {
        const float h = ShadowOffset();
        const float k = s * (1.0f + Z() / 70.0f);
        const int32_t base = top ? Preloaded.display_base_top : Preloaded.display_base_bottom;
        DrawRotated(X(), Y(), Preloaded.mount, 0.42f * s, Direction(), White, Graphics::BlendMode::Alpha);
        DrawRotated(X() - 0.7f * h, Y() + 0.7f * h, base, k, 0, {0, 0, 0, 0.54f}, Graphics::BlendMode::Alpha);
        DrawRotated(X(), Y(), base, k, 0, White, Graphics::BlendMode::Alpha);
    }
    else if (layer == 18)
        DrawRotated(X(), Y(), top ? Preloaded.display_stand_top_shadow : Preloaded.display_stand_bottom_shadow, 2 * s, 0, ShadowColour,
                    Graphics::BlendMode::Alpha);
    else
        DrawRotated(X(), Y(), top ? Preloaded.display_stand_top : Preloaded.display_stand_bottom, s, 0, White, Graphics::BlendMode::Alpha);
}

TreeView::TreeView(Game::Tree& tree, SceneViewContext& context) : ObjectView(tree, context), tree(tree) {}

void TreeView::Draw(int32_t layer)
{
    // Types 0 to 2 are dry trees and 3 to 5 live ones, whose tables start at 0 again: type 4 uses
    // live entry 1. The clamp keeps both lookups in range.
    const int32_t type = std::clamp(tree.GetType(), 0, 5);
    const bool live = type >= 3;
    if (layer == 18)
        DrawRotated(X(), Y(), live ? Preloaded.LiveTreeShadowSprites[type - 3] : Preloaded.DryTreeShadowSprites[type],
                    1.25f * Size() * context.zoom, Direction(), White, Graphics::BlendMode::Alpha);
    else if (layer == 3)
        DrawAtObject(Preloaded.tree_pot, White);
    else
    {
        DrawAtObject(live ? Preloaded.LiveTreeSprites[type - 3] : Preloaded.DryTreeSprites[type], White);
        // The leaves come after the tree's sprite so that they lie over its branches.
        if (live)
            DrawLeaves(type);
    }
}

void TreeView::DrawLeaves(int32_t type) const
{
    // The type number alone is not enough: a tree that is not a LiveTree has no branch values and
    // gets no leaves.
    const auto* tree = dynamic_cast<const Game::LiveTree*>(&this->tree);
    if (!tree)
        return;
    const std::span<const Leaf> leaves = type == 3   ? std::span<const Leaf>(LiveTree1Leaves)
                                         : type == 4 ? std::span<const Leaf>(LiveTree2Leaves)
                                                     : std::span<const Leaf>(LiveTree3Leaves);
    const float s = Size();
    for (const Leaf& leaf : leaves)
    {
        const float v = ToFloat(tree->GetBranchValue(size_t(leaf.branch)));
        // A leaf's place depends only on the tree's size, not on its direction. The branch value
        // only turns it: with v = 1 and c = -0.6 the angle is -0.4.
        DrawRotated(X() + leaf.dx * s, Y() + leaf.dy * s, Preloaded.TreeLeavesSprites[leaf.sprite],
                    leaf.k * s * context.zoom, 0.2f * v + leaf.c, White, Graphics::BlendMode::Alpha);
    }
}

VentipaneView::VentipaneView(Game::Ventipane& pane, SceneViewContext& context) : ObjectView(pane, context), pane(pane) {}

void VentipaneView::Draw(int32_t)
{
    const bool rusty = pane.IsRusty();
    const float s = Size() * context.zoom;
    const float o = ToFloat(pane.GetOpen()), v = ToFloat(pane.GetFan());
    if (pane.HasMount())
        DrawRotated(X(), Y(), Preloaded.mount, 0.72f * s, Direction(), White, Graphics::BlendMode::Alpha);
    // The inside is drawn only while the door is at least partly open; the door and the top are
    // then laid over it.
    if (o > 0)
    {
        DrawRotated(X(), Y(), rusty ? Preloaded.rusty_ventipane_back : Preloaded.ventipane_back, s, Direction(), White, Graphics::BlendMode::Alpha);
        if (v > 0)
            DrawRotated(X(), Y(), rusty ? Preloaded.rusty_ventipane_light : Preloaded.ventipane_light, s, Direction(),
                        {1, 1, 1, std::clamp((2 - v) * v, 0.0f, 1.0f)}, Graphics::BlendMode::Alpha);
    }
    // The door slides along the diagonal, towards larger x and smaller y: with a base size of 100
    // at size 1, fully open means 5 units on each axis.
    const float a = 0.05f * ToFloat(object.GetBoundsBaseSize()) * Size() * o;
    DrawRotated(X() + a, Y() - a, rusty ? Preloaded.rusty_ventipane_door : Preloaded.ventipane_door, s, Direction(), White,
                Graphics::BlendMode::Alpha);
    // Drawn last so that the top covers the edge of the sliding door.
    DrawRotated(X(), Y(), rusty ? Preloaded.rusty_ventipane_top : Preloaded.ventipane_top, s, Direction(), White, Graphics::BlendMode::Alpha);
}

VentiductView::VentiductView(Game::Ventiduct& duct, SceneViewContext& context) : ObjectView(duct, context), duct(duct) {}

void VentiductView::Draw(int32_t)
{
    const bool rusty = duct.IsRusty();
    const float s = Size() * context.zoom;
    // Only 0.3 of the level counts, so at level 1 the light's alpha is 1.7 * 0.3 = 0.51.
    const float v = 0.3f * ToFloat(duct.GetLevel());
    if (duct.HasMount())
        DrawRotated(X(), Y(), Preloaded.mount, 0.72f * s, Direction(), White, Graphics::BlendMode::Alpha);
    // Uses the sprites of the ventipane's inside, but with no door they are drawn at every level.
    DrawRotated(X(), Y(), rusty ? Preloaded.rusty_ventipane_back : Preloaded.ventipane_back, s, Direction(), White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), rusty ? Preloaded.rusty_ventipane_light : Preloaded.ventipane_light, s, Direction(),
                {1, 1, 1, std::clamp((2 - v) * v, 0.0f, 1.0f)}, Graphics::BlendMode::Alpha);
}

void SprayerView::Draw(int32_t) { DrawAtObject(Preloaded.sprayer, White); }

FloorTubeView::FloorTubeView(Game::FloorTube& tube, SceneViewContext& context) : ObjectView(tube, context), tube(tube) {}

void FloorTubeView::Draw(int32_t)
{
    const bool vertical = tube.IsVertical(), rusty = tube.IsRusty();
    // Rust changes only the body; the glass and its mask are the same for clean and rusty tubes.
    const int32_t body = vertical ? (rusty ? Preloaded.rusty_floor_tube_vertical : Preloaded.floor_tube_vertical)
                                  : (rusty ? Preloaded.rusty_floor_tube_horizontal : Preloaded.floor_tube_horizontal);
    const float s = Size() * context.zoom;
    DrawRotated(X(), Y(), body, s, 0, White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), vertical ? Preloaded.floor_tube_vertical_glass : Preloaded.floor_tube_horizontal_glass, s, 0,
                {1, 1, 1, 0.8f}, Graphics::BlendMode::Alpha);
    // Picks the mask by the same orientation as the body, since the sprites are not turned: the
    // angle is 0 for both.
    DrawGlassFinish(*this, context, vertical ? Preloaded.floor_tube_vertical_mask : Preloaded.floor_tube_horizontal_mask,
                    1, 0.46f, 0, 0);
}

FloorReelView::FloorReelView(Game::FloorReel& reel, SceneViewContext& context) : ObjectView(reel, context), reel(reel) {}

void FloorReelView::Draw(int32_t)
{
    const bool rusty = reel.IsRusty();
    const float s = Size() * context.zoom;
    // The rotors sit on a diagonal, 0.174 of the reel's width from the centre on each axis: 17.4
    // units for a base size of 100 at size 1.
    const float shift = 0.174f * ToFloat(object.GetBoundsBaseSize()) * Size();
    const float angle = ToFloat(reel.GetFirstAngle());
    const int32_t rotor = rusty ? Preloaded.rusty_floor_reel_rotor : Preloaded.floor_reel_rotor;
    DrawRotated(X() - shift, Y() - shift, rotor, 1.05f * s, angle, White, Graphics::BlendMode::Alpha);
    // The second rotor's angle comes from the first one's: 0 gives 0, pi / 2 gives pi, pi gives 2
    // pi, and then it runs back to 0. So it swings to and fro while the first keeps turning.
    DrawRotated(X() + shift, Y() + shift, rotor, 1.05f * s, (0.5f - 0.5f * std::cos(angle)) * 2 * Pi, White,
                Graphics::BlendMode::Alpha);
    // The body hides the rims of both rotors, and the glass goes over all of them.
    DrawRotated(X(), Y(), rusty ? Preloaded.rusty_floor_reel_body : Preloaded.floor_reel_body, s, Direction(), White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Preloaded.floor_reel_glass, s, Direction(), {1, 1, 1, 0.8f},
                Graphics::BlendMode::Alpha);
    DrawGlassFinish(*this, context, Preloaded.floor_reel_mask, 1, 0.48f, 0, 0);
}

FloorHumidifierView::FloorHumidifierView(Game::FloorHumidifier& humidifier, SceneViewContext& context)
    : ObjectView(humidifier, context), humidifier(humidifier)
{
}

void FloorHumidifierView::Draw(int32_t)
{
    const int32_t direction = DirectionIndex(humidifier.GetOrientation());
    // The angle comes from the orientation table, not from the object's direction.
    DrawRotated(X(), Y(), Preloaded.FloorHumidifierSprites[direction],
                Size() * context.zoom, DeviceAngles[direction], White, Graphics::BlendMode::Alpha);
}

// Both sprite arguments are pointers to members of PreloadedSprites, so the sprite numbers are
// looked up at each draw, not when the view is made.
RampDeviceView::RampDeviceView(Game::Object& device, SceneViewContext& context, SideSprites sides, SpriteField light)
    : ObjectView(device, context), sides(sides), light(light)
{
}

int32_t RampDeviceView::Side() const
{
    // Only pi, pi / 2 and -pi / 2 are recognised, within 0.0001. Everything else is side 0,
    // including equal angles written differently such as -pi or 3 pi / 2, so the direction must
    // use these forms.
    const float d = Direction();
    if (std::fabs(d - Pi) < 1e-4f)
        return 1;
    if (std::fabs(d - Pi / 2) < 1e-4f)
        return 2;
    if (std::fabs(d + Pi / 2) < 1e-4f)
        return 3;
    return 0;
}

void RampDeviceView::DrawSideAt(float x, float y, float rampFactor) const
{
    // x and y go to the drawer unconverted, so the caller passes screen pixels; rampFactor is a
    // further factor on the device's scale.
    if (context.drawer)
        context.drawer->DrawSpriteRotated(x, y, (Preloaded.*sides)[Side()], rampFactor * Size() * context.zoom,
                                          Direction(), White, Graphics::BlendMode::Alpha);
}

void RampDeviceView::DrawLightAt(float x, float y, float rampFactor) const
{
    if (context.drawer)
        context.drawer->DrawSpriteRotated(x, y, Preloaded.*light, rampFactor * Size() * context.zoom, Direction(),
                                          {1, 1, 1, std::clamp(LightAlpha(), 0.0f, 1.0f)},
                                          Graphics::BlendMode::Additive);
}

RampLampView::RampLampView(Game::RampLamp& lamp, SceneViewContext& context)
    : RampDeviceView(lamp, context, &PreloadedSprites::RampLampSprites, &PreloadedSprites::lamp_light), lamp(lamp)
{
}

float RampLampView::LightAlpha() const
{
    const Game::Light* light = lamp.GetLight();
    // Half the light's brightness, so full brightness gives alpha 0.5; without a light the glow is
    // invisible.
    return light ? ToFloat(light->GetBrightness()) * 0.5f : 0.0f;
}

HumidifierView::HumidifierView(Game::Humidifier& humidifier, SceneViewContext& context)
    : RampDeviceView(humidifier, context, &PreloadedSprites::HumidifierSprites, &PreloadedSprites::humidifier_light),
      humidifier(humidifier)
{
}

// Unlike the ramp lamp, the intensity is used at full strength and the clamp in DrawLightAt limits
// it.
float HumidifierView::LightAlpha() const { return ToFloat(humidifier.GetIntensity()); }

VaporView::VaporView(Game::Vapor& vapor, SceneViewContext& context, int32_t variant)
    : ObjectView(vapor, context), vapor(vapor), variant(variant)
{
}

void VaporView::DrawAt(float x, float y, float u) const
{
    if (!context.drawer)
        return;
    // Two different variants meet here: the vapour object's own selects the colour, while the
    // view's, set when it was made, selects the sprite.
    Graphics::Colour colour = BloodColour(vapor.GetVariant(), context.redBlood);
    // Replaces the alpha that came with the colour; a vapour alpha of 1 gives 0.75.
    colour.a = ToFloat(vapor.GetAlpha()) * 0.75f;
    // The position is in screen pixels, and u is the caller's factor on the scale.
    context.drawer->DrawSpriteRotated(x, y, Preloaded.VaporSprites[std::clamp(variant, 0, 3)],
                                      Size() * context.zoom * u, Direction(), colour, Graphics::BlendMode::Additive);
}
} // namespace Vermora::Render
