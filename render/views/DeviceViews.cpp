/*
 * Draws feeders, lamps, displays, trees, vents, floor devices, ramp devices and vapour by reading
 * the state of the game object behind a view and turning it into sprite draws. A view holds a
 * reference to its object and reads it again on each draw, so nothing has to be pushed to it when
 * the game state changes. Draw gets a layer number: the views that look at it use 3 for mounts and
 * bases, 18 for shadows cast on top, and other values for the body. Within a layer the order of
 * calls decides what covers what. DrawRotated takes world positions, while direct calls to the
 * drawer take screen positions.
 */
#include "render/views/DeviceViews.h"

#include "DrawEngine/SpriteDrawer.h"
#include "game/objects/Display.h"
#include "game/objects/DisplayStand.h"
#include "game/objects/Feeder.h"
#include "game/objects/FloorHumidifier.h"
#include "game/objects/FloorReel.h"
#include "game/objects/FloorTube.h"
#include "game/objects/Lamp.h"
#include "game/objects/Light.h"
#include "game/objects/Tree.h"
#include "game/objects/Vapor.h"
#include "game/objects/Ventiduct.h"
#include "game/objects/Ventipane.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr float Pi = 3.14159265f;
constexpr Graphics::Colour White{1, 1, 1, 1};
// The alpha is 160/255, written as a fraction.
constexpr Graphics::Colour ShadowColour{0, 0, 0, 0.627451f};

// Maps byte channels to the 0..1 range of Colour, so 51 becomes 0.2. Values are not clamped, so
// callers pass 0..255.
Graphics::Colour Bytes(int r, int g, int b, int a = 255)
{
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

// Direction index 0..3: up right, down left, up left, down right.
const char* const DirectionNames[4] = {"up_right", "down_left", "up_left", "down_right"};
// Headings in radians with y pointing down, in the same index order as DirectionNames. Two entries
// lie beyond half a turn: -5 * Pi / 4 is the same heading as 3 * Pi / 4 (down left), and 5 * Pi /
// 4 the same as -3 * Pi / 4 (up left).
constexpr float DeviceAngles[4] = {-Pi / 4, -5 * Pi / 4, 5 * Pi / 4, Pi / 4};

// Out-of-range orientations become 0 (up right), which keeps the result a valid index into the
// four-entry tables.
int32_t DirectionIndex(int32_t orientation) { return orientation < 0 || orientation > 3 ? 0 : orientation; }
} // namespace

// Tint for a light's colour index; anything outside 0..7 gives white, which leaves the sprite
// untinted.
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

// The sign is picked once here from the feeder's kind, with the aphid sign standing in for any
// kind not listed. Draw uses it without looking at the kind again.
FeederView::FeederView(Game::Feeder& feeder, SceneViewContext& context) : ObjectView(feeder, context), feeder(feeder)
{
    switch (feeder.GetKind())
    {
    case Game::GREENBUGFEEDER: sign = "feeder_green_bug_sign"; break;
    case Game::REDBUGFEEDER: sign = "feeder_red_bug_sign"; break;
    case Game::FLEAFEEDER: sign = "feeder_flea_sign"; break;
    default: sign = "feeder_aphid_sign"; break;
    }
}

// Layer 3 gets just the mount; any other layer gets the whole body, from the bottom up: shadow,
// top, lamps, sign, and the glass last so that it covers the rest.
void FeederView::Draw(int32_t layer)
{
    const float s = Size() * context.zoom;
    if (layer == 3)
    {
        DrawRotated(X(), Y(), Sprite("decals", "mount"), 1.17f * s, Direction(), White, Graphics::BlendMode::Alpha);
        return;
    }
    DrawRotated(X(), Y(), Sprite("constructions", "feeder_shadow"), 1.76f * s, Direction(), {0, 0, 0, 0.529412f},
                Graphics::BlendMode::Alpha);
    DrawAtObject(Sprite("constructions", "feeder_top"), White);
    for (int32_t slot = 0; slot < Game::Feeder::SlotCount; ++slot)
        if (const Game::Light* light = feeder.GetLight(slot))
        {
            // Colour 7 shows green and any other index red-brown, with the same values LightColour
            // has for 7 and 6. The next line cuts brightness down to a whole 255th: 0.5 gives
            // 127.5, floored to 127, so alpha is about 0.498.
            Graphics::Colour colour = light->GetColour() == 7 ? Bytes(47, 104, 48) : Bytes(183, 48, 27);
            colour.a = std::floor(ToFloat(light->GetBrightness()) * 255.0f) / 255.0f;
            // Position and direction come from the light object itself, not from the feeder, so
            // the glow follows wherever the game puts that light.
            DrawRotated(ToFloat(light->GetX()), ToFloat(light->GetY()), Sprite("constructions", "feeder_lamp_light"),
                        0.68f * s, ToFloat(light->GetDirection()), colour, Graphics::BlendMode::Additive);
        }
    DrawRotated(X(), Y(), Sprite("constructions", sign), 1.2f * s, Direction(), {1, 1, 1, 0.31f},
                Graphics::BlendMode::Additive);
    DrawRotated(X(), Y(), Sprite("constructions", "feeder_glass"), 0.85f * s, Direction(), White,
                Graphics::BlendMode::Alpha);
}

void TriggerFeederView::Draw(int32_t layer)
{
    if (layer == 3)
    {
        DrawRotated(X(), Y(), Sprite("decals", "mount"), 1.2f * Size() * context.zoom, Direction(), White,
                    Graphics::BlendMode::Alpha);
        return;
    }
    // Shadow and body share one sprite, so the shadow has the outline of the feeder top; it goes
    // first to lie beneath.
    const int32_t top = Sprite("constructions", "feeder_top");
    DrawShadow(top);
    DrawAtObject(top, White);
}

LampView::LampView(Game::Lamp& lamp, SceneViewContext& context) : ObjectView(lamp, context), lamp(lamp) {}

// Splits the lamp over three layers: 3 draws mount and base, 18 the cast shadow, and the rest the
// head with its light. The orientation picks both the sprite name and the table angles, so the two
// must use the same index.
void LampView::Draw(int32_t layer)
{
    const int32_t direction = DirectionIndex(lamp.GetOrientation());
    const std::string name = DirectionNames[direction];
    const float s = Size() * context.zoom;
    if (layer == 3)
    {
        const float h = ShadowOffset();
        const int32_t base = Sprite("decals", "lamp_base_" + name);
        DrawRotated(X(), Y(), Sprite("decals", "mount"), 0.42f * s, 0, White, Graphics::BlendMode::Alpha);
        // The shadow is the base sprite in translucent black, moved by 0.7 of the shadow offset on
        // both axes, about 0.99 of it along the diagonal. It has to come before the base, which
        // covers its near part.
        DrawRotated(X() - 0.7f * h, Y() + 0.7f * h, base, s, Direction(), {0, 0, 0, 0.55f}, Graphics::BlendMode::Alpha);
        DrawRotated(X(), Y(), base, s, Direction(), White, Graphics::BlendMode::Alpha);
        return;
    }
    if (layer == 18)
    {
        // Two of the four shadow sprites need a turn of their own, down left by -Pi / 4 and down
        // right by Pi / 2; the other two are drawn unturned.
        const float angle = direction == 1 ? -Pi / 4 : direction == 3 ? Pi / 2 : 0;
        DrawRotated(X(), Y(), Sprite("top_shadows", "lamp_shadow_" + name), 2 * s, angle, ShadowColour,
                    Graphics::BlendMode::Alpha);
        return;
    }
    const Game::Light* light = lamp.GetLight();
    // A lamp may have no light object; it then counts as brightness 0, and both the bar shadow and
    // the lit overlay are skipped.
    const float b = light ? ToFloat(light->GetBrightness()) : 0.0f;
    // Each entry is the matching DeviceAngles heading plus half a turn, up to full turns: -Pi / 4
    // + Pi is 3 * Pi / 4 for up right.
    constexpr float BarAngles[4] = {3 * Pi / 4, 7 * Pi / 4, Pi / 4, 5 * Pi / 4};
    if (b > 0)
        DrawRotated(X(), Y(), Sprite("top_shadows", "lamp_bar_shadow"), s, BarAngles[direction], {0, 0, 0, b},
                    Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Sprite("constructions", "lamp_head_" + name), s, DeviceAngles[direction], White,
                Graphics::BlendMode::Alpha);
    // The curve (2 - b) * b rises fast and flattens towards full: 0.25 gives about 0.44, 0.5 gives
    // 0.75 and 1 gives 1. Past 1 it falls again, and the clamp keeps it from going negative beyond
    // 2.
    if (b > 0)
        DrawRotated(X(), Y(), Sprite("constructions", "lamp_light_" + name), s, DeviceAngles[direction],
                    {1, 1, 1, std::clamp((2 - b) * b, 0.0f, 1.0f)}, Graphics::BlendMode::Alpha);
}

LightView::LightView(Game::Light& light, SceneViewContext& context) : ObjectView(light, context), light(light) {}

float LightView::Brightness() const { return ToFloat(light.GetBrightness()); }

// Draws the glow at the light's place, unturned, with brightness as its alpha. A dark light draws
// nothing.
void LightView::DrawLight() const
{
    const float b = Brightness();
    if (b <= 0)
        return;
    Graphics::Colour colour = LightColour(light.GetColour());
    // Brightness is capped at 1 first, so an overbright light gets full alpha, then cut down to a
    // whole 255th.
    colour.a = std::floor(std::min(b, 1.0f) * 255.0f) / 255.0f;
    DrawRotated(X(), Y(), context.sprites.Get("light", "light"), Size() * context.zoom, 0, colour,
                Graphics::BlendMode::Alpha);
}

DisplayView::DisplayView(Game::Display& display, SceneViewContext& context) : ObjectView(display, context), display(display)
{
}

// Builds a frame of any size from nine sprites named prefix_corner_top_left and so on: corners
// keep their size, edges stretch along one axis and the centre along both. The rectangle is in
// screen units, and w and h should be at least 2c, or the stretched pieces would have their right
// or bottom edge before their left or top.
void DisplayView::DrawFrame(const std::string& sheet, const std::string& prefix, const Graphics::Colour& colour,
                            float x, float y, float w, float h, Graphics::BlendMode mode) const
{
    if (!context.drawer)
        return;
    auto piece = [&](const char* name) { return context.sprites.Get(sheet, prefix + "_" + name); };
    // The corner size comes from the height of one corner sprite and serves all four corners, both
    // ways: a height of 40 at zoom 1 gives c = 20.
    const float c = 0.5f * context.zoom * context.sprites.Height(piece("corner_top_left"));
    // Takes the four edges of the target rectangle, not a position and a size.
    auto stretch = [&](const char* name, float left, float top, float right, float bottom) {
        context.drawer->DrawSpriteInRect(piece(name), {left, top, right, bottom}, colour, mode);
    };
    stretch("corner_top_left", x, y, x + c, y + c);
    stretch("corner_top_right", x + w - c, y, x + w, y + c);
    stretch("corner_bottom_left", x, y + h - c, x + c, y + h);
    stretch("corner_bottom_right", x + w - c, y + h - c, x + w, y + h);
    stretch("top", x + c, y, x + w - c, y + c);
    stretch("bottom", x + c, y + h - c, x + w - c, y + h);
    stretch("left", x, y + c, x + c, y + h - c);
    stretch("right", x + w - c, y + c, x + w, y + h - c);
    stretch("center", x + c, y + c, x + w - c, y + h - c);
}

// Paints the shadow, the tinted frame, the logo and a closing black pass in that order, whatever
// the layer.
void DisplayView::Draw(int32_t)
{
    // DrawFrame hands its rectangle straight to the drawer, so the corner is converted to screen
    // units and the size scaled by zoom here.
    const float x = context.ScreenX(ToFloat(display.GetLeftX())), y = context.ScreenY(ToFloat(display.GetTopY()));
    const float w = ToFloat(display.GetWidth()) * context.zoom, h = ToFloat(display.GetHeight()) * context.zoom;
    const bool on = display.IsOn();
    // The shadow offset scales with zoom to keep its distance relative to the display: 83 screen
    // units at zoom 2. The shadow falls to the left and down.
    const float shift = 41.5f * context.zoom;
    DrawFrame("top_shadows", "display_shadow", {1, 1, 1, 0.4f}, x - shift, y + shift, w, h, Graphics::BlendMode::Alpha);
    // A display that is on adds its violet to what lies behind it; one that is off is blended over
    // it as translucent grey.
    const Graphics::Colour state = on ? Bytes(87, 48, 204, 255) : Bytes(160, 160, 160, 180);
    DrawFrame("constructions", "display", state, x, y, w, h,
              on ? Graphics::BlendMode::Additive : Graphics::BlendMode::Alpha);
    // The logo fills an otherwise empty screen, so it shows only while the display is on and has
    // no text. This call goes to the drawer directly and needs its own null check, which DrawFrame
    // does for itself.
    if (on && display.GetText().empty() && context.drawer)
        context.drawer->DrawSpriteRotated(x + w / 2, y + h / 2, Sprite("constructions", "display_logo"),
                                          0.4f * context.zoom, 0, {1, 1, 1, 0.3f}, Graphics::BlendMode::Additive);
    DrawFrame("constructions", "display", {0, 0, 0, 0.8f}, x, y, w, h, Graphics::BlendMode::AlphaOnly);
}

DisplayStandView::DisplayStandView(Game::DisplayStand& stand, SceneViewContext& context)
    : ObjectView(stand, context), stand(stand)
{
}

// One end of a display's stand: the side picks the top or bottom sprites, and the layer picks
// base, shadow or the stand itself.
void DisplayStandView::Draw(int32_t layer)
{
    const std::string end = stand.GetSide() ? "top" : "bottom";
    const float s = Size() * context.zoom;
    if (layer == 3)
    {
        const float h = ShadowOffset();
        // The base grows with height, by 1/70 per unit of Z: at Z = 35 it is drawn 1.5 times as
        // large. Shadow and base share this factor so that their outlines match.
        const float k = s * (1.0f + Z() / 70.0f);
        const int32_t base = Sprite("decals", "display_base_" + end);
        DrawRotated(X(), Y(), Sprite("decals", "mount"), 0.42f * s, Direction(), White, Graphics::BlendMode::Alpha);
        DrawRotated(X() - 0.7f * h, Y() + 0.7f * h, base, k, 0, {0, 0, 0, 0.54f}, Graphics::BlendMode::Alpha);
        DrawRotated(X(), Y(), base, k, 0, White, Graphics::BlendMode::Alpha);
    }
    else if (layer == 18)
        DrawRotated(X(), Y(), Sprite("top_shadows", "display_stand_" + end + "_shadow"), 2 * s, 0, ShadowColour,
                    Graphics::BlendMode::Alpha);
    else
        DrawRotated(X(), Y(), Sprite("constructions", "display_stand_" + end), s, 0, White, Graphics::BlendMode::Alpha);
}

TreeView::TreeView(Game::Tree& tree, SceneViewContext& context) : ObjectView(tree, context), tree(tree) {}

void TreeView::Draw(int32_t layer)
{
    // Types 0..2 are dry_tree1 to dry_tree3 and 3..5 are live_tree1 to live_tree3, so type 4 gives
    // live_tree2. Clamping first keeps the name within these six; a type of 9 is drawn as
    // live_tree3.
    const int32_t type = std::clamp(tree.GetType(), 0, 5);
    const std::string name = (type < 3 ? "dry_tree" : "live_tree") + std::to_string(type % 3 + 1);
    if (layer == 18)
        DrawRotated(X(), Y(), Sprite("top_shadows", name + "_shadow"), 1.25f * Size() * context.zoom, Direction(),
                    White, Graphics::BlendMode::Alpha);
    else if (layer == 3)
        DrawAtObject(Sprite("decals", "tree_pot"), White);
    else
        DrawAtObject(Sprite("trees", name), White);
}

VentipaneView::VentipaneView(Game::Ventipane& pane, SceneViewContext& context) : ObjectView(pane, context), pane(pane) {}

// Stacks the pane from the back: mount, back, light, door, top. The top comes last so that it
// covers the door as it slides.
void VentipaneView::Draw(int32_t)
{
    const std::string rust = pane.IsRusty() ? "rusty_" : "";
    const float s = Size() * context.zoom;
    const float o = ToFloat(pane.GetOpen()), v = ToFloat(pane.GetFan());
    if (pane.HasMount())
        DrawRotated(X(), Y(), Sprite("decals", "mount"), 0.72f * s, Direction(), White, Graphics::BlendMode::Alpha);
    // The door covers the opening while the pane is shut, so back and light are drawn only once it
    // has started to open.
    if (o > 0)
    {
        DrawRotated(X(), Y(), Sprite("decals", rust + "ventipane_back"), s, Direction(), White, Graphics::BlendMode::Alpha);
        // The light follows fan speed through the same curve as the lamp's: v = 0.5 gives alpha
        // 0.75.
        if (v > 0)
            DrawRotated(X(), Y(), Sprite("decals", rust + "ventipane_light"), s, Direction(),
                        {1, 1, 1, std::clamp((2 - v) * v, 0.0f, 1.0f)}, Graphics::BlendMode::Alpha);
    }
    // The door moves right and up by up to 5% of the pane's scaled base size. With a base size of
    // 100, Size() 1 and o = 0.5 it moves 2.5 units. There is no zoom in this, because DrawRotated
    // takes world positions.
    const float a = 0.05f * ToFloat(object.GetBoundsBaseSize()) * Size() * o;
    DrawRotated(X() + a, Y() - a, Sprite("decals", rust + "ventipane_door"), s, Direction(), White,
                Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Sprite("decals", rust + "ventipane_top"), s, Direction(), White, Graphics::BlendMode::Alpha);
}

VentiductView::VentiductView(Game::Ventiduct& duct, SceneViewContext& context) : ObjectView(duct, context), duct(duct) {}

// Uses the ventipane's back and light sprites but has no door, so both are drawn at any level.
void VentiductView::Draw(int32_t)
{
    const std::string rust = duct.IsRusty() ? "rusty_" : "";
    const float s = Size() * context.zoom;
    // Scaling the level by 0.3 keeps the light dim: level 1 gives v = 0.3 and an alpha of 1.7 *
    // 0.3 = 0.51.
    const float v = 0.3f * ToFloat(duct.GetLevel());
    if (duct.HasMount())
        DrawRotated(X(), Y(), Sprite("decals", "mount"), 0.72f * s, Direction(), White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Sprite("decals", rust + "ventipane_back"), s, Direction(), White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Sprite("decals", rust + "ventipane_light"), s, Direction(),
                {1, 1, 1, std::clamp((2 - v) * v, 0.0f, 1.0f)}, Graphics::BlendMode::Alpha);
}

void SprayerView::Draw(int32_t) { DrawAtObject(Sprite("constructions", "sprayer"), White); }

FloorTubeView::FloorTubeView(Game::FloorTube& tube, SceneViewContext& context) : ObjectView(tube, context), tube(tube) {}

// The axis is part of the sprite name, so the angle stays 0 and Direction() is not used. Rust
// changes the tube but not the glass, which has a single look per axis.
void FloorTubeView::Draw(int32_t)
{
    const std::string axis = tube.IsVertical() ? "vertical" : "horizontal";
    const std::string rust = tube.IsRusty() ? "rusty_" : "";
    const float s = Size() * context.zoom;
    DrawRotated(X(), Y(), Sprite("decals", rust + "floor_tube_" + axis), s, 0, White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Sprite("decals", "floor_tube_" + axis + "_glass"), s, 0, {1, 1, 1, 0.8f},
                Graphics::BlendMode::Alpha);
}

FloorReelView::FloorReelView(Game::FloorReel& reel, SceneViewContext& context) : ObjectView(reel, context), reel(reel) {}

void FloorReelView::Draw(int32_t)
{
    const std::string rust = reel.IsRusty() ? "rusty_" : "";
    const float s = Size() * context.zoom;
    // Distance of each rotor from the centre along both axes, in world units and therefore without
    // zoom. The rotors sit on the diagonal, up left and down right.
    const float shift = 0.174f * ToFloat(object.GetBoundsBaseSize()) * Size();
    const float angle = ToFloat(reel.GetFirstAngle());
    const int32_t rotor = Sprite("decals", rust + "floor_reel_rotor");
    DrawRotated(X() - shift, Y() - shift, rotor, 1.05f * s, angle, White, Graphics::BlendMode::Alpha);
    // The second rotor derives its angle from the first but swings to and fro: as the first goes
    // from 0 to Pi it makes one full turn (Pi at Pi / 2, 2 * Pi at Pi), then turns back to 0 as
    // the first completes its round.
    DrawRotated(X() + shift, Y() + shift, rotor, 1.05f * s, (0.5f - 0.5f * std::cos(angle)) * 2 * Pi, White,
                Graphics::BlendMode::Alpha);
    // Body and glass go over the rotors, which show through the translucent glass.
    DrawRotated(X(), Y(), Sprite("decals", rust + "floor_reel_body"), s, Direction(), White, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), Sprite("decals", "floor_reel_glass"), s, Direction(), {1, 1, 1, 0.8f},
                Graphics::BlendMode::Alpha);
}

FloorHumidifierView::FloorHumidifierView(Game::FloorHumidifier& humidifier, SceneViewContext& context)
    : ObjectView(humidifier, context), humidifier(humidifier)
{
}

// The angle comes from the orientation index rather than Direction(), so that it fits the sprite
// chosen by the same index.
void FloorHumidifierView::Draw(int32_t)
{
    const int32_t direction = DirectionIndex(humidifier.GetOrientation());
    DrawRotated(X(), Y(), Sprite("constructions", std::string("floor_humidifier_") + DirectionNames[direction]),
                Size() * context.zoom, DeviceAngles[direction], White, Graphics::BlendMode::Alpha);
}

RampDeviceView::RampDeviceView(Game::Object& device, SceneViewContext& context, std::string prefix)
    : ObjectView(device, context), prefix(std::move(prefix))
{
}

// Index into the sides table of DrawSide: 0 right, 1 left, 2 bottom, 3 top. Angles are compared
// within a small tolerance, since they arrive as rounded floats, and without wrapping by full
// turns; whatever matches nothing counts as right.
int32_t RampDeviceView::Side() const
{
    const float d = Direction();
    if (std::fabs(d - Pi) < 1e-4f)
        return 1;
    if (std::fabs(d - Pi / 2) < 1e-4f)
        return 2;
    if (std::fabs(d + Pi / 2) < 1e-4f)
        return 3;
    return 0;
}

// The sprite is chosen by side and also turned by Direction(), so the art for each side has to be
// drawn with that turn in mind. rampFactor scales it on top of object size and zoom.
void RampDeviceView::DrawSide(float rampFactor) const
{
    static const char* const sides[4] = {"right", "left", "bottom", "top"};
    DrawRotated(X(), Y(), context.sprites.Get("ramp", prefix + "_" + sides[Side()]), rampFactor * Size() * context.zoom,
                Direction(), White, Graphics::BlendMode::Alpha);
}

VaporView::VaporView(Game::Vapor& vapor, SceneViewContext& context, int32_t variant)
    : ObjectView(vapor, context), vapor(vapor), variant(variant)
{
}

// Draws one puff at a screen position, with u as an extra scale factor.
void VaporView::DrawAt(float x, float y, float u) const
{
    if (!context.drawer)
        return;
    // Two variants are at work: the game object's picks the colour, while the view's own, counted
    // from 0, picks the sprite, so variant 0 uses vapor_1. Alpha is held to three quarters of the
    // game's value.
    Graphics::Colour colour = BloodColour(vapor.GetVariant(), context.redBlood);
    colour.a = ToFloat(vapor.GetAlpha()) * 0.75f;
    context.drawer->DrawSpriteRotated(x, y, context.sprites.Get("ramp", "vapor_" + std::to_string(variant + 1)),
                                      Size() * context.zoom * u, Direction(), colour, Graphics::BlendMode::Additive);
}
} // namespace Vermora::Render
