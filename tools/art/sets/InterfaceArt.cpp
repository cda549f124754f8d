/*
 * Draws the sprites of the GUI, launching, loading, lamp, darkness, table and chair sets from
 * plain shapes. Each paint function starts an empty SpriteList, hands Add or AddCentred a name, a
 * canvas size and a lambda that paints through a Painter, and returns the list to its caller.
 * Inside a lambda the order of calls is the stacking order, since a later fill covers an earlier
 * one. No state is kept between calls, so the sets can be painted in any order. The small helpers
 * after the unnamed namespace are declared in the header and can serve other sets too.
 */
#include "tools/art/sets/InterfaceArt.h"

#include "tools/art/fonts/TypeFace.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Art
{
namespace
{
const Colour White = Rgb(0xFFFFFF);
// Frame colours the bar pieces and the egg ring, and Accent the worms and the help arrows, so a
// change to either reaches several sprites at once.
const Colour Frame = Rgb(0x2C3440);
const Colour Accent = Rgb(0x8CD85A);
const Colour Cream = Rgb(0xF4EBD0);

// The HUD's worm icon, 128 x 80 units: the worm crawls along the upper half below the adrenaline strip,
// its head at the left of the length figure (x 130, y 23) and its body over the segment count (x 40, y 61).
void MiniWorm(Painter& p, bool empty)
{
    // Counts down from the tail so that the head, i = 0, is painted last and lies over its
    // neighbour. Centres run from x = 17 for i = 5 to x = 92 for i = 0; the 15-unit step is
    // shorter than two radii together, so the body has no gaps.
    for (int i = 5; i >= 0; --i)
    {
        Vec at{92 - float(i) * 15, 28 + std::sin(float(i) * 1.2f) * 4};
        // The head is 14 units in radius, and the body then tapers from 11.5 behind it to 9.5 at
        // the tail.
        float r = i == 0 ? 14.0f : 12.0f - float(i) * 0.5f;
        if (empty)
            p.Fill(Ring(at, r - 1.5f, 3), Rgb(0x707880, 0.9f));
        else
            p.Outlined(Circle(at, r), Ball(at, r, Accent, at + Vec{-r * 0.3f, -r * 0.3f}), Ink, 1.5f);
    }
    // The eye follows the loop because the head would otherwise cover it. Its place is fixed, so
    // it must be moved by hand if the head's centre at (92, 28) changes.
    if (!empty)
    {
        p.Fill(Circle({97, 23}, 3.2f), Rgb(0xFFFFFF));
        p.Fill(Circle({98, 23}, 1.6f), Ink);
    }
}

// Builds an arrow around c, with the angle in radians and 0 pointing right. The tip and the end of
// the shaft lie 0.45 of the size from c in opposite directions, which makes size roughly the
// overall length. The shaft starts at c, inside the head, so the two parts join without a gap.
Shape ArrowShape(Vec c, float size, float angle)
{
    Vec tip = Polar(c, angle, size * 0.45f);
    Vec back = Polar(c, angle + 3.14159f, size * 0.45f);
    // The rear corners of the head are turned 2.3 radians, about 132 degrees, from the tip, which
    // puts them behind c. As one united shape the arrow gets a single outline, with no line across
    // the joint.
    return Union({Polygon({tip, Polar(c, angle + 2.3f, size * 0.4f), Polar(c, angle - 2.3f, size * 0.4f)}),
                  Capsule(c, back, size * 0.11f)});
}

void Arrow(Painter& p, Vec c, float size, float angle, Colour colour)
{
    p.Outlined(ArrowShape(c, size, angle), colour, Ink, 2);
}

// Draws a key cap filling a canvas of w by h. Margins and corner radii are fixed rather than
// scaled, so the long key keeps the same rim as the square one.
void Key(Painter& p, float w, float h)
{
    p.Outlined(RoundBox({w / 2, h / 2}, {w / 2 - 3, h / 2 - 3}, 8),
               Linear({0, 0}, Rgb(0xF0F0F0), {0, h}, Rgb(0xA8ACB4)), Ink, 2);
    // The top face sits 3 units above the middle, which leaves a thicker lip below it. At h = 48
    // the body covers y 3 to 45 and the face y 7 to 35, so 4 units show above and 10 below.
    p.Fill(RoundBox({w / 2, h / 2 - 3}, {w / 2 - 9, h / 2 - 10}, 5), Rgb(0xE4E6EA));
}

void Gamepad(Painter& p)
{
    // The two grips are united with the body before painting, so the outline runs round the whole
    // silhouette and not across it.
    Shape body = Union({RoundBox({80, 50}, {55, 30}, 24), Circle({35, 70}, 26), Circle({125, 70}, 26)});
    p.Outlined(body, Linear({0, 20}, Rgb(0x50545C), {0, 100}, Rgb(0x282A30)), Ink, 2);
    p.Fill(RoundBox({42, 52}, {14, 4}, 2), Rgb(0xC0C4CC));
    p.Fill(RoundBox({42, 52}, {4, 14}, 2), Rgb(0xC0C4CC));
    // The four buttons sit a quarter turn apart, 11 units from their common centre. Neighbours are
    // thus about 15.6 units apart and, at a radius of 5, do not touch.
    for (int i = 0; i < 4; ++i)
        p.Fill(Circle(Polar({118, 52}, float(i) * 1.5708f, 11), 5), Rgb(0xE05050 + uint32_t(i) * 0x202000));
    p.Fill(Circle({64, 74}, 9), Rgb(0x181818));
    p.Fill(Circle({96, 74}, 9), Rgb(0x181818));
}

// Draws the mouse in an 80 x 120 canvas. A negative highlight colours the left button, a positive
// one the right, and zero neither.
void MouseBody(Painter& p, int highlight)
{
    Shape body = RoundBox({40, 60}, {34, 54}, 32);
    p.Outlined(body, Linear({0, 0}, Rgb(0xF0F0F0), {0, 120}, Rgb(0xB0B4BC)), Ink, 2);
    p.Fill(Capsule({40, 12}, {40, 50}, 1.5f), Ink);
    p.Fill(Capsule({8, 50}, {72, 50}, 1.5f), Ink);
    if (highlight != 0)
    {
        // The box is cut with a body shrunk by 3 units so that the red stays off the outline. It
        // covers x 6 to 38 or 42 to 74 and ends at y = 48, which leaves the dividing lines at x =
        // 40 and y = 50 visible although they are painted first.
        Shape half = Intersect(Grow(body, -3), RoundBox({highlight < 0 ? 22.0f : 58.0f, 28}, {16, 20}, 4));
        p.Fill(half, Rgb(0xE04830));
    }
}
} // namespace

void WhitePixel(SpriteList& list)
{
    // Drawn stretched: the gutter repeats its white, so every sample stays white.
    Add(list, "white_pixel", 4, 4, {0, 0}, [](Painter& p) { p.Fill(RoundBox({2, 2}, {3, 3}, 0), White); });
}

// Paints a white dot of radius r at most. The smooth form fades to transparent at r, and the plain
// one is a solid disc of 0.8 r.
void Bullet(Painter& p, Vec c, float r, bool smooth)
{
    // The fade ends in transparent white rather than transparent black, so the colour stays white
    // and only the alpha drops.
    if (smooth)
        p.Fill(Circle(c, r), Radial(c, r, White, Rgb(0xFFFFFF, 0.0f)));
    else
        p.Fill(Circle(c, r * 0.8f), White);
}

// Paints a rounded square reaching half units from c. Full and empty blocks share the same outer
// shape, so one can replace the other without a shift.
void Block(Painter& p, Vec c, float half, bool empty)
{
    // The hole is 3 units smaller on each side whatever the size, so half has to be above 3. With
    // half = 14 the hole reaches 11 units from the centre.
    if (empty)
        p.Fill(Subtract(RoundBox(c, {half, half}, half * 0.25f), RoundBox(c, {half - 3, half - 3}, half * 0.2f)),
               White);
    else
        p.Fill(RoundBox(c, {half, half}, half * 0.25f), White);
}

// Paints an egg of half-width rx and half-height ry, lit from the upper left. The outline is
// centred on the ellipse's edge or outside it only as Outlined decides, so callers leave some room
// round the egg.
void EggIcon(Painter& p, Vec c, float rx, float ry, bool cracked)
{
    p.Outlined(Ellipse(c, rx, ry), Ball(c, rx, Cream, c + Vec{-rx * 0.3f, -ry * 0.3f}), Ink, 2);
    // The crack zigzags from the left edge to the right through points scaled by rx and ry, so it
    // fits an egg of any proportions. For rx = 14 and ry = 18 it starts 14 units left of c, rises
    // 4.5, dips to 3.6 below the middle and climbs again.
    if (cracked)
        p.Fill(Stroke({c + Vec{-rx, 0}, c + Vec{-rx * 0.4f, -ry * 0.25f}, c + Vec{0, ry * 0.2f},
                       c + Vec{rx * 0.4f, -ry * 0.2f}, c + Vec{rx, 0}},
                      1.8f, 1.2f),
               Ink);
}

SpriteList PaintGui()
{
    SpriteList list;
    // The drawings are written once in the same units, and only z differs between the passes. A
    // 64-unit ring, for example, comes out about 86 pixels wide at the medium zoom of 1.35. The
    // suffix keeps the three names apart, as in worm_small and worm_big.
    for (const SizeStep& step : SizeSteps)
    {
        std::string s = std::string("_") + step.suffix;
        float z = step.zoom;
        // The HUD places its panel by the top left corners of the worm icon and the adrenaline strip. The
        // strip is the plate the worm lies on, filling from the left as adrenaline charges; the level end's
        // caption stands right of it, centred on its height, so it is wider than the icon and as tall as
        // a line of the large font.
        Add(
            list, "worm_empty" + s, 128, 80, {0, 0}, [](Painter& p) { MiniWorm(p, true); }, z);
        // Uses the same canvas, anchor and segment positions as worm_empty, so the coloured worm
        // falls exactly on the grey one when both are drawn at one spot.
        Add(
            list, "worm" + s, 128, 80, {0, 0}, [](Painter& p) { MiniWorm(p, false); }, z);
        Add(
            list, "strip_empty" + s, 160, 52, {0, 0},
            [](Painter& p) {
                p.Fill(RoundBox({80, 26}, {78, 24}, 12), Rgb(0x404850, 0.45f));
            },
            z);
        Add(
            list, "strip" + s, 160, 52, {0, 0},
            [](Painter& p) {
                // The box must stay equal to that of strip_empty, or the charged part would not
                // cover the plate beneath it.
                p.Fill(RoundBox({80, 26}, {78, 24}, 12),
                       Linear({0, 2}, Rgb(0xB8F080, 0.7f), {0, 50}, Rgb(0x4CA030, 0.7f)));
            },
            z);
        AddCentred(
            list, "help_arrow_ring" + s, 64, 64,
            [](Painter& p) {
                p.Outlined(Ring({32, 32}, 24, 6), Accent, Ink, 1.5f);
            },
            z);
        AddCentred(
            list, "help_arrow_left" + s, 48, 48,
            [](Painter& p) {
                // Half a turn from the right arrow. A whole turn is 6.28318 radians, so 3.14159
                // points left.
                Arrow(p, {24, 24}, 44, 3.14159f, Accent);
            },
            z);
        AddCentred(
            list, "help_arrow_right" + s, 48, 48,
            [](Painter& p) {
                Arrow(p, {24, 24}, 44, 0, Accent);
            },
            z);
        // The HUD draws its bars' caps by their top left corners, the middle stretched between them.
        Add(
            list, "hbar_frame_left" + s, 16, 32, {0, 0},
            [](Painter& p) {
                // The outer box is centred on the right edge of the canvas, which cuts it at x =
                // 16 and leaves the cap open towards the middle piece. The hole starts at x = 5
                // and the box at x = 2, giving a wall 3 units thick.
                p.Fill(Subtract(RoundBox({16, 16}, {14, 14}, 10), RoundBox({18, 16}, {13, 9}, 6)), Frame);
            },
            z);
        Add(
            list, "hbar_frame_middle" + s, 16, 32, {0, 0},
            [](Painter& p)
            {
                // The rails run from x = -1 to 17 on a canvas 16 wide, so both ends are cut at
                // full strength. Ends that stopped at the border could turn soft and show as seams
                // when the piece is stretched.
                p.Fill(RoundBox({8, 4}, {9, 2.5f}, 0), Frame);
                p.Fill(RoundBox({8, 28}, {9, 2.5f}, 0), Frame);
            },
            z);
        Add(
            list, "hbar_frame_right" + s, 16, 32, {0, 0},
            [](Painter& p) {
                // Mirrors the left cap: the box is centred on x = 0, and its wall lies between x =
                // 11 and 14.
                p.Fill(Subtract(RoundBox({0, 16}, {14, 14}, 10), RoundBox({-2, 16}, {13, 9}, 6)), Frame);
            },
            z);
        Add(
            list, "vbar_frame_top" + s, 32, 16, {0, 0},
            [](Painter& p) {
                // The upright bar is the same construction turned by a quarter: the box is centred
                // on the lower edge, so the cap is open at the bottom.
                p.Fill(Subtract(RoundBox({16, 16}, {14, 14}, 10), RoundBox({16, 18}, {9, 13}, 6)), Frame);
            },
            z);
        Add(
            list, "vbar_frame_middle" + s, 32, 16, {0, 0},
            [](Painter& p)
            {
                // As with the horizontal bar, the rails overshoot the canvas by one unit at both
                // ends, here from y = -1 to 17.
                p.Fill(RoundBox({4, 8}, {2.5f, 9}, 0), Frame);
                p.Fill(RoundBox({28, 8}, {2.5f, 9}, 0), Frame);
            },
            z);
        Add(
            list, "vbar_frame_bottom" + s, 32, 16, {0, 0},
            [](Painter& p) {
                p.Fill(Subtract(RoundBox({16, 0}, {14, 14}, 10), RoundBox({16, -2}, {9, 13}, 6)), Frame);
            },
            z);
        AddCentred(
            list, "egg_frame" + s, 48, 56,
            [](Painter& p) {
                // The ring and the egg share a canvas and the centre (24, 28), so placing both at
                // one point puts the egg inside the ring. Change the two together.
                p.Fill(Ring({24, 28}, 20, 4), Frame);
            },
            z);
        AddCentred(
            list, "egg" + s, 48, 56,
            [](Painter& p) {
                EggIcon(p, {24, 28}, 14, 18, false);
            },
            z);
        AddCentred(
            list, "timer" + s, 48, 48,
            [](Painter& p)
            {
                p.Outlined(Circle({24, 26}, 18), Cream, Ink, 2.5f);
                // The longer hand points up and the shorter one right, so the dial reads three
                // o'clock.
                p.Fill(Capsule({24, 26}, {24, 13}, 2), Ink);
                p.Fill(Capsule({24, 26}, {33, 26}, 2), Ink);
                // The knob spans y 2 to 8 and so ends just where the dial, 18 units in radius
                // round y = 26, begins.
                p.Fill(RoundBox({24, 5}, {6, 3}, 1), Ink);
            },
            z);
    }
    AddCentred(list, "dash", 16, 6, [](Painter& p) { p.Fill(Capsule({3, 3}, {13, 3}, 2.5f), White); });
    AddCentred(list, "dot", 8, 8, [](Painter& p) { p.Fill(Circle({4, 4}, 3.5f), White); });
    WhitePixel(list);
    // The tutorial badges: the view scales each device picture by the ring's scale, so each is drawn to fit
    // inside the 64-pixel ring, the keys at half that scale in the keyboard's cross.
    constexpr float DeviceZoom = 0.32f;
    // At 0.32 the 160-unit pictures come out about 51 pixels wide. The keys get a larger zoom to
    // allow for the smaller scale they are shown at: 48 units give about 29 pixels, shown at half
    // that.
    constexpr float KeyZoom = 0.6f;
    AddCentred(list, "hint_cirle", 64, 64, [](Painter& p) { p.Fill(Ring({32, 32}, 28, 4), Rgb(0xFFE060)); });
    AddCentred(list, "key", 48, 48, [](Painter& p) { Key(p, 48, 48); }, KeyZoom);
    AddCentred(list, "long_key", 160, 48, [](Painter& p) { Key(p, 160, 48); }, DeviceZoom);
    AddCentred(
        list, "key_arrow", 24, 24,
        [](Painter& p) {
            // An upward triangle only; it uses the same zoom as the key, so it stays half as wide
            // as the key it marks.
            p.Fill(Polygon({{12, 3}, {21, 18}, {3, 18}}), Rgb(0x303030));
        },
        KeyZoom);
    AddCentred(list, "mouse", 80, 120, [](Painter& p) { MouseBody(p, 0); }, DeviceZoom);
    AddCentred(list, "mouse_left_button", 80, 120, [](Painter& p) { MouseBody(p, -1); }, DeviceZoom);
    AddCentred(list, "mouse_right_button", 80, 120, [](Painter& p) { MouseBody(p, 1); }, DeviceZoom);
    AddCentred(list, "gamepad", 160, 100, [](Painter& p) { Gamepad(p); }, DeviceZoom);
    AddCentred(list, "gamepad_lt", 40, 24,
               [](Painter& p) {
                   p.Outlined(RoundBox({20, 12}, {16, 8}, 6), Rgb(0xE04830), Ink, 1.5f);
               }, DeviceZoom);
    AddCentred(list, "gamepad_rt", 40, 24,
               [](Painter& p) {
                   p.Outlined(RoundBox({20, 12}, {16, 8}, 6), Rgb(0xE04830), Ink, 1.5f);
               }, DeviceZoom);
    AddCentred(list, "gamepad_stick", 28, 28,
               [](Painter& p) {
                   p.Outlined(Circle({14, 14}, 11), Rgb(0xE04830), Ink, 1.5f);
               }, DeviceZoom);
    AddCentred(list, "gamepad_button", 20, 20,
               [](Painter& p) {
                   p.Outlined(Circle({10, 10}, 7), Rgb(0xE04830), Ink, 1.5f);
               }, DeviceZoom);
    // The track arrow points left at angle 0 and is white, so that its fill and frame colours show; the fill
    // is drawn at 0.9 of the frame's scale, just inside the frame's outline.
    constexpr float Left = 3.14159f;
    AddCentred(list, "track_arrow", 56, 56, [=](Painter& p) { p.Fill(ArrowShape({28, 28}, 42, Left), White); });
    AddCentred(list, "track_arrow_frame", 56, 56,
               [=](Painter& p) {
                   // The hole has size 38 because the fill, 42 units at 0.9 scale, comes out at
                   // 37.8 and just fits. If one of these sizes changes, the others must follow.
                   p.Fill(Subtract(ArrowShape({28, 28}, 50, Left), ArrowShape({28, 28}, 38, Left)), White);
               });
    AddCentred(list, "track_point", 16, 16,
               [](Painter& p) {
                   p.Outlined(Circle({8, 8}, 5), White, Ink, 1.5f);
               });
    AddCentred(list, "direction_arrow", 64, 64, [](Painter& p) { Arrow(p, {32, 32}, 56, 0, Rgb(0xFFFFFF, 0.85f)); });
    // Anchored at its lower right corner, which is also where the shadow is darkest.
    Add(list, "corner", 64, 64, {64, 64},
        [](Painter& p)
        {
            p.Fill(RoundBox({32, 32}, {32, 32}, 0),
                   [](Vec v)
                   {
                       // Distance from the lower right corner as a fraction of 64, so alpha is 0.7
                       // there, 0.35 at 32 units and 0 from 64 on. The upper left corner is about
                       // 90 units away, and without the clamp its alpha would be negative.
                       float t = std::clamp(Length(v - Vec{64, 64}) / 64.0f, 0.0f, 1.0f);
                       return Rgb(0x000000, (1 - t) * 0.7f);
                   });
        });
    // Placed by its top-left corner in the screen's lower right corner: a green plate with a worm
    // carrying a heart.
    Add(list, "greenlight_banner", 320, 64, {0, 0},
        [](Painter& p)
        {
            p.Outlined(RoundBox({160, 32}, {150, 24}, 12), Linear({0, 8}, Rgb(0x90F070), {0, 56}, Rgb(0x3A9A28)), Ink,
                       2.5f);
            p.Fill(RoundBox({160, 20}, {140, 6}, 4), Rgb(0xFFFFFF, 0.35f));
            // Counts down so that the head at x = 60 ends on top. The worm therefore faces left,
            // its tail reaching x = 214, short of the heart.
            for (int i = 7; i >= 0; --i)
            {
                Vec at{60 + float(i) * 22, 34 + 5 * std::sin(float(i) * 1.1f)};
                float r = i == 0 ? 13.0f : 12.0f - float(i) * 0.6f;
                p.Outlined(Circle(at, r), Ball(at, r, Accent, at + Vec{-3, -4}), Ink, 2);
            }
            p.Fill(Circle({56, 29}, 3.5f), Rgb(0xFFFFFF));
            p.Fill(Circle({57, 29}, 1.8f), Ink);
            const Vec heart{262, 32};
            // Two discs and a triangle pointing down are united first, so that the outline follows
            // the heart and does not show the parts.
            p.Outlined(Union({Circle(heart + Vec{-8, -5}, 9), Circle(heart + Vec{8, -5}, 9),
                              Polygon({heart + Vec{-16, -2}, heart + Vec{16, -2}, heart + Vec{0, 18}})}),
                       Rgb(0xE0303C), Ink, 2);
        });
    return list;
}

SpriteList PaintLaunching()
{
    SpriteList list;
    WhitePixel(list);
    // Placed by their top-left corner, as the menus place them.
    Add(list, "block", 32, 32, {0, 0}, [](Painter& p) { Block(p, {16, 16}, 14, false); });
    Add(list, "block_empty", 32, 32, {0, 0}, [](Painter& p) { Block(p, {16, 16}, 14, true); });
    Add(list, "bullet", 24, 24, {0, 0}, [](Painter& p) { Bullet(p, {12, 12}, 11, false); });
    Add(list, "bullet_smooth", 24, 24, {0, 0}, [](Painter& p) { Bullet(p, {12, 12}, 11, true); });
    // Fills the 96 x 64 flag canvas with equal bands in list order, left to right if vertical is
    // set and top to bottom otherwise. Naming a colour twice in a row gives a band of double
    // width.
    auto stripes = [](Painter& p, std::initializer_list<uint32_t> colours, bool vertical)
    {
        float count = float(colours.size());
        int i = 0;
        for (uint32_t colour : colours)
        {
            float a = float(i++) / count;
            Vec centre = vertical ? Vec{96 * (a + 0.5f / count), 32} : Vec{48, 64 * (a + 0.5f / count)};
            // The extra half unit makes neighbouring bands overlap, which hides the seam between
            // them. With three horizontal bands the first covers y -0.5 to 21.8 and the second
            // starts at 20.8.
            Vec half = vertical ? Vec{48 / count + 0.5f, 32} : Vec{48, 32 / count + 0.5f};
            p.Fill(RoundBox(centre, half, 0), Rgb(colour));
        }
    };
    struct Flag
    {
        const char* code;
        // Each lambda has a type of its own, so the array needs std::function to hold them side by
        // side.
        std::function<void(Painter&)> draw;
    };
    const Flag flags[] = {
        {"rus",
         [&](Painter& p) {
             stripes(p, {0xFFFFFF, 0x1C48B0, 0xD02828}, false);
         }},
        {"eng",
         [&](Painter& p)
         {
             p.Fill(RoundBox({48, 32}, {48, 32}, 0), Rgb(0xFFFFFF));
             p.Fill(RoundBox({48, 32}, {48, 7}, 0), Rgb(0xC8202C));
             p.Fill(RoundBox({48, 32}, {7, 32}, 0), Rgb(0xC8202C));
         }},
        {"spa",
         [&](Painter& p) {
             // The repeated yellow makes the middle band 32 units high between two red ones of 16.
             stripes(p, {0xC81E1E, 0xF6C800, 0xF6C800, 0xC81E1E}, false);
         }},
        {"ita",
         [&](Painter& p) {
             stripes(p, {0x1E9646, 0xFFFFFF, 0xD02830}, true);
         }},
        {"por",
         [&](Painter& p)
         {
             // One third green and two thirds red, so the border lies at x = 32, close to the
             // centre of the disc painted over it.
             stripes(p, {0x1E7A32, 0xD01E1E, 0xD01E1E}, true);
             p.Outlined(Circle({34, 32}, 11), Rgb(0xF6C800), Ink, 1);
         }},
        {"ukr",
         [&](Painter& p) {
             stripes(p, {0x1E60C8, 0xF6D200}, false);
         }},
        {"cze",
         [&](Painter& p)
         {
             stripes(p, {0xFFFFFF, 0xD01E2A}, false);
             p.Fill(Polygon({{0, 0}, {46, 32}, {0, 64}}), Rgb(0x1A4A98));
         }},
    };
    for (const Flag& flag : flags)
    {
        std::string code = flag.code;
        AddCentred(
            list, "language_" + code, 96, 64,
            [&](Painter& p)
            {
                flag.draw(p);
                // The mask has to come after the flag, which fills the canvas to its corners, and
                // before the frame. The frame covers one unit on either side of the cut and hides
                // its edge; masked as well, it would lose its outer half.
                p.Mask(RoundBox({48, 32}, {47, 31}, 6));
                p.Fill(Subtract(RoundBox({48, 32}, {48, 32}, 6), RoundBox({48, 32}, {46, 30}, 5)), Rgb(0x202020, 0.8f));
            });
    }
    return list;
}

SpriteList PaintLoading(TypeFace& face)
{
    SpriteList list;
    // The spinner: a worm curled half round its pivot; the screen turns two of them about a point ten pixels
    // above the bottom edge, under the percentage, so the ring is small and most of it stays on screen.
    AddCentred(list, "worm", 64, 64,
               [](Painter& p)
               {
                   for (int i = 0; i < 8; ++i)
                   {
                       // The steps of 0.42 radians add up to 2.94 for the last segment, a little
                       // under half a turn. The head is at angle 0 and the body trails off through
                       // negative angles.
                       float angle = -float(i) * 0.42f;
                       Vec at = Polar({32, 32}, angle, 22);
                       float r = i == 0 ? 8.0f : 7.0f - float(i) * 0.4f;
                       p.Outlined(Circle(at, r), Ball(at, r, Accent, at + Vec{-2, -2.5f}), Ink, 1.5f);
                   }
                   // A positive angle puts the eye on the side of the head away from the body,
                   // about 7 units from the head's centre and so within its radius of 8.
                   p.Fill(Circle(Polar({32, 32}, 0.25f, 26), 1.6f), Ink);
               });
    Add(list, "bottom_shadow", 64, 128, {0, 0},
        [](Painter& p) {
            // The box is one unit larger than the canvas all round, so that the sides keep the
            // full gradient and do not soften.
            p.Fill(RoundBox({32, 64}, {33, 65}, 0), Linear({0, 0}, Rgb(0x000000, 0.0f), {0, 128}, Rgb(0x000000, 0.8f)));
        });
    const struct
    {
        const char* language;
        const char* name;
    } names[] = {{"eng", "VERMORA"}, {"rus", "ВЕРМОРА"}};
    for (const auto& entry : names)
    {
        std::string language = entry.language;
        // The screen draws the logo and then the title over it, both centred: the logo is the emblem
        // behind the name (a worm round a dark banner, and the name's shadow), the title the name itself.
        Add(list, "logo_" + language, 900, 300, {450, 150},
            [&](Painter& p)
            {
                p.Fill(RoundBox({450, 150}, {370, 90}, 60), Rgb(0x10200C, 0.8f));
                // The 34 segments span 33 x 0.17 = 5.61 radians, less than a full turn of 6.28, so
                // a gap remains between the head and the tail. Counting down paints the head last.
                for (int i = 33; i >= 0; --i)
                {
                    float angle = 2.4f + float(i) * 0.17f;
                    Vec at{450 + std::cos(angle) * 415, 150 + std::sin(angle) * 118};
                    float r = i == 0 ? 30.0f : 25.0f - float(i) * 0.4f;
                    p.Outlined(Circle(at, r), Ball(at, r, Accent, at + Vec{-7, -8}), Ink, 3);
                }
                // Repeats the loop's position for i = 0, so the start angle 2.4 and both radii
                // have to be changed in both places.
                Vec head{450 + std::cos(2.4f) * 415, 150 + std::sin(2.4f) * 118};
                p.Fill(Circle(head + Vec{8, -12}, 7), Rgb(0xFFFFFF));
                p.Fill(Circle(head + Vec{10, -13}, 3.5f), Ink);
                // The name goes onto a blank image of its own first, because only its alpha is
                // wanted as the shape of the shadow.
                Image shadow(p.GetImage().GetWidth(), p.GetImage().GetHeight());
                DrawCentredText(shadow, face, entry.name, 112, Ink);
                // The bounds stop 8 pixels short so that the shifted write stays inside the image:
                // at a height of 300 the last y is 291, written to 299.
                for (int y = 0; y + 8 < shadow.GetHeight(); ++y)
                    for (int x = 0; x + 8 < shadow.GetWidth(); ++x)
                        p.GetImage().Blend(x + 8, y + 8, Rgb(0x000000, 0.7f), shadow.At(x, y).a);
            });
        Add(list, "title_" + language, 900, 300, {450, 150},
            [&](Painter& p)
            {
                Image& image = p.GetImage();
                Image text(image.GetWidth(), image.GetHeight());
                // The canvas, the text size of 112 and the anchor match those of the logo, which
                // keeps the shadow there aligned with these letters.
                DrawCentredText(text, face, entry.name, 112, Rgb(0xFFFFFF));
                // A dark rim three pixels wide, then the name in a light-to-deep green.
                for (int y = 3; y + 3 < image.GetHeight(); ++y)
                    for (int x = 3; x + 3 < image.GetWidth(); ++x)
                    {
                        // Takes the strongest alpha of nine samples three pixels apart, which
                        // spreads the letters outwards. The loops keep 3 pixels from the border so
                        // that the samples stay inside the image. The middle sample counts too, so
                        // the dark also lies under the letters and the green must be blended
                        // afterwards.
                        float rim = 0;
                        for (int dy = -3; dy <= 3; dy += 3)
                            for (int dx = -3; dx <= 3; dx += 3)
                                rim = std::max(rim, text.At(x + dx, y + dy).a);
                        image.Blend(x, y, Ink, rim);
                    }
                for (int y = 0; y < image.GetHeight(); ++y)
                    for (int x = 0; x < image.GetWidth(); ++x)
                        image.Blend(x, y, Mix(Rgb(0xE0FFB8), Rgb(0x4CA030), float(y) / 300.0f), text.At(x, y).a);
            });
    }
    WhitePixel(list);
    return list;
}

SpriteList PaintLoadingLamp()
{
    SpriteList list;
    // Anchored at the top middle, where the cord begins, so the lamp hangs from the point it is
    // placed at.
    Add(list, "lamp", 160, 120, {80, 0},
        [](Painter& p)
        {
            p.Fill(Capsule({80, 0}, {80, 40}, 4), Rgb(0x303030));
            Shape shade = Polygon({{50, 40}, {110, 40}, {150, 100}, {10, 100}});
            p.Outlined(shade, Linear({0, 40}, Rgb(0x4A6A4A), {0, 100}, Rgb(0x2A3A2A)), Ink, 2.5f);
            // The glow is painted after the shade, so it covers the lower rim at y = 100.
            p.Fill(Ellipse({80, 102}, 60, 10), Rgb(0xFFF4C0));
        });
    Add(list, "vertical_light", 512, 512, {256, 0},
        [](Painter& p)
        {
            Shape beam = Polygon({{186, 0}, {326, 0}, {512, 512}, {0, 512}});
            p.Fill(beam,
                   [](Vec v)
                   {
                       // The divisor follows the beam's half-width, 70 at the top and about 254 at
                       // y = 512, so across is 0 on the axis and about 1 at the slanted edges.
                       // Halfway down on the axis the fade is 0.5 and the alpha 0.4.
                       float across = std::fabs(v.x - 256) / (70 + v.y * 0.36f);
                       float fade = (1 - std::clamp(v.y / 512, 0.0f, 1.0f)) * (1 - std::clamp(across, 0.0f, 1.0f));
                       return Rgb(0xFFF4D0, fade * 0.8f);
                   });
        });
    return list;
}

SpriteList PaintLoadingDarkness()
{
    SpriteList list;
    AddCentred(list, "darkness", 256, 256,
               [](Painter& p)
               {
                   p.Fill(RoundBox({128, 128}, {129, 129}, 0),
                          [](Vec v)
                          {
                              // 181 is the distance from the centre to a corner, 128 times the
                              // root of 2, so t reaches 1 only there. The inner quarter, about 45
                              // units, stays clear, and the middle of an edge gets an alpha of
                              // about 0.61.
                              float t = std::clamp(Length(v - Vec{128, 128}) / 181.0f, 0.0f, 1.0f);
                              return Rgb(0x000000, std::clamp((t - 0.25f) / 0.75f, 0.0f, 1.0f));
                          });
               });
    return list;
}

SpriteList PaintTable()
{
    SpriteList list;
    const struct
    {
        const char* size;
        float width;
    } sizes[] = {{"small", 200}, {"medium", 300}, {"big", 400}};
    for (const auto& size : sizes)
    {
        float w = size.width;
        for (bool left : {true, false})
        {
            // The left half is anchored at its top right corner and the right half at its top
            // left, so both placed at one point meet there. The lambda holds w and left by
            // reference and has to run within this pass of the loops.
            Add(list, std::string("table_") + size.size + (left ? "_left" : "_right"), w, 120, {left ? w : 0.0f, 0},
                [&](Painter& p)
                {
                    // The top runs 20 units past the canvas on the inner side, so it is cut square
                    // at the join and its rounded end and outline show only on the outer side. For
                    // w = 200 the left half spans x 10 to 220.
                    float x0 = left ? 10.0f : -20.0f;
                    float x1 = left ? w + 20 : w - 10;
                    p.Outlined(RoundBox({(x0 + x1) / 2, 30}, {(x1 - x0) / 2, 22}, 10),
                               Linear({0, 8}, Rgb(0xA8784A), {0, 52}, Rgb(0x6A4424)), Ink, 3);
                    float leg = left ? 40.0f : w - 40;
                    // The leg covers y 52 to 118 and so starts at the lower edge of the top.
                    p.Outlined(RoundBox({leg, 85}, {10, 33}, 4), Rgb(0x5A3A1E), Ink, 2.5f);
                });
        }
    }
    return list;
}

SpriteList PaintChairs()
{
    SpriteList list;
    for (const char* place : {"left", "center", "right"})
    {
        // The three places share one drawing, which is symmetrical about x = 80. The anchor is the
        // bottom middle, and the legs end at y = 198, so the chair stands on the point where it is
        // placed.
        Add(list, std::string("chair_") + place, 160, 200, {80, 200},
            [](Painter& p)
            {
                p.Outlined(RoundBox({80, 60}, {55, 50}, 16), Linear({0, 10}, Rgb(0x8A3A3A), {0, 110}, Rgb(0x5A2020)),
                           Ink, 3);
                p.Outlined(RoundBox({80, 125}, {65, 16}, 8), Rgb(0x6A2A2A), Ink, 3);
                p.Outlined(RoundBox({30, 170}, {7, 28}, 3), Rgb(0x3A2A1A), Ink, 2);
                p.Outlined(RoundBox({130, 170}, {7, 28}, 3), Rgb(0x3A2A1A), Ink, 2);
            });
    }
    return list;
}
} // namespace Vermora::Art
