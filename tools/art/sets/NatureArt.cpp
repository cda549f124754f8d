/*
 * Draws trees seen from above, leaf clusters, black shadow silhouettes and a round glow, each as a
 * sprite appended to a list. Tree shapes come from hashed seeds instead of a running generator, so
 * drawing order does not alter them. PaintTrees and PaintTopShadows read the same two size tables
 * and pass the same seeds, which is what makes a shadow fit its tree. A changed size, seed or
 * branch factor must therefore stay equal on both sides.
 */
#include "tools/art/sets/NatureArt.h"

#include "tools/art/sets/DeviceArt.h"
#include "tools/art/Noise.h"

#include <cmath>

namespace Vermora::Art
{
namespace
{
constexpr float Tau = 6.2831853f;
const Colour Black = Rgb(0x000000);

// Keeps the low 16 bits of the hash, so the result runs from 0 to 1 with both ends possible. The
// seed and index are folded into one number: seed 1 with i = 131 draws the same value as seed 2
// with i = 0, so keep indices below 131.
float Random(uint32_t seed, int i)
{
    return float(Hash(seed * 131u + uint32_t(i)) & 0xFFFF) / 65535.0f;
}

std::vector<std::vector<Vec>> Branches(Vec c, float reach, uint32_t seed)
{
    std::vector<std::vector<Vec>> branches;
    int count = 6 + int(Random(seed, 0) * 3);
    for (int i = 0; i < count; ++i)
    {
        // The jitter of up to 0.5 radians is less than the even spacing (0.79 for 8 branches), so
        // the branches' base angles keep their order round the trunk.
        float angle = Tau * float(i) / float(count) + Random(seed, i + 1) * 0.5f;
        float length = reach * (0.7f + 0.3f * Random(seed, i + 20));
        std::vector<Vec> line{c};
        // Each point is measured from the centre and turned by up to 0.2 radians either way, so a
        // branch bends but moves outwards with each step.
        for (int k = 1; k <= 4; ++k)
            line.push_back(Polar(c, angle + (Random(seed, i * 7 + k) - 0.5f) * 0.4f, length * float(k) / 4));
        branches.push_back(line);
    }
    return branches;
}

// The view draws shadows in white over the scene: the sprite carries a soft translucent black, one
// even shade however its parts overlap, fading out over the edge's width.
void SoftShadow(Painter& p, const Shape& shape, float edge)
{
    // The fill area is grown by the edge width because the fade goes on that far outside the
    // outline.
    p.Fill(Grow(shape, edge),
           [&shape, edge](Vec v)
           {
               // The fade is centred on the outline: a distance of -edge gives 1, the outline
               // itself 0.5 (alpha 0.225) and +edge gives 0.
               float inside = std::clamp((edge - shape.distance(v)) / (2 * edge), 0.0f, 1.0f);
               return Rgb(0x000000, 0.45f * inside);
           });
}

// Gathers the same strokes, twigs and trunk circle as DryTree, with the same factors but without
// the ink rims. A change to one function's geometry has to be repeated in the other.
void DryTreeShadow(Painter& p, float size, uint32_t seed)
{
    Vec c{size / 2, size / 2};
    std::vector<Shape> parts{Circle(c, size * 0.07f)};
    for (const std::vector<Vec>& branch : Branches(c, size * 0.46f, seed))
    {
        parts.push_back(Stroke(branch, size * 0.035f, size * 0.008f));
        // The twig leaves the branch at its halfway point, 0.7 radians off the line from the
        // centre to the branch's end. For a size of 600 it is 72 pixels long.
        Vec fork = branch[2];
        Vec tip = Polar(fork, std::atan2(branch[4].y - c.y, branch[4].x - c.x) + 0.7f, size * 0.12f);
        parts.push_back(Stroke({fork, tip}, size * 0.012f, size * 0.005f));
    }
    SoftShadow(p, Union(parts), size * 0.01f);
}

// Paints branch by branch, so a later branch's ink crosses the earlier ones. The trunk circle
// comes last to cover the place where the branches start.
void DryTree(Painter& p, float size, uint32_t seed, const Paint& wood)
{
    Vec c{size / 2, size / 2};
    for (const std::vector<Vec>& branch : Branches(c, size * 0.46f, seed))
    {
        // The ink is the same stroke grown by 3 pixels; it has to go down before the wood so that
        // only a rim of it shows.
        p.Fill(Grow(Stroke(branch, size * 0.035f, size * 0.008f), 3), Ink);
        p.Fill(Stroke(branch, size * 0.035f, size * 0.008f), wood);
        Vec fork = branch[2];
        Vec tip = Polar(fork, std::atan2(branch[4].y - c.y, branch[4].x - c.x) + 0.7f, size * 0.12f);
        p.Fill(Stroke({fork, tip}, size * 0.012f, size * 0.005f), wood);
    }
    p.Outlined(Circle(c, size * 0.07f), wood, Ink, 3);
}

// Rings the centre with nine circles and puts a larger one in the middle, on top. Both modes make
// the same random draws, so the shadow's ring matches the painted crown. Before ink or fade a ring
// circle reaches at most 0.27 + 0.22 = 0.49 of the size from the centre, just within the sprite's
// half width.
void LiveTree(Painter& p, float size, uint32_t seed, bool shadow)
{
    Vec c{size / 2, size / 2};
    std::vector<Shape> crown;
    int count = 9;
    for (int i = 0; i < count; ++i)
    {
        float angle = Tau * float(i) / float(count) + Random(seed, i) * 0.4f;
        Vec at = Polar(c, angle, size * 0.27f);
        float r = size * (0.17f + 0.05f * Random(seed, i + 40));
        if (shadow)
            crown.push_back(Circle(at, r));
        else
            p.Outlined(Circle(at, r),
                       Grain(Ball(at, r, Rgb(0x3C8A2C), at + Vec{-r * 0.3f, -r * 0.3f}), seed, 14, 0.15f), Ink, 3);
    }
    if (shadow)
    {
        crown.push_back(Circle(c, size * 0.3f));
        SoftShadow(p, Union(crown), size * 0.04f);
    }
    else
        p.Outlined(Circle(c, size * 0.25f),
                   Grain(Ball(c, size * 0.25f, Rgb(0x4EA03A), c + Vec{-30, -30}), seed + 1, 14, 0.15f), Ink, 3);
}

// Crowns a little under the display sizes, so each atlas keeps to one 2048 page.
const float DrySizes[] = {600, 630, 660};
// Read with the same index as DrySizes, for i from 0 to 2, so both tables need three entries.
const float LiveSizes[] = {620, 640, 660};
} // namespace

SpriteList PaintTrees()
{
    SpriteList list;
    Paint wood = Grain(Solid(Rgb(0x7A5232)), 17, 6, 0.2f);
    for (int i = 0; i < 3; ++i)
    {
        float dry = DrySizes[i];
        float live = LiveSizes[i];
        // Dry trees use seeds 1 to 3 and live trees 10 to 12, as in PaintTopShadows. The lambdas
        // refer to locals of the loop, so they must run before the iteration ends.
        AddCentred(list, "dry_tree" + std::to_string(i + 1), dry, dry,
                   [&](Painter& p) { DryTree(p, dry, uint32_t(i + 1), wood); });
        AddCentred(list, "live_tree" + std::to_string(i + 1), live, live,
                   [&](Painter& p) { LiveTree(p, live, uint32_t(i + 10), false); });
    }
    for (int i = 1; i <= 4; ++i)
    {
        AddCentred(
            list, "tree_leaves" + std::to_string(i), 160, 160,
            [&](Painter& p)
            {
                for (int k = 0; k < 5; ++k)
                {
                    // Leaves stand 72 degrees apart. Adding i radians, which is no multiple of
                    // that step, turns each of the four clusters differently.
                    float angle = Tau * float(k) / 5 + float(i);
                    Vec at = Polar({80, 80}, angle, 35);
                    p.Outlined(Ellipse(at, 34, 16, angle), Linear({80, 80}, Rgb(0x3C8A2C), at, Rgb(0x7CC050)), Ink, 2);
                    p.Fill(Capsule({80, 80}, Polar({80, 80}, angle, 60), 1.5f), Rgb(0x2A5A1C));
                }
            });
    }
    return list;
}

SpriteList PaintTopShadows()
{
    SpriteList list;
    Paint black = Solid(Black);
    for (int i = 0; i < 3; ++i)
    {
        float dry = DrySizes[i];
        float live = LiveSizes[i];
        AddCentred(list, "live_tree" + std::to_string(i + 1) + "_shadow", live, live,
                   [&](Painter& p) { LiveTree(p, live, uint32_t(i + 10), true); });
        AddCentred(list, "dry_tree" + std::to_string(i + 1) + "_shadow", dry, dry,
                   [&](Painter& p) { DryTreeShadow(p, dry, uint32_t(i + 1)); });
    }
    const float piece = 64;
    // The box spans 3 x 64 = 192 pixels each way, and its corner radius of 30 is less than one
    // piece, so the rounding stays inside the corner pieces.
    AddNinePieces(
        list, "display_shadow_", piece,
        [&](Painter& p, Vec origin) {
            p.Fill(RoundBox(origin + Vec{piece * 1.5f, piece * 1.5f}, {piece * 1.5f, piece * 1.5f}, 30), Black);
        });
    AddCentred(list, "display_stand_top_shadow", 100, 100, [](Painter& p) { p.Fill(Circle({50, 50}, 46), Black); });
    AddCentred(list, "display_stand_bottom_shadow", 100, 100,
               [](Painter& p) {
                   p.Fill(RoundBox({50, 50}, {46, 46}, 10), Black);
               });
    for (const Direction& d : Directions)
    {
        AddCentred(list, std::string("lamp_shadow_") + d.name, 160, 160,
                   [&](Painter& p)
                   {
                       p.Fill(Circle({80, 80}, 64), Black);
                       // Half a turn is added, so the arm points away from d.angle; its end at 75
                       // lies beyond the disc's radius of 64.
                       p.Fill(Capsule({80, 80}, Polar({80, 80}, d.angle + 3.14159f, 75), 12), Black);
                   });
    }
    Add(list, "lamp_bar_shadow", 240, 40, {0, 20},
        [](Painter& p) {
            p.Fill(RoundBox({120, 20}, {118, 16}, 8), Black);
        });
    for (bool faded : {false, true})
    {
        for (int frame = 1; frame <= 3; ++frame)
        {
            std::string name = std::string(faded ? "fly_faded_shadow_" : "fly_shadow_") + std::to_string(frame);
            AddCentred(
                list, name, 240, 240,
                [&](Painter& p)
                {
                    Colour shade = faded ? Rgb(0, 0.5f) : Black;
                    p.Fill(Ellipse({125, 120}, 80, 40), faded ? Radial({125, 120}, 90, Black, Rgb(0, 0.0f)) : black);
                    // Frames 1 to 3 open the wings by 0.75, 1.1 and 1.45 radians to either side of
                    // the direction pi.
                    float spread = 0.4f + 0.35f * float(frame);
                    for (float side : {-1.0f, 1.0f})
                    {
                        float angle = 3.14159f + side * spread;
                        p.Fill(Ellipse(Polar({120, 120}, angle, 55), 60, 26, angle), shade);
                    }
                });
        }
        AddCentred(list, faded ? "flea_faded_shadow" : "flea_shadow", 200, 200,
                   [&](Painter& p) {
                       p.Fill(Ellipse({100, 100}, 75, 52), faded ? Radial({100, 100}, 80, Black, Rgb(0, 0.0f)) : black);
                   });
    }
    return list;
}

SpriteList PaintLight()
{
    SpriteList list;
    AddCentred(list, "light", 256, 256,
               [](Painter& p)
               {
                   p.Fill(Circle({128, 128}, 128),
                          [](Vec v)
                          {
                              float t = std::clamp(Length(v - Vec{128, 128}) / 128.0f, 0.0f, 1.0f);
                              // Squaring makes the glow flatten out towards the rim: halfway out
                              // the alpha is 0.25, and at 128 pixels it reaches 0 without a
                              // visible edge.
                              float falloff = (1 - t) * (1 - t);
                              return Rgb(0xFFFFFF, falloff);
                          });
               });
    return list;
}
} // namespace Vermora::Art
