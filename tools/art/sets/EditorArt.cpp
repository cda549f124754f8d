/*
 * Builds a sprite list of small editor pictures, namely button frames, tool symbols and an icon
 * for each placeable item, out of plain shapes and short texts. The helpers in the unnamed
 * namespace each draw one kind of picture on a Painter, and PaintEditorGui binds them to sprite
 * names and canvas sizes. Related items share one helper or one table-driven loop and differ in
 * colour, shape or sign. Within a drawing the order of calls matters, because later shapes cover
 * earlier ones. The type face comes from the caller and serves the icons that show letters.
 */
#include "tools/art/sets/EditorArt.h"

#include "tools/art/sets/DeviceArt.h"
#include "tools/art/sets/InterfaceArt.h"
#include "tools/art/fonts/TypeFace.h"

#include <cmath>

namespace Vermora::Art
{
namespace
{
// Sets only the canvas. The drawings use literal coordinates around the centre 20, so changing
// this value alone would leave them off centre and at their old size.
constexpr float Icon = 40;
// Shared by Label and the creature icons, so both kinds stand on the same plate.
const Colour Tile = Rgb(0x3A4450);

// Draws either the hollow border or the plate that fills it. Both use the same inner box, size / 2
// - 4 from the centre, so the plate fits the hole exactly: at size 56 the border runs from 27 down
// to 24 and the plate ends at 24. Change the inset or the corner radius 6 in both branches
// together. The size must equal the canvas size given to AddCentred, since the centre is worked
// out from it.
void Frame(Painter& p, float size, bool middle)
{
    Vec c{size / 2, size / 2};
    if (middle)
        p.Fill(RoundBox(c, {size / 2 - 4, size / 2 - 4}, 6), Linear({0, 0}, Rgb(0x56606C), {0, size}, Rgb(0x2E363E)));
    else
        p.Fill(Subtract(RoundBox(c, {size / 2 - 1, size / 2 - 1}, 8), RoundBox(c, {size / 2 - 4, size / 2 - 4}, 6)),
               Rgb(0xC8D0D8));
}

void Label(Painter& p, TypeFace& face, const std::string& text, Colour colour)
{
    // The plate has to come first: the text goes straight into the painter's image and would be
    // covered by a later fill.
    p.Fill(RoundBox({20, 20}, {18, 18}, 6), Tile);
    DrawCentredText(p.GetImage(), face, text, 20, colour);
}

// Four overlapping circles at x 8, 16, 24 and 32, with a sine lifting and lowering them: y is
// about 20, 23.4, 23.6 and 20.6.
void MiniWorm(Painter& p, Colour colour)
{
    // Counting down paints the larger end circle at x 32 first, so each further segment overlaps
    // the one to its right.
    for (int i = 3; i >= 0; --i)
    {
        Vec at{8.0f + float(i) * 8, 20 + std::sin(float(i)) * 4};
        p.Outlined(Circle(at, i == 3 ? 7.0f : 6.0f), colour, Ink, 1.2f);
    }
}

// The colour number feeds both the base paint and Grain, so a new colour changes both inputs. With
// glass set, the fill drops to 0.6 opacity and gets a slanted white streak.
void Swatch(Painter& p, uint32_t rgb, bool glass)
{
    p.Outlined(RoundBox({20, 20}, {16, 16}, 4), Grain(Solid(Rgb(rgb, glass ? 0.6f : 1.0f)), rgb, 4, 0.25f), Ink, 1.5f);
    if (glass)
        p.Fill(Capsule({10, 28}, {28, 10}, 2), Rgb(0xFFFFFF, 0.7f));
}

// Both forms place six parts at steps of 1.05 radians, about 60 degrees, which makes almost
// exactly one full turn. The live crown reaches 9 + 7 = 16 from the centre, as far as the dry
// branches run.
void Tree(Painter& p, bool live)
{
    if (live)
    {
        for (int i = 0; i < 6; ++i)
            p.Outlined(Circle(Polar({20, 20}, float(i) * 1.05f, 9), 7), Rgb(0x3C8A2C), Ink, 1);
        // Painted last and without an outline, to cover the ink lines where the six leaf circles
        // meet in the middle.
        p.Fill(Circle({20, 20}, 8), Rgb(0x4EA03A));
    }
    else
    {
        for (int i = 0; i < 6; ++i)
            p.Fill(Capsule({20, 20}, Polar({20, 20}, float(i) * 1.05f, 16), 2.5f, 1), Rgb(0x7A5232));
    }
}

// The gradient ends at the circle's own radius and keeps the same colour at zero opacity, so the
// glow fades out without a hard rim or a dark tint.
void Glow(Painter& p, uint32_t rgb)
{
    p.Fill(Circle({20, 20}, 18), Radial({20, 20}, 18, Rgb(rgb), Rgb(rgb, 0.0f)));
}
} // namespace

SpriteList PaintEditorGui(TypeFace& face)
{
    SpriteList list;
    AddCentred(list, "button_frame", 56, 56, [](Painter& p) { Frame(p, 56, false); });
    AddCentred(list, "button_middle", 56, 56, [](Painter& p) { Frame(p, 56, true); });
    AddCentred(list, "item_frame", 44, 44, [](Painter& p) { Frame(p, 44, false); });
    AddCentred(list, "item_middle", 44, 44, [](Painter& p) { Frame(p, 44, true); });
    // The object pair makes the same Frame calls as the item pair, so a change to Frame alters
    // both.
    AddCentred(list, "object_frame", 44, 44, [](Painter& p) { Frame(p, 44, false); });
    AddCentred(list, "object_middle", 44, 44, [](Painter& p) { Frame(p, 44, true); });
    AddCentred(list, "speed_arrow", 32, 32,
               [](Painter& p)
               {
                   p.Outlined(Polygon({{30, 16}, {12, 4}, {12, 12}, {2, 12}, {2, 20}, {12, 20}, {12, 28}}),
                              Rgb(0xFFE060), Ink, 1.5f);
               });

    // Fixes the canvas to Icon for all the drawings below.
    auto icon = [&](const std::string& name, const Drawing& draw) { AddCentred(list, name, Icon, Icon, draw); };
    // The text and colour are copied into the drawing, but the face is held by reference, so it
    // must stay alive until the drawing has run.
    auto label = [&](const std::string& name, const std::string& text, uint32_t colour)
    { icon(name, [&face, text, colour](Painter& p) { Label(p, face, text, Rgb(colour)); }); };
    icon("arrow",
         [](Painter& p)
         {
             p.Outlined(Polygon({{8, 4}, {32, 22}, {21, 23}, {27, 35}, {22, 37}, {16, 25}, {8, 32}}), Rgb(0xFFFFFF),
                        Ink, 1.5f);
         });
    icon("creature", [](Painter& p) { Sign(p, {20, 20}, 36, "aphid"); });
    icon("landscape",
         [](Painter& p)
         {
             p.Fill(Polygon({{2, 34}, {14, 12}, {22, 24}, {28, 16}, {38, 34}}), Rgb(0x7A5232));
             // The white cap shares the peak at 14, 12, and its lower corners lie close to the two
             // slopes at y 19, so it follows the mountain's outline.
             p.Fill(Polygon({{10, 19}, {14, 12}, {18, 19}}), Rgb(0xFFFFFF));
         });
    icon("farm",
         [](Painter& p)
         {
             p.Outlined(RoundBox({20, 22}, {15, 13}, 4), Rgb(0x8C949C), Ink, 1.5f);
             p.Fill(Circle({20, 22}, 8), Rgb(0xBFE4F2, 0.7f));
         });
    icon("tree", [](Painter& p) { Tree(p, true); });
    icon("disk",
         [](Painter& p)
         {
             p.Outlined(RoundBox({20, 20}, {16, 16}, 3), Rgb(0x3050A0), Ink, 1.5f);
             p.Fill(RoundBox({20, 11}, {9, 6}, 1), Rgb(0xE0E4EA));
             p.Fill(RoundBox({20, 28}, {11, 7}, 1), Rgb(0x202830));
         });
    // Both icons share the lens, the handle and the horizontal bar, which alone reads as a minus.
    // The upright bar turns it into a plus.
    for (bool in : {false, true})
    {
        icon(in ? "zoom_in" : "zoom_out",
             [in](Painter& p)
             {
                 p.Outlined(Ring({17, 17}, 11, 4), Rgb(0xE0E4EA), Ink, 1);
                 p.Outlined(Capsule({25, 25}, {35, 35}, 3.5f), Rgb(0xE0E4EA), Ink, 1);
                 p.Fill(Capsule({12, 17}, {22, 17}, 1.8f), Rgb(0xE0E4EA));
                 if (in)
                     p.Fill(Capsule({17, 12}, {17, 22}, 1.8f), Rgb(0xE0E4EA));
             });
    }
    label("front_view", "F", 0xE0E4EA);
    label("back_view", "B", 0xE0E4EA);
    icon("terrain_mud", [](Painter& p) { Swatch(p, 0x4A3422, false); });
    icon("terrain_dirt", [](Painter& p) { Swatch(p, 0x9A7446, false); });
    icon("terrain_grass", [](Painter& p) { Swatch(p, 0x4E9A34, false); });
    icon("terrain_metall", [](Painter& p) { Swatch(p, 0x8C949C, false); });
    icon("terrain_glass", [](Painter& p) { Swatch(p, 0xA8D8F0, true); });
    icon("terrain_rusty_metall", [](Painter& p) { Swatch(p, 0xA0582A, false); });
    icon("terrain_rusty_glass", [](Painter& p) { Swatch(p, 0x88B888, true); });
    label("item_randomize_tile", "?", 0xFFE060);
    icon("item_redberry",
         [](Painter& p) {
             p.Outlined(Circle({20, 20}, 13), Ball({20, 20}, 13, Rgb(0xD01830), {16, 15}), Ink, 1.5f);
         });
    icon("item_blackberry",
         [](Painter& p) {
             p.Outlined(Circle({20, 20}, 13), Ball({20, 20}, 13, Rgb(0x302040), {16, 15}), Ink, 1.5f);
         });
    // The kind chooses the body shape and the colour tints both body and head.
    const struct
    {
        const char* name;
        const char* kind;
        uint32_t colour;
    } creatures[] = {{"item_aphid", "aphid", 0x7ACC3C},       {"item_red_aphid", "aphid", 0xD85A40},
                     {"item_white_aphid", "aphid", 0xECEAE0}, {"item_flea", "flea", 0x8A5A2B},
                     {"item_fire_bug", "bug", 0xF07A18},      {"item_red_bug", "bug", 0xD0302A},
                     {"item_green_bug", "bug", 0x3E9C3A},     {"item_violet_bug", "bug", 0x8A4AC8}};
    for (const auto& creature : creatures)
    {
        // As a std::string the kind is compared by its text; comparing the raw pointers with a
        // literal would not do that.
        std::string kind = creature.kind;
        uint32_t colour = creature.colour;
        icon(creature.name,
             [kind, colour](Painter& p)
             {
                 p.Fill(RoundBox({20, 20}, {18, 18}, 6), Tile);
                 // The half height is 8 for a flea, 11 for a bug and 9 for any other kind, so a
                 // misspelt kind is drawn as an aphid without an error.
                 p.Outlined(kind == "flea" ? Ellipse({18, 20}, 12, 8)
                                           : Ellipse({18, 20}, 12, kind == "bug" ? 11.0f : 9.0f),
                            Ball({18, 20}, 12, Rgb(colour), {15, 16}), Ink, 1.5f);
                 // The body ends at x 30 and the head starts at 26, so the head overlaps it and
                 // must be painted after it.
                 p.Outlined(Circle({31, 20}, 5), Shade(Rgb(colour), 0.8f), Ink, 1.2f);
             });
    }
    icon("item_larva",
         [](Painter& p)
         {
             for (int i = 0; i < 4; ++i)
                 p.Outlined(Circle({8.0f + float(i) * 8, 20}, 6), Rgb(0xEEDD88), Ink, 1.2f);
         });
    icon("item_fly",
         [](Painter& p)
         {
             // The wings mirror each other about y 20 and come first, so that the body covers
             // their inner parts.
             p.Fill(Ellipse({16, 12}, 10, 6, -0.4f), Rgb(0xDDE8FF, 0.7f));
             p.Fill(Ellipse({16, 28}, 10, 6, 0.4f), Rgb(0xDDE8FF, 0.7f));
             p.Outlined(Ellipse({20, 20}, 12, 7), Rgb(0x5C6068), Ink, 1.5f);
             p.Fill(Circle({31, 20}, 5), Rgb(0xB02020));
         });
    // Each value needs its u suffix: the braced list must have a single pair type, and mixing int
    // with unsigned would not compile.
    for (const auto& egg : {std::pair{"item_white_egg", 0xF1ECD8u}, std::pair{"item_green_egg", 0xA6DB78u},
                            std::pair{"item_red_egg", 0xE8897Au}})
    {
        uint32_t colour = egg.second;
        icon(egg.first,
             [colour](Painter& p) {
                 p.Outlined(Ellipse({20, 20}, 15, 12), Ball({20, 20}, 15, Rgb(colour), {15, 15}), Ink, 1.5f);
             });
    }
    icon("item_black_worm", [](Painter& p) { MiniWorm(p, Rgb(0x34343C)); });
    icon("item_green_worm", [](Painter& p) { MiniWorm(p, Rgb(0x4DAA36)); });
    icon("item_red_worm", [](Painter& p) { MiniWorm(p, Rgb(0xC7352B)); });
    icon("item_blob",
         [](Painter& p) {
             p.Fill(Circle({20, 20}, 16), Ball({20, 20}, 16, Rgb(0x58C83A, 0.85f), {14, 14}));
         });
    // The second column must hold names that Sign knows. The green aphid farm uses plain "aphid",
    // not a name with its colour.
    const struct
    {
        const char* name;
        const char* sign;
    } farms[] = {{"item_green_aphid_farm", "aphid"},
                 {"item_red_aphid_farm", "red_aphid"},
                 {"item_white_aphid_farm", "white_aphid"},
                 {"item_green_bug_farm", "green_bug"},
                 {"item_red_bug_farm", "red_bug"}};
    for (const auto& farm : farms)
    {
        std::string sign = farm.sign;
        icon(farm.name,
             [sign](Painter& p)
             {
                 p.Outlined(RoundBox({20, 20}, {17, 17}, 5), Rgb(0x8C949C), Ink, 1.5f);
                 Sign(p, {20, 20}, 28, sign);
             });
    }
    label("item_trigger_farm", "TF", 0xFFE060);
    icon("item_ventipane",
         [](Painter& p)
         {
             p.Outlined(RoundBox({20, 20}, {16, 16}, 4), Rgb(0x8C949C), Ink, 1.5f);
             // The slats lie at y 10, 17, 24 and 31, inside the box that spans 4 to 36. The rusty
             // pane below repeats this layout in other colours, so move both together.
             for (int i = 0; i < 4; ++i)
                 p.Fill(Capsule({9, 10.0f + float(i) * 7}, {31, 10.0f + float(i) * 7}, 1.5f), Rgb(0x303840));
         });
    label("item_ventiduct", "VD", 0xC8D0D8);
    icon("item_rusty_ventipane",
         [](Painter& p)
         {
             p.Outlined(RoundBox({20, 20}, {16, 16}, 4), Rgb(0xA0582A), Ink, 1.5f);
             for (int i = 0; i < 4; ++i)
                 p.Fill(Capsule({9, 10.0f + float(i) * 7}, {31, 10.0f + float(i) * 7}, 1.5f), Rgb(0x402010));
         });
    label("item_rusty_ventiduct", "VD", 0xE0A070);
    icon("item_display",
         [](Painter& p)
         {
             p.Outlined(RoundBox({20, 18}, {17, 12}, 3), Rgb(0x4A5058), Ink, 1.5f);
             p.Fill(RoundBox({20, 18}, {13, 8}, 2), Rgb(0x70E050));
             // The stand starts on the casing's lower edge at y 30, and its round end reaches up
             // to 28, short of the screen, which ends at 26.
             p.Fill(Capsule({20, 30}, {20, 37}, 2), Rgb(0x4A5058));
         });
    icon("item_lamp",
         [](Painter& p)
         {
             // The beam's tip at x 20 lies under the lamp body, which reaches x 25 and is painted
             // afterwards, so the light seems to leave its rim.
             p.Fill(Polygon({{20, 20}, {38, 6}, {38, 34}}), Rgb(0xFFF0B0, 0.6f));
             p.Outlined(Circle({16, 20}, 9), Rgb(0x4A5058), Ink, 1.5f);
         });
    // The number goes only into the name: the three dry icons look the same, and so do the three
    // live ones.
    for (int i = 1; i <= 3; ++i)
    {
        icon("item_drytree" + std::to_string(i), [](Painter& p) { Tree(p, false); });
        icon("item_livetree" + std::to_string(i), [](Painter& p) { Tree(p, true); });
    }
    const struct
    {
        const char* name;
        uint32_t colour;
    } lights[] = {{"warm", 0xFFD890}, {"cold", 0xD8ECFF}, {"green", 0x70F070},
                  {"red", 0xFF6050},  {"blue", 0x5080FF}, {"violet", 0xB060F0}};
    for (const auto& light : lights)
    {
        // Copied so that the drawing owns its colour and does not refer to the loop's table entry.
        uint32_t colour = light.colour;
        icon(std::string("item_light_") + light.name, [colour](Painter& p) { Glow(p, colour); });
    }
    icon("item_stain", [](Painter& p) { Blotches(p, {20, 20}, 10, 6, 5, Rgb(0x802020, 0.8f), 6); });
    icon("item_white_stain", [](Painter& p) { Blotches(p, {20, 20}, 10, 6, 6, Rgb(0xF0F0F0, 0.8f), 6); });
    icon("item_sprayer",
         [](Painter& p)
         {
             p.Outlined(Circle({16, 20}, 11), Rgb(0xC8CC40), Ink, 1.5f);
             // Starting at the body's centre leaves no gap between the two shapes.
             p.Outlined(Capsule({16, 20}, {36, 20}, 4), Rgb(0x8C949C), Ink, 1.2f);
         });
    icon("item_tube", [](Painter& p) { p.Outlined(RoundBox({20, 20}, {7, 17}, 3), Rgb(0x8C949C), Ink, 1.5f); });
    // Rusty variants keep the plain shape and swap the grey 0x8C949C for 0xA0582A. Both colours
    // are repeated as literals through this function, so a new shade has to be changed in each
    // place.
    icon("item_rusty_tube", [](Painter& p) { p.Outlined(RoundBox({20, 20}, {7, 17}, 3), Rgb(0xA0582A), Ink, 1.5f); });
    icon("item_reel", [](Painter& p) { p.Outlined(Ring({20, 20}, 12, 6), Rgb(0x8C949C), Ink, 1.5f); });
    icon("item_rusty_reel", [](Painter& p) { p.Outlined(Ring({20, 20}, 12, 6), Rgb(0xA0582A), Ink, 1.5f); });
    icon("item_floor_humidifier",
         [](Painter& p)
         {
             p.Outlined(RoundBox({20, 20}, {15, 15}, 4), Rgb(0x8C949C), Ink, 1.5f);
             p.Fill(Circle({20, 20}, 7), Rgb(0x80C8F0));
         });
    icon("item_ramp",
         [](Painter& p) {
             p.Fill(Subtract(RoundBox({20, 20}, {17, 17}, 3), RoundBox({20, 20}, {12, 12}, 2)), Rgb(0x8C949C));
         });
    icon("item_ramplamp",
         [](Painter& p)
         {
             p.Fill(Subtract(RoundBox({20, 20}, {17, 17}, 3), RoundBox({20, 20}, {12, 12}, 2)), Rgb(0x8C949C));
             // Sits on the top bar of the border, which covers y 3 to 8. The humidifier below
             // differs only in the colour of this dot.
             p.Fill(Circle({20, 5}, 4), Rgb(0xFFF0B0));
         });
    icon("item_humidifier",
         [](Painter& p)
         {
             p.Fill(Subtract(RoundBox({20, 20}, {17, 17}, 3), RoundBox({20, 20}, {12, 12}, 2)), Rgb(0x8C949C));
             p.Fill(Circle({20, 5}, 4), Rgb(0x80C8F0));
         });
    // Kept in a variable because two sprite names, item_delete and delete, use the same drawing.
    auto cross = [](Painter& p)
    {
        p.Outlined(Capsule({10, 10}, {30, 30}, 3.5f), Rgb(0xE04040), Ink, 1);
        p.Outlined(Capsule({30, 10}, {10, 30}, 3.5f), Rgb(0xE04040), Ink, 1);
    };
    icon("item_delete", cross);
    label("rename", "Aa", 0xE0E4EA);
    icon("resize",
         [](Painter& p)
         {
             p.Outlined(Capsule({8, 32}, {32, 8}, 2.5f), Rgb(0xE0E4EA), Ink, 1);
             // The two arrowheads are point mirrored through the centre 20, 20, so 34, 6 answers
             // to 6, 34. Keep this when moving a corner.
             p.Fill(Polygon({{34, 6}, {34, 18}, {22, 6}}), Rgb(0xE0E4EA));
             p.Fill(Polygon({{6, 34}, {6, 22}, {18, 34}}), Rgb(0xE0E4EA));
         });
    icon("rotate",
         [](Painter& p)
         {
             // The triangle cuts an eighth of a turn out of the ring, between the right and the
             // upper right. It reaches x 40, well past the ring, so the cut goes right through.
             p.Outlined(Subtract(Ring({20, 20}, 12, 4), Polygon({{20, 20}, {40, 0}, {40, 20}})), Rgb(0xE0E4EA), Ink, 1);
             // Covers the ring's cut end at the upper right, near 28, 12, and turns the arc into
             // an arrow.
             p.Fill(Polygon({{26, 4}, {36, 12}, {26, 16}}), Rgb(0xE0E4EA));
         });
    icon("fade",
         [](Painter& p) {
             // The gradient runs from x 4 to 36, the box's own edges, so the full fade is visible.
             p.Fill(RoundBox({20, 20}, {16, 16}, 4), Linear({4, 0}, Rgb(0xE0E4EA), {36, 0}, Rgb(0xE0E4EA, 0.0f)));
         });
    label("player_1", "P1", 0x80D0FF);
    label("player_2", "P2", 0xFF9080);
    label("attack_all", "AA", 0xFF6050);
    label("attack_others", "AO", 0xFFA050);
    label("attack_user", "AU", 0xFFE060);
    icon("route",
         [](Painter& p)
         {
             // The line comes first so that the dots cover its bends. The same four points are
             // listed again for the dots, so change both lists together.
             p.Fill(Stroke({{6, 32}, {14, 14}, {26, 26}, {34, 8}}, 2, 2), Rgb(0xFFE060));
             for (Vec at : {Vec{6, 32}, Vec{14, 14}, Vec{26, 26}, Vec{34, 8}})
                 p.Outlined(Circle(at, 3.5f), Rgb(0xFFFFFF), Ink, 1);
         });
    icon("delete", cross);
    return list;
}
} // namespace Vermora::Art
