/*
 * Paints the game's devices and ground marks: feeders, lamps, humidifiers, display, ramp border,
 * ventilators, pipes, puddles and stains. Small helpers draw shared parts such as metal, bolts,
 * rotors and rails, and the Paint functions combine them into sprite lists, one list per function.
 * Several sprites are layers of one object and share canvas size and centre, so their measures
 * must be changed together. Parts that have a direction are either drawn facing +x, to be turned
 * later, or turned here by an angle; in these coordinates y points down.
 */
#include "tools/art/sets/DeviceArt.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Art
{
namespace
{
const Colour Steel = Rgb(0x8C949C);
const Colour DarkSteel = Rgb(0x4A5058);
const Colour Rust = Rgb(0xA0582A);
const Colour Glass = Rgb(0xBFE4F2, 0.35f);
const Colour White = Rgb(0xFFFFFF);

// The first point gets the bright end and the second the dark one, so callers set the light's
// direction by the order and position of the points.
Paint Metal(Vec from, Vec to, Colour base)
{
    return Grain(Linear(from, Shade(base, 1.2f), to, Shade(base, 0.8f)), 5, 12, 0.08f);
}

void Glow(Painter& p, Vec centre, float radius, Colour colour)
{
    // Fades to the same colour at zero alpha rather than to another colour, so the edge thins out
    // without changing its hue.
    p.Fill(Circle(centre, radius), Radial(centre, radius, colour, WithAlpha(colour, 0.0f)));
}

// Puts a bolt in each corner, inset from the box and not from the canvas: the box 6..274 with
// inset 12 gives 18 and 262 on both axes.
void Bolts(Painter& p, Box box, float inset, float radius)
{
    for (Vec at : {Vec{box.left + inset, box.top + inset}, Vec{box.right - inset, box.top + inset},
                   Vec{box.left + inset, box.bottom - inset}, Vec{box.right - inset, box.bottom - inset}})
        p.Outlined(Circle(at, radius), Ball(at, radius, Steel, at + Vec{-1, -1}), Ink, 1.2f);
}

// A grate: a metal frame with slats.
void Grate(Painter& p, float size, Colour metal, bool door)
{
    Vec c{size / 2, size / 2};
    // The plate stops 6 pixels short of the canvas edge, and the dark opening is 16 smaller on
    // each side, so a frame of 16 pixels remains.
    float half = size / 2 - 6;
    p.Outlined(RoundBox(c, {half, half}, 14), Metal({0, 0}, {size, size}, metal), Ink, InkWidth);
    p.Fill(RoundBox(c, {half - 16, half - 16}, 8), Shade(metal, 0.35f));
    if (door)
    {
        for (int i = 0; i < 6; ++i)
        {
            float y = 28 + float(i) * (size - 56) / 5;
            p.Outlined(RoundBox({c.x, y}, {half - 22, 7}, 3), Metal({0, y - 7}, {0, y + 7}, metal), Ink, 1.5f);
        }
    }
    Bolts(p, {6, 6, size - 6, size - 6}, 12, 5);
}

// A fan rotor of n blades.
void Rotor(Painter& p, Vec c, float radius, int blades, Colour metal)
{
    for (int i = 0; i < blades; ++i)
    {
        // Divides the full turn evenly, so five blades stand 72 degrees apart. With no blades the
        // loop is skipped and nothing divides by zero.
        float angle = float(i) * 6.2831853f / float(blades);
        // The ellipse is centred halfway out with half the radius as its long half axis, so it
        // spans from hub to tip. The extra 0.3 radians twist it off the spoke for a propeller
        // look.
        p.Outlined(Ellipse(Polar(c, angle, radius * 0.5f), radius * 0.5f, radius * 0.18f, angle + 0.3f),
                   Metal(c, Polar(c, angle, radius), metal), Ink, 1.5f);
    }
    // The hub comes last to cover the blades' inner ends.
    p.Outlined(Circle(c, radius * 0.18f), Ball(c, radius * 0.18f, metal, c), Ink, 1.5f);
}

// Draws a straight pipe along the whole canvas length. The vertical flag only swaps the axes, so
// both directions share the steps below.
void Pipe(Painter& p, float length, float thickness, bool vertical, Colour metal, bool glass)
{
    Vec a = vertical ? Vec{thickness / 2, 0} : Vec{0, thickness / 2};
    Vec b = vertical ? Vec{thickness / 2, length} : Vec{length, thickness / 2};
    Shape body = RoundBox(a + (b - a) * 0.5f,
                          vertical ? Vec{thickness / 2 - 4, length / 2} : Vec{length / 2, thickness / 2 - 4}, 4);
    // These points mark the body's two long edges, 4 pixels in from the canvas: 4 and 60 for a
    // thickness of 64. The glass gradient runs between them.
    Vec across0 = vertical ? Vec{4, 0} : Vec{0, 4};
    Vec across1 = vertical ? Vec{thickness - 4, 0} : Vec{0, thickness - 4};
    if (glass)
    {
        // Glass is just two translucent fills without ink or collars, and the metal colour is not
        // used.
        p.Fill(body, Linear(across0, Rgb(0xE0F4FF, 0.5f), across1, Rgb(0x80B0D0, 0.25f)));
        // A negative Grow shrinks the shape: at thickness 64 the half width falls from 28 to 5.6,
        // leaving a narrow streak of light.
        p.Fill(Grow(body, -thickness * 0.35f), Rgb(0xFFFFFF, 0.15f));
        return;
    }
    p.Fill(Grow(body, 2), Ink);
    p.Fill(body, Linear(across0, Shade(metal, 0.7f), across1, Shade(metal, 0.7f)));
    // A brighter core inside the dark body makes the pipe look round; at thickness 64 its half
    // width is 15.2.
    p.Fill(Grow(body, -thickness * 0.2f), Grain(Solid(Shade(metal, 1.15f)), 9, 10, 0.1f));
    // Places three collars, at 0.1, 0.5 and 0.9 of the length; for 256 that is about 26, 128 and
    // 230.
    for (float t = 0.1f; t < 1.0f; t += 0.4f)
    {
        Vec at = a + (b - a) * t;
        p.Fill(RoundBox(at, vertical ? Vec{thickness / 2, 6} : Vec{6, thickness / 2}, 2), Shade(metal, 0.6f));
    }
}

// A flat silhouette facing +x. Measures are fractions of the size, so it scales freely; a name
// other than "flea" or "aphid" gives a bug.
void Creature(Painter& p, Vec c, float size, const std::string& creature, Colour colour)
{
    if (creature == "flea")
    {
        p.Fill(
            Stroke({c + Vec{-size * 0.1f, 0}, c + Vec{-size * 0.4f, size * 0.35f}, c + Vec{-size * 0.5f, size * 0.2f}},
                   size * 0.06f, size * 0.03f),
            colour);
        p.Fill(Ellipse(c, size * 0.35f, size * 0.22f), colour);
        p.Fill(Circle(c + Vec{size * 0.35f, -size * 0.05f}, size * 0.12f), colour);
        return;
    }
    // A bug differs from an aphid by its wider body and the dark line along its back.
    bool bug = creature != "aphid";
    for (int i = -1; i <= 1; ++i)
        for (float side : {-1.0f, 1.0f})
            p.Fill(Capsule(c + Vec{float(i) * size * 0.18f, 0}, c + Vec{float(i) * size * 0.25f, side * size * 0.38f},
                           size * 0.025f),
                   colour);
    p.Fill(Ellipse(c, size * 0.34f, bug ? size * 0.28f : size * 0.24f), colour);
    p.Fill(Circle(c + Vec{size * 0.36f, 0}, size * 0.13f), colour);
    if (bug)
        p.Fill(Capsule(c + Vec{-size * 0.3f, 0}, c + Vec{size * 0.3f, 0}, size * 0.015f), Shade(colour, 0.3f));
}
} // namespace

// Paints a creature's silhouette on a canvas the caller owns, choosing colour and shape from its
// name.
void Sign(Painter& p, Vec centre, float size, const std::string& creature)
{
    // A name not listed gets the light green at the end. The plain "aphid" of the feeder signs
    // relies on that.
    Colour colour = creature == "green_bug"     ? Rgb(0x3E9C3A)
                    : creature == "red_bug"     ? Rgb(0xD0302A)
                    : creature == "flea"        ? Rgb(0x8A5A2B)
                    : creature == "red_aphid"   ? Rgb(0xD85A40)
                    : creature == "white_aphid" ? Rgb(0xB8B4A8)
                                                : Rgb(0x7ACC3C);
    // The ending decides, so "aphid" and "red_aphid" share one shape; anything else except "flea"
    // becomes a bug.
    std::string kind = creature == "flea" ? "flea" : creature.ends_with("aphid") ? "aphid" : "bug";
    Creature(p, centre, size, kind, Shade(colour, 0.9f));
}

SpriteList PaintConstructions()
{
    SpriteList list;
    // The names go into the sprite names, as in "feeder_green_bug_sign", and also select the
    // picture in Sign.
    for (const char* creature : {"aphid", "green_bug", "red_bug", "flea"})
    {
        AddCentred(list, std::string("feeder_") + creature + "_sign", 130, 130,
                   [&](Painter& p)
                   {
                       p.Outlined(RoundBox({65, 65}, {58, 58}, 12), Rgb(0xF0E8C8), Ink, InkWidth);
                       Sign(p, {65, 65}, 110, creature);
                   });
    }
    AddCentred(list, "feeder_lamp_light", 200, 200, [](Painter& p) { Glow(p, {100, 100}, 98, Rgb(0xFFF0A0, 0.9f)); });
    AddCentred(list, "feeder_top", 350, 350,
               [](Painter& p)
               {
                   p.Outlined(RoundBox({175, 175}, {168, 168}, 40), Metal({0, 0}, {350, 350}, Steel), Ink, 3);
                   p.Fill(RoundBox({175, 175}, {130, 130}, 28), Shade(Steel, 0.6f));
                   p.Fill(Circle({175, 175}, 110), Radial({175, 175}, 110, Rgb(0x6A5030), Rgb(0x3A2A18)));
                   Bolts(p, {8, 8, 342, 342}, 26, 9);
               });
    AddCentred(list, "feeder_glass", 350, 350,
               [](Painter& p)
               {
                   p.Fill(Circle({175, 175}, 160), Radial({140, 130}, 180, Rgb(0xFFFFFF, 0.55f), Glass));
                   p.Fill(Ring({175, 175}, 158, 5), Rgb(0xE0F0FF, 0.6f));
                   p.Fill(Ellipse({120, 110}, 50, 25, -0.7f), Rgb(0xFFFFFF, 0.5f));
               });
    // The shadow's box is 4 pixels larger on each side than that of the feeder's top, so a dark
    // rim shows around it when both share a centre.
    AddCentred(list, "feeder_shadow", 360, 360,
               [](Painter& p) {
                   p.Fill(RoundBox({180, 180}, {172, 172}, 44), Rgb(0));
               });
    // The views turn lamp heads, their glow and floor humidifiers to the direction: each faces +x, and
    // only its light, baked in from the screen's top left, differs by direction.
    for (const Direction& d : Directions)
    {
        std::string suffix = d.name;
        // Turns the screen's top left into the sprite's own frame. The view later rotates the
        // sprite by the angle, which brings the light back to the top left. At angle 0 it is (-1,
        // -1); for a half turn it becomes (1, 1).
        Vec lit = Rotate({-1, -1}, -d.angle);
        AddCentred(list, "lamp_head_" + suffix, 160, 160,
                   [&](Painter& p)
                   {
                       Vec c{80, 80};
                       // At angle 0 the highlight lands at (50, 50), up and left of the centre.
                       p.Outlined(Circle(c, 62), Ball(c, 62, DarkSteel, c + lit * 30), Ink, InkWidth);
                       Vec front{118, 80};
                       p.Outlined(Ellipse(front, 22, 46), Rgb(0xFFF4C0), Ink, 2);
                       p.Fill(Ellipse(front, 12, 30), Rgb(0xFFFFFF));
                       p.Fill(Capsule({60, 80}, {25, 80}, 10), Shade(DarkSteel, 0.7f));
                   });
        Add(list, "lamp_light_" + suffix, 640, 640, {320, 320},
            [&](Painter& p)
            {
                Vec c{320, 320};
                // The cone opens 0.45 radians, about 26 degrees, to either side of +x, with its
                // tip at the pivot.
                Shape cone = Polygon({c, Polar(c, -0.45f, 330), Polar(c, 0, 320), Polar(c, 0.45f, 330)});
                p.Fill(Intersect(cone, Circle(c, 318)),
                       [c](Vec v)
                       {
                           // The distance runs from 0 at the lamp to 1 at 320 pixels. The root
                           // keeps the beam bright for long and drops it late: alpha is about 0.78
                           // at 80 pixels and 0.45 at 240.
                           float t = std::clamp(Length(v - c) / 320.0f, 0.0f, 1.0f);
                           return Rgb(0xFFF6D0, 0.9f * std::sqrt(1 - t));
                       });
                Glow(p, c, 60, Rgb(0xFFFFE0, 0.8f));
            });
        AddCentred(list, "floor_humidifier_" + suffix, 200, 200,
                   [&](Painter& p)
                   {
                       Vec c{100, 100};
                       // The bright end of the metal lies on the lit side, so it differs by
                       // direction although the shape does not.
                       p.Outlined(RoundBox(c, {80, 80}, 20), Metal(c + lit * 80, c - lit * 80, Steel), Ink, InkWidth);
                       p.Fill(Circle(c, 52), Shade(Steel, 0.5f));
                       for (int i = -2; i <= 2; ++i)
                           p.Fill(Capsule(c + Vec{-40, float(i) * 16}, c + Vec{40, float(i) * 16}, 4), Rgb(0x2A3038));
                       // The nozzle marks the front at +x and is drawn outside the grille, over
                       // the casing's edge.
                       p.Outlined(Circle({172, 100}, 16), Rgb(0x80C8F0), Ink, 2);
                   });
    }
    AddCentred(list, "display_stand_top", 100, 100,
               [](Painter& p)
               {
                   p.Outlined(Circle({50, 50}, 44), Ball({50, 50}, 44, Steel, {40, 38}), Ink, InkWidth);
                   p.Fill(Circle({50, 50}, 14), DarkSteel);
               });
    AddCentred(list, "display_stand_bottom", 100, 100,
               [](Painter& p)
               {
                   p.Outlined(RoundBox({50, 50}, {44, 44}, 10), Metal({0, 0}, {100, 100}, DarkSteel), Ink, InkWidth);
                   Bolts(p, {6, 6, 94, 94}, 10, 4);
               });
    AddCentred(list, "display_logo", 160, 160,
               [](Painter& p)
               {
                   p.Fill(Circle({80, 80}, 70), Rgb(0x1C3A1C, 0.9f));
                   p.Fill(Stroke({{30, 100}, {55, 60}, {80, 95}, {105, 55}, {130, 80}}, 12, 8), Rgb(0x70E050));
                   p.Fill(Circle({132, 78}, 12), Rgb(0x70E050));
               });
    // The display frame: nine pieces of one dark bevelled panel.
    const float piece = 64;
    // The painter draws the whole panel, three pieces wide and high, relative to the given origin,
    // so the frame and its gradients continue across the pieces.
    AddNinePieces(list, "display_", piece,
                  [&](Painter& p, Vec origin)
                  {
                      // The centre lies one and a half pieces in, at 96. The three boxes then
                      // shrink by 4 and 22 pixels for outline, bevel and screen.
                      Vec c = origin + Vec{piece * 1.5f, piece * 1.5f};
                      p.Fill(RoundBox(c, {piece * 1.5f, piece * 1.5f}, 30), Ink);
                      // The 192 in these gradients is three times the piece size written out;
                      // change it along with the size.
                      p.Fill(RoundBox(c, {piece * 1.5f - 4, piece * 1.5f - 4}, 26),
                             Linear(origin, Rgb(0x7A8088), origin + Vec{192, 192}, Rgb(0x30343A)));
                      p.Fill(RoundBox(c, {piece * 1.5f - 22, piece * 1.5f - 22}, 10),
                             Linear(origin, Rgb(0x102018), origin + Vec{0, 192}, Rgb(0x081410)));
                  });
    AddCentred(list, "sprayer", 200, 200,
               [](Painter& p)
               {
                   Vec c{100, 100};
                   p.Outlined(Circle(c, 70), Ball(c, 70, Rgb(0xC8CC40), {85, 80}), Ink, InkWidth);
                   // The barrel points to +x, ending in a dark opening at x = 182.
                   p.Outlined(Capsule(c, {180, 100}, 16, 10), Metal({100, 84}, {100, 116}, Steel), Ink, InkWidth);
                   p.Fill(Circle(c, 26), Rgb(0x505020));
                   p.Fill(Circle({182, 100}, 6), Rgb(0x101010));
               });
    return list;
}

// Paints white shapes whose alpha varies. Their canvases match the feeder's top and the floor
// tubes and reels, so a mask laid on such a sprite lines up with it.
SpriteList PaintMasks()
{
    SpriteList list;
    AddCentred(list, "feeder_blinks_mask", 350, 350,
               [](Painter& p)
               {
                   // Eight lights, about 45 degrees apart, on a circle of radius 140; with their
                   // glow they reach 166 of the 175 pixels available.
                   for (int i = 0; i < 8; ++i)
                       Glow(p, Polar({175, 175}, float(i) * 0.785f, 140), 26, White);
               });
    Add(list, "floor_tube_vertical_mask", 64, 256, {0, 0},
        [](Painter& p) {
            // Covers x from 18 to 46, inside the pipe's body of 4 to 60. The alpha rises across
            // the tube and not along it, so it does not change down the length.
            p.Fill(RoundBox({32, 128}, {14, 124}, 10),
                   Linear({18, 0}, Rgb(0xFFFFFF, 0.2f), {46, 0}, Rgb(0xFFFFFF, 0.9f)));
        });
    Add(list, "floor_tube_horizontal_mask", 256, 64, {0, 0},
        [](Painter& p) {
            // The vertical mask with x and y swapped; keep their numbers the same.
            p.Fill(RoundBox({128, 32}, {124, 14}, 10),
                   Linear({0, 18}, Rgb(0xFFFFFF, 0.2f), {0, 46}, Rgb(0xFFFFFF, 0.9f)));
        });
    AddCentred(list, "floor_reel_mask", 256, 256,
               [](Painter& p) {
                   p.Fill(Ring({128, 128}, 100, 30), Radial({128, 128}, 128, White, Rgb(0xFFFFFF, 0.3f)));
               });
    return list;
}

namespace
{
// The ramp's border pieces. The scene draws each at half scale about the middle of its 240-unit cell, so a piece
// is 480 units along the side it runs on; the rail runs along the cell's middle line and out through both ends,
// so neighbouring cells join. Drawn for the top side (the outside up, its shadow falling inward); the scene turns
// them for the other sides.
constexpr float RampCell = 480;
constexpr float RailHalf = 22;
constexpr float RailShadow = 22;
// Twice 22 + 22 + 12 is 112, so the rail's middle line lies at y 56, exactly half the height. The
// bar covers 34 to 78, the shadow ends at 100, and 12 pixels stay free.
constexpr float RampPieceHeight = 2 * (RailHalf + RailShadow + 12);

// A rail from x0 to x1 along y (the ends may lie outside the piece, so that it runs out flush): its inward shadow,
// the steel bar lit from the outside, a groove and a highlight.
void HorizontalRail(Painter& p, float y, float x0, float x1)
{
    // The shadow begins at the bar's lower edge and fades from alpha 0.4 to nothing. It is painted
    // first so that the bar's outline stays on top.
    p.Fill(Polygon({{x0, y + RailHalf}, {x1, y + RailHalf}, {x1, y + RailHalf + RailShadow}, {x0, y + RailHalf + RailShadow}}),
           Linear({0, y + RailHalf}, Rgb(0x000000, 0.4f), {0, y + RailHalf + RailShadow}, Rgb(0x000000, 0.0f)));
    p.Outlined(Polygon({{x0, y - RailHalf}, {x1, y - RailHalf}, {x1, y + RailHalf}, {x0, y + RailHalf}}),
               Metal({0, y - RailHalf}, {0, y + RailHalf}, Steel), Ink, InkWidth);
    p.Fill(Polygon({{x0, y + 4}, {x1, y + 4}, {x1, y + 8}, {x0, y + 8}}), Shade(Steel, 0.6f));
    p.Fill(Polygon({{x0, y - 15}, {x1, y - 15}, {x1, y - 12}, {x0, y - 12}}), Rgb(0xFFFFFF, 0.35f));
}

// The same rail running down along x, its outside to the left.
void VerticalRail(Painter& p, float x, float y0, float y1)
{
    // The same measures as in HorizontalRail with the axes swapped. The corner piece joins the
    // two, so a change to one offset has to be made in both.
    p.Fill(Polygon({{x + RailHalf, y0}, {x + RailHalf + RailShadow, y0}, {x + RailHalf + RailShadow, y1}, {x + RailHalf, y1}}),
           Linear({x + RailHalf, 0}, Rgb(0x000000, 0.4f), {x + RailHalf + RailShadow, 0}, Rgb(0x000000, 0.0f)));
    p.Outlined(Polygon({{x - RailHalf, y0}, {x + RailHalf, y0}, {x + RailHalf, y1}, {x - RailHalf, y1}}),
               Metal({x - RailHalf, 0}, {x + RailHalf, 0}, Steel), Ink, InkWidth);
    p.Fill(Polygon({{x + 4, y0}, {x + 8, y0}, {x + 8, y1}, {x + 4, y1}}), Shade(Steel, 0.6f));
    p.Fill(Polygon({{x - 15, y0}, {x - 12, y0}, {x - 12, y1}, {x - 15, y1}}), Rgb(0xFFFFFF, 0.35f));
}

// A rail that ends inside the piece in a slanted face: at x0 (the rail's left end) or x1.
void BevelledRail(Painter& p, float y, float x0, float x1, bool endsRight)
{
    // The slant is as long as the bar is high, 44 pixels, so the end face stands at 45 degrees.
    const float slant = 2 * RailHalf;
    // The outer edge is the shorter one. For a right end at x1 = 336 it stops at 292, while the
    // inner edge runs on to 336.
    const std::vector<Vec> bar = endsRight
                                     ? std::vector<Vec>{{x0, y - RailHalf}, {x1 - slant, y - RailHalf}, {x1, y + RailHalf}, {x0, y + RailHalf}}
                                     : std::vector<Vec>{{x0 + slant, y - RailHalf}, {x1, y - RailHalf}, {x1, y + RailHalf}, {x0, y + RailHalf}};
    // Runs to the full x1 or x0, because it hangs from the inner edge, which is the long one.
    p.Fill(Polygon({{x0, y + RailHalf}, {x1, y + RailHalf}, {x1, y + RailHalf + RailShadow}, {x0, y + RailHalf + RailShadow}}),
           Linear({0, y + RailHalf}, Rgb(0x000000, 0.4f), {0, y + RailHalf + RailShadow}, Rgb(0x000000, 0.0f)));
    p.Outlined(Polygon(bar), Metal({0, y - RailHalf}, {0, y + RailHalf}, Steel), Ink, InkWidth);
    // Midpoint of the slanted face, where the small dot goes: 314 for an end at 336.
    const Vec face = endsRight ? Vec{x1 - slant / 2, y} : Vec{x0 + slant / 2, y};
    p.Fill(Circle(face, 5), Shade(Steel, 0.6f));
}
} // namespace

// Paints the border pieces, followed by lamps and humidifiers for the four sides, their light and
// the vapour. The border pieces are drawn for one side only, while lamps and humidifiers have a
// sprite for each side.
SpriteList PaintRamp()
{
    SpriteList list;
    const float middle = RampCell / 2;
    const float beyond = 20; // the rails run out past the piece's edges, so no outline closes them there
    const float y = RampPieceHeight / 2;
    Add(list, "border_corner", RampCell, RampCell, {middle, middle},
        [&](Painter& p)
        {
            // Both rails start at the cell's middle and leave through the right and bottom edges;
            // the post painted afterwards hides their joint.
            HorizontalRail(p, middle, middle, RampCell + beyond);
            VerticalRail(p, middle, middle, RampCell + beyond);
            Vec c{middle, middle};
            p.Fill(Circle(c + Vec{10, 10}, 44), Radial(c + Vec{10, 10}, 44, Rgb(0x000000, 0.4f), Rgb(0x000000, 0.0f)));
            // At a half size of 38 the post is wider than the rails' 22, so it covers both of
            // their closed ends.
            p.Outlined(RoundBox(c, {38, 38}, 12), Metal(c - Vec{38, 38}, c + Vec{38, 38}, Steel), Ink, InkWidth);
            p.Outlined(Circle(c, 14), Ball(c, 14, DarkSteel, c - Vec{4, 4}), Ink, 1.5f);
        });
    Add(list, "border_side_a", RampCell, RampPieceHeight, {middle, y},
        [&](Painter& p) { HorizontalRail(p, y, -beyond, RampCell + beyond); });
    Add(list, "border_side_b", RampCell, RampPieceHeight, {middle, y},
        [&](Painter& p)
        {
            HorizontalRail(p, y, -beyond, RampCell + beyond);
            // The plate stands out 4 pixels above and below the bar. The bolts use the same box
            // with an inset of 9, which puts them at x 215 and 265 and y 39 and 73.
            p.Outlined(RoundBox({middle, y}, {34, RailHalf + 4}, 5), Metal({0, y - RailHalf}, {0, y + RailHalf}, DarkSteel),
                       Ink, 1.5f);
            Bolts(p, {middle - 34, y - RailHalf - 4, middle + 34, y + RailHalf + 4}, 9, 4);
        });
    // The rail enters from the left and ends at x = 336, past the cell's middle at 240. The left
    // bevel mirrors it, starting at 144.
    Add(list, "border_bevel_right", RampCell, RampPieceHeight, {middle, y},
        [&](Painter& p) { BevelledRail(p, y, -beyond, middle + 96, true); });
    Add(list, "border_bevel_left", RampCell, RampPieceHeight, {middle, y},
        [&](Painter& p) { BevelledRail(p, y, middle - 96, RampCell + beyond, false); });
    // Each side's outward direction in radians; y points down, so the top is minus a quarter turn.
    const struct
    {
        const char* side;
        float angle;
    } sides[] = {{"top", -1.5707963f}, {"bottom", 1.5707963f}, {"left", 3.1415926f}, {"right", 0.0f}};
    for (const auto& side : sides)
    {
        AddCentred(list, std::string("lamp_") + side.side, 120, 120,
                   [&](Painter& p)
                   {
                       Vec c{60, 60};
                       // The extra quarter turn lays the housing's long side across the direction
                       // it faces, so the top and bottom lamps lie flat and the left and right
                       // ones stand upright.
                       p.Outlined(RoundBox(c, {44, 26}, 10, side.angle + 1.5707963f),
                                  Metal({0, 0}, {120, 120}, DarkSteel), Ink, InkWidth);
                       p.Fill(Ellipse(Polar(c, side.angle, 14), 10, 30, side.angle), Rgb(0xFFF0B0));
                   });
        AddCentred(
            list, std::string("humidifier_") + side.side, 120, 120,
            [&](Painter& p)
            {
                Vec c{60, 60};
                p.Outlined(RoundBox(c, {46, 30}, 12, side.angle + 1.5707963f), Metal({0, 0}, {120, 120}, Steel), Ink,
                           InkWidth);
                // Three nozzles in a row across the facing direction, 16 pixels toward the side.
                // For "right" they sit at (76, 42), (76, 60) and (76, 78).
                for (int i = -1; i <= 1; ++i)
                    p.Fill(Circle(Polar(c, side.angle, 16) + Rotate({0, float(i) * 18}, side.angle), 6), Rgb(0x4080B0));
            });
    }
    AddCentred(list, "lamp_light", 256, 256, [](Painter& p) { Glow(p, {128, 128}, 126, Rgb(0xFFF4C0, 0.9f)); });
    AddCentred(list, "humidifier_light", 256, 256, [](Painter& p) { Glow(p, {128, 128}, 126, Rgb(0xA0E0FF, 0.8f)); });
    for (int i = 1; i <= 4; ++i)
    {
        AddCentred(list, "vapor_" + std::to_string(i), 256, 256,
                   [&](Painter& p)
                   {
                       Vec c{128, 128};
                       p.Fill(Circle(c, 70), Radial(c, 70, Rgb(0xF0F8FF, 0.55f), Rgb(0xF0F8FF, 0.0f)));
                       for (int k = 0; k < 7; ++k)
                       {
                           // Seven puffs, a seventh of a turn apart; the frame number turns the
                           // whole group by 0.9 radians, so the frames differ.
                           float angle = float(k) * 0.8976f + float(i) * 0.9f;
                           // The remainders stand in for random numbers and give the same picture
                           // on every run. For k = 2 and i = 1, 45 % 30 gives a reach of 60, and
                           // 33 % 25 on the next line a radius of 48.
                           float reach = 45.0f + float((k * 17 + i * 11) % 30);
                           float radius = 40.0f + float((k * 13 + i * 7) % 25);
                           Vec at = Polar(c, angle, reach);
                           p.Fill(Circle(at, radius), Radial(at, radius, Rgb(0xF0F8FF, 0.5f), Rgb(0xF0F8FF, 0.0f)));
                       }
                   });
    }
    return list;
}

SpriteList PaintDecals()
{
    SpriteList list;
    // Puddles and splats are numbered from 0, while the stains and dust below start at 1.
    for (int i = 0; i < 8; ++i)
    {
        AddCentred(list, "puddle_" + std::to_string(i), 256, 256,
                   [&](Painter& p)
                   {
                       // An ellipse with two round lobes; the index turns the parts by different
                       // amounts, so the outlines differ and do not merely rotate.
                       Shape puddle = Union({Ellipse({128, 128}, 95, 75, float(i) * 0.4f),
                                             Circle(Polar({128, 128}, float(i), 70), 40),
                                             Circle(Polar({128, 128}, float(i) + 2.5f, 60), 35)});
                       p.Fill(puddle, Radial({128, 128}, 120, Rgb(0xFFFFFF, 0.8f), Rgb(0xFFFFFF, 0.5f)));
                   });
        AddCentred(list, "splat_" + std::to_string(i), 256, 256,
                   [&](Painter& p)
                   {
                       p.Fill(Circle({128, 128}, 55), Rgb(0xFFFFFF, 0.85f));
                       for (int k = 0; k < 9; ++k)
                       {
                           // Nine rays, a ninth of a turn apart, with the set turned a little
                           // further for each splat.
                           float angle = float(k) * 0.698f + float(i) * 0.37f;
                           // Remainders vary the ray length between 80 and 119 in a repeatable
                           // way: k = 1 and i = 0 give 109.
                           float reach = 80.0f + float((k * 29 + i * 13) % 40);
                           p.Fill(Capsule({128, 128}, Polar({128, 128}, angle, reach), 16, 4), Rgb(0xFFFFFF, 0.85f));
                           p.Fill(Circle(Polar({128, 128}, angle + 0.3f, reach + 10), 7), Rgb(0xFFFFFF, 0.85f));
                       }
                   });
    }
    for (int i = 1; i <= 5; ++i)
    {
        // These names have no underscore before the number ("stain1"), unlike "dust_1".
        AddCentred(list, "stain" + std::to_string(i), 256, 256,
                   [&](Painter& p) {
                       // The seed depends on the number, so each stain gets its own pattern and
                       // keeps it from run to run.
                       Blotches(p, {128, 128}, 70, 10, uint32_t(i * 7 + 100), Rgb(0xFFFFFF, 0.35f), 36);
                   });
    }
    for (int i = 1; i <= 4; ++i)
    {
        AddCentred(list, "dust_" + std::to_string(i), 256, 256,
                   [&](Painter& p) {
                       Blotches(p, {128, 128}, 100, 40, uint32_t(i * 3 + 200), Rgb(0xC8B898, 0.5f), 8);
                   });
    }
    AddCentred(list, "tree_pot", 240, 240,
               [](Painter& p)
               {
                   p.Outlined(Circle({120, 120}, 110), Ball({120, 120}, 110, Rgb(0xB0603A), {100, 95}), Ink, 3);
                   p.Fill(Circle({120, 120}, 88), Radial({120, 120}, 88, Rgb(0x4A3020), Rgb(0x2A1A10)));
               });
    AddCentred(list, "mount", 220, 220,
               [](Painter& p)
               {
                   // Fades to zero alpha at the edge so that the earth blends into the ground; the
                   // darker clods on top stay nearer the middle.
                   p.Fill(Circle({110, 110}, 105), Radial({110, 110}, 105, Rgb(0x6A4A2A, 0.9f), Rgb(0x5A3A20, 0.0f)));
                   Blotches(p, {110, 110}, 60, 12, 77, Rgb(0x3A2612, 0.8f), 10);
               });
    // The same five layers for clean and rusty metal, 280 pixels square. Only the name prefix and
    // the metal change, and the light does not use the metal.
    for (bool rusty : {false, true})
    {
        std::string prefix = rusty ? "rusty_ventipane_" : "ventipane_";
        Colour metal = rusty ? Rust : Steel;
        AddCentred(list, prefix + "back", 280, 280, [&](Painter& p) { Grate(p, 280, Shade(metal, 0.8f), false); });
        AddCentred(
            list, prefix + "door", 280, 280,
            [&](Painter& p)
            {
                for (int i = 0; i < 6; ++i)
                {
                    // Slats at y 40 to 240 are centred on 140. Each is 20 high at a spacing of 40,
                    // so equal gaps stay transparent and what lies behind shows through.
                    float y = 40 + float(i) * 40;
                    p.Outlined(RoundBox({140, y}, {104, 10}, 3), Metal({0, y - 10}, {0, y + 10}, metal), Ink, 1.5f);
                }
            });
        AddCentred(list, prefix + "top", 280, 280, [&](Painter& p) { Rotor(p, {140, 140}, 110, 5, metal); });
        AddCentred(list, prefix + "light", 280, 280,
                   [&](Painter& p) {
                       Glow(p, {140, 140}, 135, Rgb(0xFFE8A0, 0.7f));
                   });
    }
    AddCentred(list, "top_leaves", 300, 300,
               [](Painter& p)
               {
                   // The darker leaves go first and spread wider, so they show around and between
                   // the lighter ones.
                   Blotches(p, {150, 150}, 100, 16, 301, Rgb(0x3E8A2A, 0.95f), 30);
                   Blotches(p, {150, 150}, 90, 10, 302, Rgb(0x5CB040, 0.9f), 20);
               });
    AddCentred(list, "bottom_leaves", 300, 300,
               [](Painter& p) {
                   Blotches(p, {150, 150}, 110, 18, 303, Rgb(0x2A6A1E, 0.95f), 30);
               });
    for (const Direction& d : Directions)
    {
        AddCentred(list, std::string("lamp_base_") + d.name, 160, 160,
                   [&](Painter& p)
                   {
                       // Unlike the lamp heads in PaintConstructions, the base has the direction's
                       // angle drawn in here, with its metal shading left fixed to the canvas.
                       p.Outlined(RoundBox({80, 80}, {60, 60}, 16, d.angle), Metal({0, 0}, {160, 160}, DarkSteel), Ink,
                                  InkWidth);
                       p.Fill(Capsule({80, 80}, Polar({80, 80}, d.angle, 60), 12), Shade(DarkSteel, 0.6f));
                   });
    }
    AddCentred(list, "display_base_top", 120, 120,
               [](Painter& p) {
                   p.Outlined(Circle({60, 60}, 54), Metal({0, 0}, {120, 120}, DarkSteel), Ink, InkWidth);
               });
    AddCentred(list, "display_base_bottom", 120, 120,
               [](Painter& p) {
                   p.Outlined(RoundBox({60, 60}, {54, 54}, 8), Metal({0, 0}, {120, 120}, DarkSteel), Ink, InkWidth);
               });
    for (bool rusty : {false, true})
    {
        std::string prefix = rusty ? "rusty_floor_" : "floor_";
        Colour metal = rusty ? Rust : Steel;
        // The tubes have their origin at the top left corner instead of the centre, as do their
        // masks and glass.
        Add(list, prefix + "tube_vertical", 64, 256, {0, 0}, [&](Painter& p) { Pipe(p, 256, 64, true, metal, false); });
        Add(list, prefix + "tube_horizontal", 256, 64, {0, 0},
            [&](Painter& p) { Pipe(p, 256, 64, false, metal, false); });
        AddCentred(list, prefix + "reel_body", 256, 256,
                   [&](Painter& p)
                   {
                       p.Outlined(Circle({128, 128}, 120), Metal({0, 0}, {256, 256}, metal), Ink, 3);
                       // The dark well has radius 96 and the rotor, a separate sprite, has 92, so
                       // the rotor fits inside with 4 pixels to spare.
                       p.Fill(Circle({128, 128}, 96), Shade(metal, 0.4f));
                       Bolts(p, {20, 20, 236, 236}, 20, 7);
                   });
        AddCentred(list, prefix + "reel_rotor", 200, 200, [&](Painter& p) { Rotor(p, {100, 100}, 92, 3, metal); });
    }
    // Only one glass set exists for both metals, since Pipe leaves the metal out when drawing
    // glass.
    Add(list, "floor_tube_vertical_glass", 64, 256, {0, 0}, [](Painter& p) { Pipe(p, 256, 64, true, Steel, true); });
    Add(list, "floor_tube_horizontal_glass", 256, 64, {0, 0}, [](Painter& p) { Pipe(p, 256, 64, false, Steel, true); });
    AddCentred(list, "floor_reel_glass", 256, 256,
               [](Painter& p) {
                   // Radius 100 covers the well's 96 with a small overlap; the gradient's centre
                   // is moved up and left to suggest a reflection.
                   p.Fill(Circle({128, 128}, 100), Radial({100, 100}, 130, Rgb(0xFFFFFF, 0.5f), Glass));
               });
    return list;
}
} // namespace Vermora::Art
