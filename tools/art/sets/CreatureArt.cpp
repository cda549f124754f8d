/*
 * Paints worms, eggs, bugs, aphids, berries and drops as sprites, plus one large lens sprite with
 * two extra maps. The Add functions get a name, a canvas size, sometimes a pivot, and a lambda
 * that draws in canvas pixels with y down. Many of these lambdas capture locals and loop variables
 * by reference, so they are valid only while those are alive. Within a lambda later shapes cover
 * earlier ones, which is why legs come before bodies and eyes after heads. Creatures face +x, and
 * left and right parts are mirrored in y.
 */
#include "tools/art/sets/CreatureArt.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Art
{
namespace
{
constexpr float Pi = 3.14159265f;

// One worm colour. The two strings go into sprite names, and they may differ: the black worm has
// "head_black" but "white_egg". The stain count sets how many stain sprites its jaws get.
struct WormLook
{
    const char* colour;
    const char* egg;
    Colour body;
    Colour rim;
    Colour eggShell;
    int jawStains;
};

// A new row needs its own colour and egg strings, or AddWorm would add sprites under names already
// in the list.
const WormLook Worms[] = {
    {"black", "white", Rgb(0x34343C), Rgb(0x9A9AA4), Rgb(0xF1ECD8), 4},
    {"green", "green", Rgb(0x4DAA36), Rgb(0x1F5A16), Rgb(0xA6DB78), 3},
    {"red", "red", Rgb(0xC7352B), Rgb(0x6A140E), Rgb(0xE8897A), 3},
};

const Colour White = Rgb(0xFFFFFF);

// The look vector is expected to have length 1 or less: the pupil's centre moves 0.4 of the radius
// and its own radius is 0.5, so it reaches 0.9 and stays within the white. With radius 17 that is
// 15.3.
void Eye(Painter& p, Vec at, float radius, Vec look)
{
    p.Outlined(Circle(at, radius), White, Ink, 1.5f);
    p.Fill(Circle(at + look * (radius * 0.4f), radius * 0.5f), Rgb(0x101010));
    // The highlight ignores the look direction, so it stays at the upper left while the pupil
    // moves.
    p.Fill(Circle(at + Vec{-radius * 0.25f, -radius * 0.3f}, radius * 0.2f), White);
}

void WormHead(Painter& p, const WormLook& look)
{
    // The stain sprites in AddWorm are masked with this same circle, centre 100 and radius 92.
    // Change both together, or stains will hang over the edge or stop short of it.
    Vec c{100, 100};
    p.Outlined(Circle(c, 92), Ball(c, 92, look.body, {80, 75}), look.rim, 4.0f);
    p.Fill(Ellipse({150, 100}, 22, 40), Shade(look.body, 0.7f));
    // The eyes sit 38 pixels either side of the middle line y = 100, toward +x where the worm
    // faces.
    Eye(p, {130, 62}, 17, {1, 0});
    Eye(p, {130, 138}, 17, {1, 0});
}

void WormSegment(Painter& p, const WormLook& look)
{
    // Radius 86 on a canvas of 184 leaves 6 pixels around the ball for the outline.
    Vec c{92, 92};
    p.Outlined(Circle(c, 86), Ball(c, 86, look.body, {78, 74}), look.rim, 4.0f);
    p.Fill(Ring(c, 58, 3), WithAlpha(Shade(look.body, 0.75f), 0.8f));
}

void WormTale(Painter& p, const WormLook& look)
{
    // The thick end is centred at (150, 80), which AddWorm also passes as the pivot, and the thin
    // end points to -x. With radii 70 and 10 the shape spans x from 8 to 220 on a canvas 230 wide.
    Shape tale = Capsule({150, 80}, {18, 80}, 70, 10);
    p.Outlined(tale, Ball({130, 80}, 100, look.body, {125, 55}), look.rim, 4.0f);
}

// The mid line of a mandible from the hinge at (10, 1.5 thickness) along +x, hooking toward `inward`
// (+1: +y) at the tip.
std::vector<Vec> JawSpine(float length, float thickness, float inward)
{
    // AddWorm computes the hinge's y by the same formula, so the spine starts exactly at the
    // pivot.
    float mid = thickness * 1.5f;
    std::vector<Vec> spine;
    for (int i = 0; i <= 10; ++i)
    {
        float t = float(i) / 10.0f;
        // The sine term bows the middle outward and the cubic term pulls the tip inward. For
        // length 120, thickness 30 and inward +1 the line starts at y 45, passes about 38.6
        // halfway and ends at (130, 78), inside the 140 by 90 canvas. With inward -1 the tip ends
        // at y 12.
        spine.push_back({10 + t * length,
                         mid - inward * thickness * 0.35f * std::sin(t * Pi) + inward * t * t * t * thickness * 1.1f});
    }
    return spine;
}

// A mandible along its spine: thick at the hinge, sharp at the tip, teeth on the inner edge.
void Jaw(Painter& p, const WormLook& look, float length, float thickness, float inward)
{
    std::vector<Vec> spine = JawSpine(length, thickness, inward);
    // AddWorm repeats this stroke, with the same factors, to mask the jaw stains; the two must
    // stay equal.
    Shape jaw = Stroke(spine, thickness * 0.7f, 1.5f);
    p.Outlined(jaw, Linear({10, 0}, Shade(look.rim, 1.1f), {10 + length, 0}, Mix(look.body, White, 0.45f)), Ink,
               InkWidth);
    p.Fill(Stroke(spine, thickness * 0.25f, 0.8f), WithAlpha(Mix(look.body, White, 0.3f), 0.6f));
    // Takes spine points 3, 5 and 7 of the eleven, so the teeth keep clear of both hinge and tip.
    for (int i = 3; i <= 8; i += 2)
    {
        Vec base = spine[size_t(i)];
        // The teeth shorten toward the tip: 0.6, 0.5 and 0.4 of the thickness, which is 18, 15 and
        // 12 pixels for a big jaw.
        float reach = thickness * (0.75f - float(i) * 0.05f);
        Vec tip = base + Vec{4, inward * reach};
        p.Outlined(Capsule(base, tip, 3.5f, 0.8f), Mix(look.body, White, 0.6f), Ink, 1.2f);
    }
}

// Adds two eggs, three body parts, four jaws, the stains of those jaws and four head stains. That
// makes 29 sprites for a look with four jaw stain levels and 25 for one with three.
void AddWorm(SpriteList& list, const WormLook& look)
{
    std::string c = look.colour;
    std::string e = look.egg;
    AddCentred(
        list, e + "_egg", 240, 200,
        [&](Painter& p)
        {
            p.Outlined(Ellipse({120, 100}, 112, 90), Ball({120, 100}, 110, look.eggShell, {95, 70}), Ink, InkWidth);
            Blotches(p, {120, 100}, 70, 14, 7, WithAlpha(Shade(look.eggShell, 0.75f), 0.8f), 7);
        });
    AddCentred(
        list, e + "_egg_broken", 240, 200,
        [&](Painter& p)
        {
            Colour inside = Shade(look.eggShell, 0.8f);
            // The two outlines follow matching zigzags about 35 to 45 pixels apart, which leaves
            // the crack open. At y = 95 the left half ends at x 90 and the right one begins at
            // 125.
            Shape left = Polygon({{20, 40}, {95, 20}, {110, 60}, {90, 95}, {115, 130}, {95, 180}, {20, 160}});
            Shape right = Polygon({{135, 25}, {220, 45}, {225, 160}, {140, 180}, {150, 130}, {125, 95}, {150, 60}});
            // Cutting a full ellipse with the polygon keeps the egg's round outer edge and takes
            // only the broken edge from the polygon. The two ellipses are also centred 22 pixels
            // apart, so the halves look pulled away from each other.
            p.Outlined(Intersect(Ellipse({110, 100}, 105, 88), left), Ball({80, 100}, 100, look.eggShell, {60, 60}),
                       Ink, InkWidth);
            p.Outlined(Intersect(Ellipse({132, 100}, 105, 88), right), Ball({160, 100}, 100, look.eggShell, {150, 60}),
                       Ink, InkWidth);
            p.Fill(Ellipse({70, 105}, 25, 45), WithAlpha(inside, 0.7f));
            p.Fill(Ellipse({175, 105}, 25, 45), WithAlpha(inside, 0.7f));
        });
    AddCentred(list, "head_" + c, 200, 200, [&](Painter& p) { WormHead(p, look); });
    AddCentred(list, "segment_" + c, 184, 184, [&](Painter& p) { WormSegment(p, look); });
    // Not centred like the head and segment: the pivot is the middle of the thick end, where the
    // tail joins the body.
    Add(list, "tale_" + c, 230, 160, {150, 80}, [&](Painter& p) { WormTale(p, look); });

    struct JawShape
    {
        const char* name;
        float length;
        float thickness;
        float inward;
    };
    // The left jaw sits on the -y side of the head and hooks toward +y, the right one the other way.
    const JawShape jaws[] = {
        {"left_big", 120, 30, 1}, {"right_big", 120, 30, -1}, {"left_small", 80, 22, 1}, {"right_small", 80, 22, -1}};
    for (const JawShape& jaw : jaws)
    {
        // Ten pixels are added before the hinge and ten beyond the tip, and the height leaves room
        // for the hook on either side. A big jaw gets 140 by 90 with its hinge at (10, 45), a
        // small one 100 by 66 with its hinge at (10, 33).
        float width = jaw.length + 20;
        float height = jaw.thickness * 3;
        Vec hinge{10, jaw.thickness * 1.5f};
        Add(list, "jaw_" + std::string(jaw.name) + "_" + c, width, height, hinge,
            [&](Painter& p) { Jaw(p, look, jaw.length, jaw.thickness, jaw.inward); });
        for (int level = 1; level <= look.jawStains; ++level)
        {
            // The first level carries no number, so the names run "stains_jaw_left_big_black",
            // then "stains_jaw_left_big_black2". The head stains below do number their first
            // level.
            std::string name =
                "stains_jaw_" + std::string(jaw.name) + "_" + c + (level > 1 ? std::to_string(level) : "");
            // Canvas and hinge equal those of the jaw itself, so a stain placed and turned like
            // its jaw covers it exactly.
            Add(list, name, width, height, hinge,
                [&](Painter& p)
                {
                    // The stain thickens with the level, passing 8, 12, 16 and 20, and the seed
                    // changes too (31, 62, 93, 124), so a higher level is a new pattern and not
                    // the lower one with additions.
                    Blotches(p, {10 + jaw.length * 0.45f, hinge.y}, jaw.length * 0.4f, 4 + level * 4,
                             uint32_t(level * 31), WithAlpha(White, 0.9f), jaw.thickness * 0.22f);
                    // The mask has to come after the blotches, because it trims what is already
                    // painted to the jaw's shape.
                    p.Mask(Stroke(JawSpine(jaw.length, jaw.thickness, jaw.inward), jaw.thickness * 0.7f, 1.5f));
                });
        }
    }
    // Four levels for every look, unlike the jaws, whose number of levels comes from the look.
    for (int level = 1; level <= 4; ++level)
    {
        AddCentred(list, "stains_head_" + c + std::to_string(level), 200, 200,
                   [&](Painter& p)
                   {
                       // Centred 25 pixels ahead of the head's middle, toward the face. From level
                       // 1 to 4 the spread grows from 52 to 88 and the blotch size from 10 to 16.
                       Blotches(p, {125, 100}, 40.0f + 12.0f * float(level), 4 + level * 4, uint32_t(level * 13 + 5),
                                White, 8.0f + 2.0f * float(level));
                       // The same circle as in WormHead, so the stain ends at the head's edge.
                       p.Mask(Circle({100, 100}, 92));
                   });
    }
}

// Draws pairs of bent legs, mirrored in y about the centre. Call it before painting the body,
// which then hides the roots on the middle line.
void Legs(Painter& p, Vec centre, float spanX, float reach, int pairs, Colour colour, float width)
{
    for (int i = 0; i < pairs; ++i)
    {
        // Spreads the roots evenly from -spanX to +spanX: three pairs with centre 110 and span 40
        // stand at 70, 110 and 150. The max avoids a division by zero for a single pair, which
        // then stands at the left end.
        float x = centre.x - spanX + 2 * spanX * float(i) / float(std::max(pairs - 1, 1));
        // The outer pairs splay away from the middle one: for three pairs the feet shift by -12, 0
        // and +12.
        float lean = (float(i) - float(pairs - 1) / 2) * 12;
        for (float side : {-1.0f, 1.0f})
        {
            Vec knee{x + lean * 0.5f, centre.y + side * reach * 0.65f};
            Vec foot{x + lean, centre.y + side * reach};
            // A slightly grown copy in ink lies under the coloured stroke and shows as its
            // outline.
            p.Fill(Grow(Stroke({{x, centre.y}, knee, foot}, width, width * 0.6f), 1.5f), Ink);
            p.Fill(Stroke({{x, centre.y}, knee, foot}, width, width * 0.6f), colour);
        }
    }
}

// The bleat flag adds nothing but an open mouth, so the plain and bleating sprites share their
// geometry and can replace each other in place.
void Aphid(Painter& p, Colour colour, bool bleat)
{
    // The centre is left of the canvas middle at 115 to make room for the head, which reaches x =
    // 218 of 230.
    Vec c{110, 115};
    Legs(p, c, 40, 95, 3, Shade(colour, 0.6f), 4);
    p.Outlined(Ellipse({c.x - 5, c.y}, 80, 60), Ball(c, 85, colour, {90, 90}), Ink, InkWidth);
    p.Outlined(Circle({c.x + 78, c.y}, 30), Ball({c.x + 78, c.y}, 30, Shade(colour, 0.85f), {c.x + 80, c.y - 12}), Ink,
               InkWidth);
    Eye(p, {c.x + 90, c.y - 14}, 8, {1, 0});
    Eye(p, {c.x + 90, c.y + 14}, 8, {1, 0});
    if (bleat)
        p.Outlined(Ellipse({c.x + 104, c.y}, 9, 13), Rgb(0x5A1010), Ink, 1.5f);
    p.Fill(Capsule({c.x - 80, c.y - 20}, {c.x - 100, c.y - 32}, 5, 3), Shade(colour, 0.7f));
    p.Fill(Capsule({c.x - 80, c.y + 20}, {c.x - 100, c.y + 32}, 5, 3), Shade(colour, 0.7f));
}

void Flea(Painter& p, bool bleat)
{
    Colour brown = Rgb(0x8A5A2B);
    Vec c{100, 100};
    // The flea does not use Legs, since its hind and front legs have different shapes; multiplying
    // by the side mirrors both about the body's axis.
    for (float side : {-1.0f, 1.0f})
    {
        std::vector<Vec> leg{{c.x - 10, c.y + side * 20}, {c.x - 60, c.y + side * 80}, {c.x - 90, c.y + side * 55}};
        p.Fill(Grow(Stroke(leg, 9, 4), 2), Ink);
        p.Fill(Stroke(leg, 9, 4), Shade(brown, 0.8f));
        std::vector<Vec> front{{c.x + 30, c.y + side * 25}, {c.x + 55, c.y + side * 60}, {c.x + 80, c.y + side * 70}};
        p.Fill(Grow(Stroke(front, 5, 3), 2), Ink);
        p.Fill(Stroke(front, 5, 3), Shade(brown, 0.8f));
    }
    p.Outlined(Ellipse({c.x - 5, c.y}, 70, 48), Ball(c, 75, brown, {80, 80}), Ink, InkWidth);
    p.Outlined(Circle({c.x + 62, c.y}, 24), Ball({c.x + 62, c.y}, 24, Shade(brown, 1.1f), {c.x + 60, c.y - 10}), Ink,
               InkWidth);
    Eye(p, {c.x + 70, c.y - 11}, 7, {1, 0});
    Eye(p, {c.x + 70, c.y + 11}, 7, {1, 0});
    if (bleat)
        p.Outlined(Ellipse({c.x + 84, c.y}, 7, 10), Rgb(0x5A1010), Ink, 1.5f);
}

// A bug shell seen from above, head toward +x, with spots.
void Shell(Painter& p, Vec c, float rx, float ry, Colour colour, Colour spots, uint32_t seed)
{
    // The reach is longer than the shell's half width, so the feet stick out: with ry 82 they end
    // about 111 pixels from the axis, 29 beyond the edge.
    Legs(p, c, rx * 0.5f, ry * 1.35f, 3, Rgb(0x201810), 5);
    p.Outlined(Ellipse(c, rx, ry), Ball(c, rx, colour, {c.x - rx * 0.2f, c.y - ry * 0.4f}), Ink, 3);
    p.Fill(Capsule({c.x - rx * 0.95f, c.y}, {c.x + rx * 0.95f, c.y}, 2), Shade(colour, 0.45f));
    Shape shell = Ellipse(c, rx, ry);
    Blotches(p, c, rx * 0.6f, 6, seed, spots, rx * 0.1f, &shell);
}

// Moving pieces (jaws, mustaches, wing covers, wings, the fly's nose) pivot where they join the body:
// mustaches and jaws reach forward (+x) from their root, covers and wings trail back from their hinge.
void AddBugs(SpriteList& list)
{
    // Body sizes in the notes below are shell lengths, twice the x radius: 100, 120 and 140 give
    // 200, 240 and 280. The canvases are larger to hold the legs.
    Colour red = Rgb(0xD0302A);
    Colour green = Rgb(0x3E9C3A);
    Colour fire = Rgb(0xF07A18);
    // Red bug: 200 body.
    AddCentred(list, "red_bug_body", 290, 290,
               [&](Painter& p) {
                   Shell(p, {145, 145}, 100, 82, red, Rgb(0x201010), 3);
               });
    AddCentred(list, "red_bug_head", 90, 90,
               [&](Painter& p)
               {
                   p.Outlined(Circle({45, 45}, 36), Ball({45, 45}, 36, Rgb(0x2A1A18), {40, 32}), Ink, InkWidth);
                   Eye(p, {60, 30}, 9, {1, 0});
                   Eye(p, {60, 60}, 9, {1, 0});
               });
    Add(list, "red_bug_mustache_left", 120, 60, {10, 50},
        [&](Painter& p) {
            p.Outlined(Stroke({{10, 50}, {60, 35}, {110, 12}}, 5, 2), Rgb(0x3A2020), Ink, 1.5f);
        });
    // Mirror of the left piece on a canvas 60 high: each y is 60 minus its partner, the pivot's
    // included (50 and 10, 35 and 25, 12 and 48). Edit the two together.
    Add(list, "red_bug_mustache_right", 120, 60, {10, 10},
        [&](Painter& p) {
            p.Outlined(Stroke({{10, 10}, {60, 25}, {110, 48}}, 5, 2), Rgb(0x3A2020), Ink, 1.5f);
        });
    // Green bug: 240 body.
    AddCentred(list, "green_bug_body", 330, 330,
               [&](Painter& p) {
                   Shell(p, {165, 165}, 120, 100, green, Rgb(0x1C4A18), 5);
               });
    // Both heads share canvas and eyes; the angry one is darker and has two slanted brows.
    for (bool angry : {false, true})
    {
        AddCentred(list, angry ? "green_bug_head_angry" : "green_bug_head", 110, 110,
                   [&](Painter& p)
                   {
                       p.Outlined(Circle({55, 55}, 44),
                                  Ball({55, 55}, 44, Shade(green, angry ? 0.7f : 0.85f), {50, 40}), Ink, InkWidth);
                       Eye(p, {75, 36}, 10, {1, 0});
                       Eye(p, {75, 74}, 10, {1, 0});
                       if (angry)
                       {
                           p.Fill(Capsule({60, 20}, {85, 30}, 3), Ink);
                           p.Fill(Capsule({60, 90}, {85, 80}, 3), Ink);
                       }
                   });
    }
    // The jaws bend outward first and hook in at the last point. The right one again mirrors y as
    // 60 minus the left.
    Add(list, "green_bug_jaw_left", 100, 60, {10, 45},
        [&](Painter& p) {
            p.Outlined(Stroke({{10, 45}, {50, 35}, {80, 35}, {92, 48}}, 10, 3), Rgb(0x2C5E22), Ink, InkWidth);
        });
    Add(list, "green_bug_jaw_right", 100, 60, {10, 15},
        [&](Painter& p) {
            p.Outlined(Stroke({{10, 15}, {50, 25}, {80, 25}, {92, 12}}, 10, 3), Rgb(0x2C5E22), Ink, InkWidth);
        });
    // Fire bug: 280 body, wing covers and wings apart.
    AddCentred(list, "firebug_body", 380, 380,
               [&](Painter& p)
               {
                   // This body calls Legs directly instead of Shell, because its spots belong to
                   // the separate wing covers.
                   Legs(p, {190, 190}, 60, 170, 3, Rgb(0x201810), 6);
                   p.Outlined(Ellipse({190, 190}, 140, 100), Ball({190, 190}, 140, Rgb(0x5A2A10), {170, 160}), Ink, 3);
                   p.Fill(Ellipse({120, 190}, 50, 60), Rgb(0xFFD040, 0.9f));
               });
    AddCentred(
        list, "firebug_body_light", 380, 380,
        [&](Painter& p) {
            // The light fades to zero alpha 150 pixels from a point behind the body's middle, so
            // it has a soft edge and can lie over the body sprite, whose canvas size it shares.
            p.Fill(Ellipse({150, 190}, 150, 130), Radial({130, 190}, 150, Rgb(0xFFF060, 0.95f), Rgb(0xFFB020, 0.0f)));
        });
    AddCentred(list, "firebug_head", 120, 120,
               [&](Painter& p)
               {
                   p.Outlined(Circle({60, 60}, 48), Ball({60, 60}, 48, Rgb(0x3A1A0A), {52, 44}), Ink, InkWidth);
                   Eye(p, {82, 40}, 11, {1, 0});
                   Eye(p, {82, 80}, 11, {1, 0});
               });
    Add(list, "firebug_mustache_left", 150, 70, {10, 60},
        [&](Painter& p) {
            p.Outlined(Stroke({{10, 60}, {80, 40}, {140, 12}}, 6, 2), Rgb(0x6A2A10), Ink, 1.5f);
        });
    // Here the canvas is 70 high, so the mirrored y values add up to 70.
    Add(list, "firebug_mustache_right", 150, 70, {10, 10},
        [&](Painter& p) {
            p.Outlined(Stroke({{10, 10}, {80, 30}, {140, 58}}, 6, 2), Rgb(0x6A2A10), Ink, 1.5f);
        });
    for (float side : {-1.0f, 1.0f})
    {
        const char* s = side < 0 ? "left" : "right";
        // The pivot lies near the right end of the cover, which spans x from 10 to 290, so the
        // piece trails back from its hinge. The wings below use the same x.
        Add(list, std::string("firebug_sherd_") + s, 300, 130, {285, 65},
            [&](Painter& p)
            {
                // The shift depends on the side: the left cover is centred at y 70, the right one
                // at 60.
                Shape half = Ellipse({150, 65 - side * 5}, 140, 55);
                p.Outlined(half, Ball({150, 65}, 140, fire, {110, 45}), Ink, 3);
                // A seed for each side keeps the two covers from showing identical spots.
                Blotches(p, {150, 65}, 80, 5, side < 0 ? 11u : 12u, Rgb(0x301008), 10, &half);
            });
        Add(list, std::string("firebug_wing_") + s, 300, 140, {285, 70},
            [&](Painter& p)
            {
                // The sides tilt by 0.08 radians in opposite directions, and the low alpha lets
                // what lies beneath show through.
                p.Outlined(Ellipse({150, 70}, 140, 55, side * 0.08f), Rgb(0xE8F0FF, 0.45f), Rgb(0x506070, 0.8f), 2);
                p.Fill(Capsule({20, 70}, {270, 70 + side * 10}, 1.5f), Rgb(0x506070, 0.6f));
            });
    }
}

void AddFly(SpriteList& list)
{
    Colour grey = Rgb(0x5C6068);
    AddCentred(list, "fly_body", 200, 140,
               [&](Painter& p)
               {
                   Legs(p, {100, 70}, 30, 65, 3, Rgb(0x202020), 3);
                   p.Outlined(Ellipse({100, 70}, 85, 45), Ball({100, 70}, 85, grey, {85, 55}), Ink, InkWidth);
                   for (int i = 0; i < 3; ++i)
                       p.Fill(Ring({40.0f + float(i) * 22, 70}, 38, 3), WithAlpha(Shade(grey, 0.6f), 0.7f));
               });
    AddCentred(list, "fly_head", 90, 90,
               [&](Painter& p)
               {
                   p.Outlined(Circle({45, 45}, 34), Ball({45, 45}, 34, grey, {40, 35}), Ink, InkWidth);
                   p.Outlined(Ellipse({58, 24}, 16, 13), Ball({58, 22}, 16, Rgb(0xB02020), {55, 18}), Ink, 1.5f);
                   p.Outlined(Ellipse({58, 66}, 16, 13), Ball({58, 66}, 16, Rgb(0xB02020), {55, 62}), Ink, 1.5f);
               });
    Add(list, "fly_nose", 60, 30, {6, 15},
        [&](Painter& p) {
            p.Outlined(Capsule({6, 15}, {50, 15}, 5, 8), Rgb(0x3A3A3A), Ink, 1.5f);
        });
    for (float side : {-1.0f, 1.0f})
    {
        Add(list, side < 0 ? "fly_left_wing" : "fly_right_wing", 180, 100, {170, 50},
            [&](Painter& p)
            {
                p.Outlined(Ellipse({95, 50}, 80, 36, side * 0.15f), Rgb(0xDDE8FF, 0.5f), Rgb(0x607080, 0.8f), 2);
                p.Fill(Capsule({20, 50}, {170, 50 + side * 12}, 1.2f), Rgb(0x607080, 0.6f));
            });
    }
    // The two frames differ only in how far the wings stand from the backward direction: 0.6
    // radians, then 1.1.
    for (int frame = 1; frame <= 2; ++frame)
    {
        AddCentred(list, "fly_wings_" + std::to_string(frame), 240, 240,
                   [&](Painter& p)
                   {
                       float spread = frame == 1 ? 0.6f : 1.1f;
                       for (float side : {-1.0f, 1.0f})
                       {
                           // Pi points backward, and the side swings the wing to one or the other
                           // half. The same angle places the ellipse's centre and turns its long
                           // axis, so the wing points away from the body's middle.
                           float angle = Pi + side * spread;
                           p.Fill(Ellipse(Polar({120, 120}, angle, 60), 75, 32, angle), Rgb(0xDDE8FF, 0.3f));
                           // A fainter copy, turned 0.2 radians further out, blurs the wing's
                           // edge.
                           p.Fill(Ellipse(Polar({120, 120}, angle + side * 0.2f, 55), 70, 28, angle + side * 0.2f),
                                  Rgb(0xDDE8FF, 0.2f));
                       }
                   });
    }
}

void AddLarva(SpriteList& list)
{
    Colour pale = Rgb(0xEEDD88);
    AddCentred(list, "larva_head", 120, 120,
               [&](Painter& p)
               {
                   p.Outlined(Circle({60, 60}, 50), Ball({60, 60}, 50, Shade(pale, 0.95f), {50, 45}), Ink, InkWidth);
                   p.Fill(Capsule({95, 40}, {105, 52}, 4), Rgb(0x5A3A10));
                   p.Fill(Capsule({95, 80}, {105, 68}, 4), Rgb(0x5A3A10));
                   p.Fill(Circle({82, 45}, 5), Ink);
                   p.Fill(Circle({82, 75}, 5), Ink);
               });
    AddCentred(list, "larva_segment", 110, 110,
               [&](Painter& p)
               {
                   p.Outlined(Circle({55, 55}, 48), Ball({55, 55}, 48, pale, {45, 40}), Ink, InkWidth);
                   p.Fill(Ring({55, 55}, 32, 4), Rgb(0xC8B060, 0.8f));
               });
    // The pivot is the centre of the thick end, as with the worm's tail.
    Add(list, "larva_tale", 130, 100, {80, 50},
        [&](Painter& p) {
            p.Outlined(Capsule({80, 50}, {12, 50}, 40, 8), Ball({75, 50}, 60, pale, {70, 35}), Ink, InkWidth);
        });
}

void AddFood(SpriteList& list)
{
    const struct
    {
        const char* name;
        Colour colour;
    } berries[] = {{"redberry", Rgb(0xD01830)}, {"blackberry", Rgb(0x302040)}};
    for (const auto& berry : berries)
    {
        AddCentred(list, berry.name, 170, 170,
                   [&](Painter& p)
                   {
                       for (int i = 0; i < 7; ++i)
                       {
                           // One drupelet in the middle and six around it at steps of 60 degrees,
                           // 42 pixels out. With radius 34 they overlap and reach 76 of the 85
                           // pixels available. The middle one is painted first, so the others
                           // cover its edge.
                           Vec at = i == 0 ? Vec{85, 85} : Polar({85, 85}, float(i) * Pi / 3, 42);
                           p.Outlined(Circle(at, 34), Ball(at, 34, berry.colour, at + Vec{-10, -12}), Ink, 2);
                           p.Fill(Circle(at + Vec{-11, -11}, 6), Rgb(0xFFFFFF, 0.8f));
                       }
                       p.Fill(Polygon({{85, 70}, {70, 50}, {85, 58}, {100, 50}}), Rgb(0x3C8A2A));
                   });
    }
    AddCentred(list, "green_aphid", 230, 230, [](Painter& p) { Aphid(p, Rgb(0x7ACC3C), false); });
    AddCentred(list, "red_aphid", 230, 230, [](Painter& p) { Aphid(p, Rgb(0xD85A40), false); });
    AddCentred(list, "white_aphid", 230, 230, [](Painter& p) { Aphid(p, Rgb(0xECEAE0), false); });
    AddCentred(list, "green_aphid_bleat", 230, 230, [](Painter& p) { Aphid(p, Rgb(0x7ACC3C), true); });
    AddCentred(list, "red_aphid_bleat", 230, 230, [](Painter& p) { Aphid(p, Rgb(0xD85A40), true); });
    AddCentred(list, "white_aphid_bleat", 230, 230, [](Painter& p) { Aphid(p, Rgb(0xECEAE0), true); });
    AddCentred(list, "flea", 200, 200, [](Painter& p) { Flea(p, false); });
    AddCentred(list, "flea_bleat", 200, 200, [](Painter& p) { Flea(p, true); });
    AddCentred(
        list, "drop", 40, 40,
        [](Painter& p) {
            p.Outlined(Circle({20, 20}, 16), Ball({20, 20}, 16, Rgb(0x4A90E0, 0.85f), {15, 14}), Rgb(0x1A3A60), 1.5f);
        });
    AddCentred(
        list, "blob_drop", 84, 84,
        [](Painter& p) {
            p.Outlined(Circle({42, 42}, 36), Ball({42, 42}, 36, Rgb(0x60D040, 0.85f), {32, 30}), Rgb(0x1E5010), 2);
        });
}
} // namespace

SpriteList PaintCreatures()
{
    SpriteList list;
    for (const WormLook& look : Worms)
        AddWorm(list, look);
    AddFood(list);
    AddBugs(list);
    AddLarva(list);
    AddFly(list);
    return list;
}

SpriteList PaintBlob()
{
    // The sprite is the whole square texture: the lens is centred at its middle.
    constexpr int Size = 512;
    constexpr float Radius = 250;
    const Vec centre{Size / 2.0f, Size / 2.0f};
    SpriteList list;
    // This must add its sprite first: the maps at the end are attached to list[0].
    AddCentred(list, "blob", Size, Size,
               [&](Painter& p)
               {
                   p.Fill(Circle(centre, Radius), Ball(centre, Radius, Rgb(0x58C83A, 0.8f), {200, 190}));
                   Blotches(p, centre, 180, 12, 41, Rgb(0x2E8A20, 0.5f), 18);
               });
    // A dome of normals with the disc as alpha, then a white rim highlight.
    Image dome(Size, Size);
    Image rim(Size, Size);
    // Stores surface normals as colours, moving -1..1 to 0..1. The centre becomes (0.5, 0.5, 1);
    // halfway to the left edge, d.x = -0.5 and z is about 0.87, giving about (0.25, 0.5, 0.93).
    Painter(dome).Fill(Circle(centre, Radius),
                       [&](Vec v)
                       {
                           Vec d = (v - centre) * (1.0f / Radius);
                           // Pixels on the edge can lie slightly outside the radius; the max keeps
                           // the root's argument from going negative.
                           float z = std::sqrt(std::max(1.0f - d.x * d.x - d.y * d.y, 0.0f));
                           return Colour{d.x * 0.5f + 0.5f, d.y * 0.5f + 0.5f, z * 0.5f + 0.5f, 1.0f};
                       });
    Painter(rim).Fill(Ring(centre, Radius - 14, 22),
                      [&](Vec v)
                      {
                          // The ring is 22 wide around radius 236, so dividing by 11 gives full
                          // white on its middle line and zero at both edges, 225 and 247.
                          float t = std::fabs(Length(v - centre) - (Radius - 14)) / 11.0f;
                          return Rgb(0xFFFFFF, std::clamp(1.0f - t, 0.0f, 1.0f));
                      });
    // The order counts for whoever reads the maps by index: the dome is first, the rim second.
    list[0].maps.push_back(std::move(dome));
    list[0].maps.push_back(std::move(rim));
    return list;
}
} // namespace Vermora::Art
