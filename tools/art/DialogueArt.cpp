/*
 * Paints the dialogue and menu sprites as vector shapes: persons and their emotions, menu marks,
 * the person card and the parts of speech balloons. PaintDialogues passes each sprite's name,
 * canvas and painter to Add or AddCentred, which fill its list. Body and Face draw in the same
 * coordinates, so a face laid over a body of the same size lines up. Within a painter later shapes
 * cover earlier ones, so the order of calls is part of the picture.
 */
#include "tools/art/DialogueArt.h"

#include "tools/art/InterfaceArt.h"

#include <cmath>

namespace Vermora::Art
{
namespace
{
// Persons are cards drawn 240 units high and 170 wide, pivot at the middle of the bottom edge: the
// dialogue view stands centre cards on their point and turns corner cards about the screen's corner, so
// the card rises into the screen; each face has its body's size and pivot and is drawn over it.
constexpr float FigureHeight = 240;
constexpr float FigureWidth = 170;
const Vec HeadCentre{85, 70};
const Colour Skin = Rgb(0xF2C8A0);
const Colour White = Rgb(0xFFFFFF);

// The name is both the prefix of the sprites and the key by which Body picks the hair and Face the
// glasses, so renaming a person changes the drawing. The special emotion must be one that Face has
// a branch for.
struct Person
{
    const char* name;
    const char* special;
    Colour clothes;
    Colour hair;
};

const Person Persons[] = {
    {"jeka", "wonder", Rgb(0x3A6ACC), Rgb(0xC08A40)},
    {"prof", "squint", Rgb(0x7A7E86), Rgb(0xE8E8E8)},
    {"shpilka", "peace", Rgb(0xE070A8), Rgb(0x5A2A1A)},
};

// Each height is its percent of 1080 rounded to a whole number: 0.13 * 1080 = 140.4 gives 140. The
// percent text ends the sprite's name.
const struct
{
    const char* percent;
    float height;
} Sizes[] = {{"22%", 238}, {"18%", 194}, {"13%", 140}, {"10%", 108}};

// Draws from back to front: torso, collar, neck, head, ears, then hair. Eyes and mouth are left to
// Face, so that one body serves every emotion.
void Body(Painter& p, const Person& person)
{
    std::string name = person.name;
    // The box reaches y 190 + 55 = 245, past the canvas's 240, so the figure is cut off at the
    // bottom with no outline there.
    Shape torso = RoundBox({85, 190}, {70, 55}, 30);
    p.Outlined(torso, Linear({0, 130}, Shade(person.clothes, 1.15f), {0, 240}, Shade(person.clothes, 0.75f)), Ink, 3);
    p.Fill(Polygon({{70, 136}, {100, 136}, {85, 170}}), name == "prof" ? White : Shade(person.clothes, 0.6f));
    if (name == "prof")
        p.Fill(Polygon({{80, 140}, {90, 140}, {88, 185}, {85, 192}, {82, 185}}), Rgb(0xB02020));
    p.Outlined(RoundBox({85, 128}, {14, 12}, 5), Skin, Ink, 2);
    p.Outlined(Ellipse(HeadCentre, 52, 58), Ball(HeadCentre, 60, Skin, {72, 52}), Ink, 3);
    p.Outlined(Circle({33, 74}, 10), Skin, Ink, 2);
    p.Outlined(Circle({137, 74}, 10), Skin, Ink, 2);
    if (name == "jeka")
    {
        // The ellipse spans y 8 to 68 and the box removes 48 to 72, which leaves a straight lower
        // edge above the eyes.
        p.Outlined(Subtract(Ellipse({85, 38}, 56, 30), RoundBox({85, 60}, {70, 12}, 0)), person.hair, Ink, 2.5f);
        p.Outlined(RoundBox({85, 30}, {54, 20}, 18), Rgb(0xD83030), Ink, 2.5f);
        p.Outlined(Ellipse({120, 46}, 34, 8), Rgb(0xB02020), Ink, 2);
    }
    else if (name == "prof")
    {
        p.Outlined(Ellipse({40, 62}, 16, 24), person.hair, Ink, 2);
        p.Outlined(Ellipse({130, 62}, 16, 24), person.hair, Ink, 2);
        p.Fill(Ellipse({85, 22}, 34, 10), Rgb(0xE8C0A0));
    }
    else
    {
        p.Outlined(Subtract(Ellipse({85, 50}, 58, 46), Ellipse({85, 78}, 50, 40)), person.hair, Ink, 2.5f);
        p.Outlined(Circle({24, 60}, 18), person.hair, Ink, 2.5f);
        p.Outlined(Circle({146, 60}, 18), person.hair, Ink, 2.5f);
        p.Fill(Circle({85, 12}, 7), Rgb(0xFFE060));
    }
}

// An emotion with no branch here draws no eyes or mouth, only the glasses if the person is prof.
void Face(Painter& p, const Person& person, const std::string& emotion)
{
    std::string name = person.name;
    Vec leftEye{66, 72};
    Vec rightEye{104, 72};
    auto open = [&](float r, float look)
    {
        for (Vec eye : {leftEye, rightEye})
        {
            p.Outlined(Ellipse(eye, r * 0.8f, r), White, Ink, 2);
            p.Fill(Circle(eye + Vec{look, 1}, r * 0.5f), Rgb(0x302018));
            p.Fill(Circle(eye + Vec{look - 2, -3}, r * 0.18f), White);
        }
    };
    // y grows downwards, so a positive bend sags the lid, like the 2 of blink, and a negative one
    // arches it, like the -5 of peace.
    auto closed = [&](float bend)
    {
        for (Vec eye : {leftEye, rightEye})
            p.Fill(Stroke({eye + Vec{-9, 0}, eye + Vec{0, bend}, eye + Vec{9, 0}}, 2.2f, 2.2f), Ink);
    };
    // Bend moves only the middle of the line: 4 lowers it from 112 to 116 for a smile, and -7
    // raises it to 105 for a frown.
    auto mouth = [&](float bend, float width) {
        p.Fill(Stroke({{85 - width, 112}, {85, 112 + bend}, {85 + width, 112}}, 2.5f, 2.5f), Rgb(0x702020));
    };
    if (emotion == "usual")
    {
        open(10, 1);
        mouth(4, 14);
    }
    else if (emotion == "blink")
    {
        closed(2);
        mouth(4, 14);
    }
    else if (emotion == "angry")
    {
        open(9, 0);
        p.Fill(Capsule(leftEye + Vec{-12, -18}, leftEye + Vec{10, -10}, 2.5f), Ink);
        p.Fill(Capsule(rightEye + Vec{12, -18}, rightEye + Vec{-10, -10}, 2.5f), Ink);
        mouth(-7, 14);
    }
    else if (emotion == "smile")
    {
        open(10, 1);
        // The box starts at y 108, the ellipse's centre, so the lower half remains: an open mouth
        // with a flat top.
        p.Outlined(Intersect(Ellipse({85, 108}, 20, 14), RoundBox({85, 118}, {22, 10}, 0)), Rgb(0x902828), Ink, 2);
    }
    else if (emotion == "wonder")
    {
        open(13, 0);
        p.Outlined(Ellipse({85, 116}, 7, 10), Rgb(0x702020), Ink, 2);
    }
    else if (emotion == "squint")
    {
        for (Vec eye : {leftEye, rightEye})
            p.Fill(Capsule(eye + Vec{-9, 0}, eye + Vec{9, 0}, 2.5f), Ink);
        mouth(-2, 10);
    }
    else if (emotion == "peace")
    {
        closed(-5);
        mouth(8, 16);
    }
    // Glasses come last so that the rims lie over the eyes; the bridge fills the gap between them,
    // from x 81 to 89.
    if (name == "prof")
    {
        p.Fill(Ring(leftEye, 15, 3), Rgb(0x303030));
        p.Fill(Ring(rightEye, 15, 3), Rgb(0x303030));
        p.Fill(Capsule(leftEye + Vec{15, 0}, rightEye - Vec{15, 0}, 1.5f), Rgb(0x303030));
    }
}
} // namespace

SpriteList PaintDialogues()
{
    SpriteList list;
    const Vec pivot{FigureWidth / 2, FigureHeight};
    for (const Person& person : Persons)
    {
        for (const auto& size : Sizes)
        {
            // The drawing stays in 240-unit space and only the zoom changes, such as 108 / 240 =
            // 0.45 for the smallest size.
            float zoom = size.height / FigureHeight;
            std::string p = std::string(person.name) + "_";
            std::string s = std::string("_") + size.percent;
            Add(
                list, p + "body" + s, FigureWidth, FigureHeight, pivot,
                [&](Painter& painter) { Body(painter, person); }, zoom);
            for (std::string emotion : {"usual", "blink", person.special, "angry", "smile"})
            {
                // Names come out like prof_emotion_squint_10%. The painter holds emotion by
                // reference, so it is valid only within this turn of the loop.
                Add(
                    list, p + "emotion_" + emotion + s, FigureWidth, FigureHeight, pivot,
                    [&](Painter& painter) { Face(painter, person, emotion); }, zoom);
            }
        }
    }
    // The menus place bullets left of the item's middle and slider blocks by their top-left corner; the
    // level eggs carry the level's number in the large font.
    for (const SizeStep& step : SizeSteps)
    {
        std::string s = std::string("_") + step.suffix;
        float z = step.zoom;
        Add(
            list, "bullet" + s, 16, 16, {0, 0},
            [](Painter& p) {
                Bullet(p, {8, 8}, 7, false);
            },
            z);
        Add(
            list, "bullet_smooth" + s, 16, 16, {0, 0},
            [](Painter& p) {
                Bullet(p, {8, 8}, 7, true);
            },
            z);
        Add(
            list, "block" + s, 20, 20, {0, 0},
            [](Painter& p) {
                Block(p, {10, 10}, 9, false);
            },
            z);
        Add(
            list, "block_empty" + s, 20, 20, {0, 0},
            [](Painter& p) {
                Block(p, {10, 10}, 9, true);
            },
            z);
        AddCentred(
            list, "arrow" + s, 24, 24,
            [](Painter& p) {
                p.Outlined(Polygon({{20, 12}, {5, 3}, {9, 12}, {5, 21}}), White, Ink, 1.5f);
            },
            z);
        AddCentred(
            list, "egg" + s, 64, 76,
            [](Painter& p) {
                EggIcon(p, {32, 38}, 28, 35, false);
            },
            z);
        AddCentred(
            list, "egg_cracked" + s, 64, 76,
            [](Painter& p) {
                EggIcon(p, {32, 38}, 28, 35, true);
            },
            z);
    }
    AddCentred(
        list, "person_card", 200, 260,
        [](Painter& p)
        {
            p.Outlined(RoundBox({100, 130}, {94, 124}, 16), Linear({0, 0}, Rgb(0xFBF4E0), {0, 260}, Rgb(0xE0D4B0)),
                       Rgb(0x6A5030), 4);
            p.Fill(Subtract(RoundBox({100, 130}, {84, 114}, 10), RoundBox({100, 130}, {81, 111}, 8)), Rgb(0xB09060));
            // The player's worm rising through the card, head up beside the typed name.
            for (int i = 8; i >= 0; --i)
            {
                // Counting down draws the tail first and the head last, on top. The body narrows
                // from a radius of about 20 at i = 1 to 14 at i = 8, while the head at i = 0
                // stands out with 24.
                const float t = float(i) / 8;
                const Vec at{100 + 34 * std::sin(t * 5.5f), 70 + 150 * t};
                const float r = i == 0 ? 24.0f : 21.0f - 7 * t;
                p.Outlined(Circle(at, r), Ball(at, r, Rgb(0x78C850), at + Vec{-r * 0.3f, -r * 0.3f}), Ink, 2.5f);
            }
            p.Fill(Circle({92, 62}, 6), Rgb(0xFFFFFF));
            p.Fill(Circle({93, 63}, 3), Ink);
            p.Fill(Circle({110, 62}, 6), Rgb(0xFFFFFF));
            p.Fill(Circle({111, 63}, 3), Ink);
        });
    Add(list, "dialogue_fade", 16, 16, {0, 0},
        [](Painter& p) {
            // The box spans -1 to 17, so its edge lies outside the 16 x 16 canvas and the fill is
            // even up to the border.
            p.Fill(RoundBox({8, 8}, {9, 9}, 0), Rgb(0x000000, 0.6f));
        });
    Add(list, "baloon", 16, 16, {0, 0}, [](Painter& p) { p.Fill(RoundBox({8, 8}, {9, 9}, 0), White); });
    const struct
    {
        const char* name;
        Vec centre;
    } corners[] = {{"top_left", {32, 32}}, {"top_right", {0, 32}}, {"bottom_left", {32, 0}}, {"bottom_right", {0, 0}}};
    for (const auto& corner : corners)
    {
        Vec c = corner.centre;
        // The circle is centred on the tile's inner corner, so just a quarter of it shows; a
        // radius of 31 stops one unit short of the outer edges.
        Add(list, std::string("baloon_corner_") + corner.name, 32, 32, {0, 0},
            [c](Painter& p) { p.Fill(Circle(c, 31), White); });
    }
    Add(list, "baloon_arrow_horizontal_left", 48, 32, {0, 0},
        [](Painter& p) {
            p.Fill(Polygon({{0, 30}, {48, 0}, {48, 24}}), White);
        });
    Add(list, "baloon_arrow_horizontal_right", 48, 32, {0, 0},
        [](Painter& p) {
            p.Fill(Polygon({{48, 30}, {0, 0}, {0, 24}}), White);
        });
    Add(list, "baloon_arrow_vertical_left", 32, 48, {0, 0},
        [](Painter& p) {
            // The base lies flush on the canvas's top edge, where it can meet the balloon, and the
            // tip reaches the bottom; the right arrow mirrors this.
            p.Fill(Polygon({{2, 48}, {0, 0}, {28, 0}}), White);
        });
    Add(list, "baloon_arrow_vertical_right", 32, 48, {0, 0},
        [](Painter& p) {
            p.Fill(Polygon({{30, 48}, {32, 0}, {4, 0}}), White);
        });
    return list;
}
} // namespace Vermora::Art
