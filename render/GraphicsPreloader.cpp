/*
 * Loads the game's sprite sheets and single textures and stores the resulting ids in the global
 * Preloaded. RegisterTasks splits the work into queue tasks, most of them one sheet each. A
 * sheet's task asks one of the Names methods for a list of sprite names paired with field
 * addresses, and LoadSet creates a sprite for each name and writes its id through the address. The
 * Names methods load nothing themselves; they only decide which name lands in which field, so that
 * is where a new sprite is added.
 */
#include "render/GraphicsPreloader.h"

#include "DrawEngine/SpriteRegistry.h"
#include "common/TaskQueue.h"
#include "render/PreloadedSprites.h"
#include "render/TerrainTiles.h"

namespace Vermora::Render
{
// The tasks fill this piece by piece, so a field has its id only after its own task has run.
// Tables elsewhere keep addresses of its fields, as the slot table in FontSet.cpp does, so ids
// must be written into this object in place.
PreloadedSprites Preloaded{};

namespace
{
PreloadedSprites& P = Preloaded;

// The position is the first index of the worm tables. EggColours runs parallel to it: index 0
// pairs the black worm with the white egg, 1 and 2 have the same colour in both lists. Reordering
// one list alone would mix up the pairs.
const char* const WormColours[3] = {"black", "green", "red"};
const char* const EggColours[3] = {"white", "green", "red"};
// The position is the second index of WormJawSprites, so right_big is jaw 1 for each colour.
const char* const Jaws[4] = {"left_big", "right_big", "left_small", "right_small"};
// The position is the first index of the person tables and also selects the row of Emotions in
// DialogueNames.
const char* const Persons[3] = {"prof", "jeka", "shpilka"};
// These are parts of sprite names, percent sign included; the position, 0 for the smallest, is the
// last index of the person tables.
const char* const Sizes[4] = {"10%", "13%", "18%", "22%"};
// The position is the index in LanguageSprites, so an added language belongs at the end, with the
// loop bound in LanguageNames raised to match.
const char* const Languages[7] = {"rus", "eng", "spa", "ita", "por", "ukr", "cze"};
// Display frame pieces in loading order, with their column and row.
struct Piece
{
    const char* name;
    int column, row;
};
// The nine pieces fill a 3 by 3 table once each. It is indexed by column first: corner_top_right
// with 2, 0 goes to [2][0], and corner_bottom_left with 0, 2 to [0][2].
const Piece DisplayPieces[9] = {{"center", 1, 1},        {"corner_top_left", 0, 0},    {"corner_top_right", 2, 0},
                                {"corner_bottom_left", 0, 2}, {"corner_bottom_right", 2, 2}, {"top", 1, 0},
                                {"bottom", 1, 2},        {"left", 0, 1},               {"right", 2, 1}};
// Lamp-like directions in loading order (up right, down right, down left, up left) and their table index.
const std::pair<const char*, int> Directions[4] = {{"up_right", 0}, {"down_right", 3}, {"down_left", 1}, {"up_left", 2}};

// Pairs numbered names with consecutive elements of a table. The number in the name starts at
// first, while the table index starts at 0: "vapor_" with count 4 gives vapor_1 for table[0] up to
// vapor_4 for table[3]. The table pointer may point into the middle of an array, but count
// elements must follow from there.
void AddNumbered(std::vector<std::pair<std::string, int32_t*>>& names, const std::string& prefix, int32_t* table,
                 int count, int first = 1)
{
    for (int i = 0; i < count; ++i)
        names.emplace_back(prefix + std::to_string(first + i), &table[i]);
}
} // namespace

// Both arguments are kept as references and used again when tasks are registered or run, so they
// have to outlive this object.
GraphicsPreloader::GraphicsPreloader(Graphics::SpriteRegistry& registry, TerrainTiles& terrainTiles)
    : registry(registry), terrainTiles(terrainTiles)
{
}

// Reads the sheet's description and adds its texture once, then creates the sprites in the order
// of the list, all on that one texture. The names are looked up in this sheet's set only, which is
// why two sheets can both have an "egg_small".
void GraphicsPreloader::LoadSet(const std::string& xml, const std::string& texture, const Names& names)
{
    Graphics::SpriteSet set = registry.ReadSpriteSet(xml);
    int32_t textureId = registry.AddTexture(texture);
    for (const auto& [name, field] : names)
    {
        // The sprite is created even when the field is null; a null field only means that its id
        // is not stored in Preloaded.
        int32_t id = registry.CreateSprite(textureId, set.Get(name));
        if (field)
            *field = id;
    }
}

// Queues the loading in small portions, so that whoever runs the queue can do something between
// two of them. The lambdas capture this, so the preloader must stay alive until the last task has
// run. Calling it twice on a queue would register each set twice.
void GraphicsPreloader::RegisterTasks(Common::TaskQueue& list)
{
    taskList = &list;
    // The name list is built inside the lambda, when the task runs, and lives just until LoadSet
    // returns.
    list.Push([this] { LoadSet("Sprites/creatures.xml", "Sprites/creatures*", CreatureNames()); });
    list.Push([this] { LoadSet("Sprites/blob.xml", "Sprites/blob*", {{"blob", &P.blob}}); });
    list.Push([this] { LoadSet("Sprites/constructions.xml", "Sprites/constructions.png", ConstructionNames()); });
    list.Push([this] { LoadSet("Sprites/masks.xml", "Sprites/masks.png", MaskNames()); });
    // The files count from 1 and the table from 0: noise1.png goes to NoiseTextures[0], noise3.png
    // to NoiseTextures[2].
    list.Push([this] {
        for (int i = 0; i < 3; ++i)
            P.NoiseTextures[i] = registry.AddTexture("Sprites/noise" + std::to_string(i + 1) + ".png");
    });
    list.Push([this] { LoadSet("Sprites/top_shadows.xml", "Sprites/top_shadows.png", TopShadowNames()); });
    list.Push([this] { LoadSet("Sprites/trees.xml", "Sprites/trees.png", TreeNames()); });
    list.Push([this] { LoadSet("Sprites/ramp.xml", "Sprites/ramp.png", RampNames()); });
    list.Push([this] { P.light = registry.LoadSprite("Sprites/light.png", "light"); });
    list.Push([this] { LoadSet("Sprites/decals.xml", "Sprites/decals.png", DecalNames()); });
    // These images have no sheet description, so they bypass LoadSet and the result of AddTexture
    // is stored directly.
    list.Push([this] {
        P.blink_soft = registry.AddTexture("Sprites/blink_soft.png");
        P.blink_sharp = registry.AddTexture("Sprites/blink_sharp.png");
        P.reflection = registry.AddTexture("Sprites/reflection.png");
    });
    list.Push([this] {
        P.metall_plate = registry.AddTexture("Sprites/metall_plate.png");
        P.rusty_metall_plate = registry.AddTexture("Sprites/rusty_metall_plate.png");
    });
    list.Push([this] { P.puddle = registry.AddTexture("Sprites/puddle.png"); });
    // The terrain tiles add their own tasks to the same list; the call's place here puts them
    // after the puddle texture and before the glass.
    terrainTiles.RegisterLoadingTasks(list);
    list.Push([this] { P.glass = registry.AddTexture("Sprites/glass.png"); });
    list.Push([this] { LoadSet("Sprites/gui.xml", "Sprites/gui.png", GuiNames()); });
    list.Push([this] { LoadSet("Sprites/launching.xml", "Sprites/launching.png", LanguageNames()); });
    list.Push([this] { LoadSet("Sprites/editor_gui.xml", "Sprites/editor_gui.png", EditorNames()); });
    list.Push([this] { LoadSet("Sprites/dialogues.xml", "Sprites/dialogues.png", DialogueNames()); });
    // Builds six names, from table_small_left and table_small_right up to table_big_right. The
    // null fields mean that the sprites are created but no field of Preloaded refers to them.
    list.Push([this] {
        Names names;
        for (const char* size : {"small", "medium", "big"})
            for (const char* side : {"left", "right"})
                names.emplace_back(std::string("table_") + size + "_" + side, nullptr);
        LoadSet("Sprites/table.xml", "Sprites/table.png", names);
    });
    // As with the table, the three chair sprites are created without keeping their ids here.
    list.Push([this] {
        LoadSet("Sprites/chairs.xml", "Sprites/chairs.png",
                {{"chair_left", nullptr}, {"chair_center", nullptr}, {"chair_right", nullptr}});
    });
}

// Builds the worm and egg names colour by colour, then appends a fixed list of the other
// creatures. In the worm tables element 0 is the plain part and the elements after it are its
// stain overlays, so code that reads them can treat the index as the overlay number.
GraphicsPreloader::Names GraphicsPreloader::CreatureNames()
{
    Names n;
    for (int c = 0; c < 3; ++c)
    {
        std::string colour = WormColours[c];
        std::string egg = EggColours[c];
        n.emplace_back(egg + "_egg", &P.EggSprites[c]);
        n.emplace_back(egg + "_egg_broken", &P.BrokenEggSprites[c]);
        n.emplace_back("head_" + colour, &P.WormHeadSprites[c][0]);
        // For black, jaw 1 is "jaw_right_big_black" and goes to WormJawSprites[0][1][0].
        for (int j = 0; j < 4; ++j)
            n.emplace_back(std::string("jaw_") + Jaws[j] + "_" + colour, &P.WormJawSprites[c][j][0]);
        n.emplace_back("segment_" + colour, &P.WormSegmentSprites[c]);
        n.emplace_back("tale_" + colour, &P.WormTaleSprites[c]);
        // The table pointer starts at element 1, since element 0 is the plain head:
        // "stains_head_red1" goes to WormHeadSprites[2][1] and "stains_head_red4" to
        // WormHeadSprites[2][4].
        AddNumbered(n, "stains_head_" + colour, &P.WormHeadSprites[c][1], 4);
        // Only the black worm has a fourth jaw overlay. For green and red, element 4 of the jaw
        // tables is not written here, so it must not be drawn as if it held a loaded sprite.
        int overlays = c == 0 ? 4 : 3;
        for (int j = 0; j < 4; ++j)
        {
            std::string jaw = std::string("stains_jaw_") + Jaws[j] + "_" + colour;
            // The first jaw overlay carries no number in its name and the next one is numbered 2.
            // For black, jaw 1, "stains_jaw_right_big_black" goes to element 1, and the same name
            // with 2, 3 and 4 goes to elements 2, 3 and 4. This is why AddNumbered gets one less
            // than the overlay count and starts at 2.
            n.emplace_back(jaw, &P.WormJawSprites[c][j][1]);
            AddNumbered(n, jaw, &P.WormJawSprites[c][j][2], overlays - 1, 2);
        }
    }
    // Here the sprite names equal the field names, so a new creature part needs one pair here and
    // a field of PreloadedSprites.
    Names rest = {{"redberry", &P.redberry},
                  {"blackberry", &P.blackberry},
                  {"green_aphid", &P.green_aphid},
                  {"green_aphid_bleat", &P.green_aphid_bleat},
                  {"red_aphid", &P.red_aphid},
                  {"red_aphid_bleat", &P.red_aphid_bleat},
                  {"white_aphid", &P.white_aphid},
                  {"white_aphid_bleat", &P.white_aphid_bleat},
                  {"red_bug_body", &P.red_bug_body},
                  {"red_bug_head", &P.red_bug_head},
                  {"red_bug_mustache_left", &P.red_bug_mustache_left},
                  {"red_bug_mustache_right", &P.red_bug_mustache_right},
                  {"green_bug_body", &P.green_bug_body},
                  {"green_bug_head", &P.green_bug_head},
                  {"green_bug_head_angry", &P.green_bug_head_angry},
                  {"green_bug_jaw_left", &P.green_bug_jaw_left},
                  {"green_bug_jaw_right", &P.green_bug_jaw_right},
                  {"larva_head", &P.larva_head},
                  {"larva_segment", &P.larva_segment},
                  {"larva_tale", &P.larva_tale},
                  {"firebug_head", &P.firebug_head},
                  {"firebug_mustache_left", &P.firebug_mustache_left},
                  {"firebug_mustache_right", &P.firebug_mustache_right},
                  {"firebug_body", &P.firebug_body},
                  {"firebug_body_light", &P.firebug_body_light},
                  {"firebug_sherd_left", &P.firebug_sherd_left},
                  {"firebug_sherd_right", &P.firebug_sherd_right},
                  {"firebug_wing_left", &P.firebug_wing_left},
                  {"firebug_wing_right", &P.firebug_wing_right},
                  {"flea", &P.flea},
                  {"flea_bleat", &P.flea_bleat},
                  {"fly_head", &P.fly_head},
                  {"fly_body", &P.fly_body},
                  {"fly_left_wing", &P.fly_left_wing},
                  {"fly_right_wing", &P.fly_right_wing},
                  {"fly_nose", &P.fly_nose},
                  {"fly_wings_1", &P.fly_wings_1},
                  {"fly_wings_2", &P.fly_wings_2},
                  {"drop", &P.drop},
                  {"blob_drop", &P.blob_drop}};
    n.insert(n.end(), rest.begin(), rest.end());
    return n;
}

// Pairs the feeder, lamp, display, floor humidifier and sprayer sprites with their fields. The
// parts that exist in four directions or nine pieces are generated from Directions and
// DisplayPieces, which keeps their table layout equal to that of the lamp bases and shadows filled
// by other methods.
GraphicsPreloader::Names GraphicsPreloader::ConstructionNames()
{
    Names n = {{"feeder_aphid_sign", &P.feeder_aphid_sign},   {"feeder_green_bug_sign", &P.feeder_green_bug_sign},
               {"feeder_red_bug_sign", &P.feeder_red_bug_sign}, {"feeder_flea_sign", &P.feeder_flea_sign},
               {"feeder_lamp_light", &P.feeder_lamp_light},     {"feeder_top", &P.feeder_top},
               {"feeder_glass", &P.feeder_glass},               {"feeder_shadow", &P.feeder_shadow}};
    // The table index comes from the pair, not from the loop position: the second name,
    // lamp_head_down_right, goes to element 3.
    for (const auto& [direction, index] : Directions)
        n.emplace_back(std::string("lamp_head_") + direction, &P.LampHeadSprites[index]);
    for (const auto& [direction, index] : Directions)
        n.emplace_back(std::string("lamp_light_") + direction, &P.LampLightSprites[index]);
    n.emplace_back("display_stand_top", &P.display_stand_top);
    n.emplace_back("display_stand_bottom", &P.display_stand_bottom);
    n.emplace_back("display_logo", &P.display_logo);
    // For example display_top has column 1 and row 0 and goes to DisplaySprites[1][0].
    for (const Piece& piece : DisplayPieces)
        n.emplace_back(std::string("display_") + piece.name, &P.DisplaySprites[piece.column][piece.row]);
    for (const auto& [direction, index] : Directions)
        n.emplace_back(std::string("floor_humidifier_") + direction, &P.FloorHumidifierSprites[index]);
    n.emplace_back("sprayer", &P.sprayer);
    return n;
}

// The floor tube and reel masks have no rusty twins here, although DecalNames lists rusty bodies
// for both.
GraphicsPreloader::Names GraphicsPreloader::MaskNames()
{
    return {{"feeder_blinks_mask", &P.feeder_blinks_mask},
            {"floor_tube_vertical_mask", &P.floor_tube_vertical_mask},
            {"floor_tube_horizontal_mask", &P.floor_tube_horizontal_mask},
            {"floor_reel_mask", &P.floor_reel_mask}};
}

// Shadows go into tables indexed like those of the objects that cast them: a tree, display piece
// or lamp direction finds its shadow under its own index. Changing the order in one method
// therefore means changing it in the other.
GraphicsPreloader::Names GraphicsPreloader::TopShadowNames()
{
    Names n;
    // The number stands in the middle of the name, as in live_tree1_shadow for element 0, so
    // AddNumbered, which puts it last, does not fit.
    for (int i = 0; i < 3; ++i)
        n.emplace_back("live_tree" + std::to_string(i + 1) + "_shadow", &P.LiveTreeShadowSprites[i]);
    for (int i = 0; i < 3; ++i)
        n.emplace_back("dry_tree" + std::to_string(i + 1) + "_shadow", &P.DryTreeShadowSprites[i]);
    // Uses the same piece list as DisplaySprites, so the piece at [2][1], the right edge, has its
    // shadow at [2][1] too.
    for (const Piece& piece : DisplayPieces)
        n.emplace_back(std::string("display_shadow_") + piece.name, &P.DisplayShadowSprites[piece.column][piece.row]);
    n.emplace_back("display_stand_top_shadow", &P.display_stand_top_shadow);
    n.emplace_back("display_stand_bottom_shadow", &P.display_stand_bottom_shadow);
    for (const auto& [direction, index] : Directions)
        n.emplace_back(std::string("lamp_shadow_") + direction, &P.LampShadowSprites[index]);
    n.emplace_back("lamp_bar_shadow", &P.lamp_bar_shadow);
    // Three normal and three faded shadows, numbered alike: fly_shadow_2 and fly_faded_shadow_2
    // both go to element 1 of their tables.
    AddNumbered(n, "fly_shadow_", P.FlyShadowSprites, 3);
    AddNumbered(n, "fly_faded_shadow_", P.FlyFadedShadowSprites, 3);
    n.emplace_back("flea_shadow", &P.flea_shadow);
    n.emplace_back("flea_faded_shadow", &P.flea_faded_shadow);
    return n;
}

// Names count from 1 and elements from 0, so dry_tree3 is DryTreeSprites[2]; there are three trees
// of each kind but four leaf sprites.
GraphicsPreloader::Names GraphicsPreloader::TreeNames()
{
    Names n;
    AddNumbered(n, "dry_tree", P.DryTreeSprites, 3);
    AddNumbered(n, "live_tree", P.LiveTreeSprites, 3);
    AddNumbered(n, "tree_leaves", P.TreeLeavesSprites, 4);
    return n;
}

// Pairs the ramp's border, lamp, humidifier and vapor sprites with their elements. The border
// elements start at 1; element 0 of RampBorderSprites is not written here.
GraphicsPreloader::Names GraphicsPreloader::RampNames()
{
    // The written index decides, not the place in the list. Lamps and humidifiers share the order
    // top 0, bottom 1, left 2, right 3, even though humidifier_right is listed first among the
    // humidifiers.
    Names n = {{"border_corner", &P.RampBorderSprites[1]},     {"border_side_a", &P.RampBorderSprites[2]},
               {"border_side_b", &P.RampBorderSprites[3]},     {"border_bevel_right", &P.RampBorderSprites[4]},
               {"border_bevel_left", &P.RampBorderSprites[5]}, {"lamp_top", &P.RampLampSprites[0]},
               {"lamp_bottom", &P.RampLampSprites[1]},         {"lamp_left", &P.RampLampSprites[2]},
               {"lamp_right", &P.RampLampSprites[3]},          {"lamp_light", &P.lamp_light},
               {"humidifier_right", &P.HumidifierSprites[3]},  {"humidifier_top", &P.HumidifierSprites[0]},
               {"humidifier_bottom", &P.HumidifierSprites[1]}, {"humidifier_left", &P.HumidifierSprites[2]},
               {"humidifier_light", &P.humidifier_light}};
    AddNumbered(n, "vapor_", P.VaporSprites, 4);
    return n;
}

// Joins numbered decals, two fixed lists and the lamp bases into one list. The order of the result
// is only the order in which LoadSet creates the sprites; each pair carries its own target.
GraphicsPreloader::Names GraphicsPreloader::DecalNames()
{
    Names n;
    // Puddles and splats count from 0, so the number in the name equals the index: puddle_0 to
    // puddle_7 fill elements 0 to 7. The stains and dust below use the default start of 1, so
    // stain5 is element 4.
    AddNumbered(n, "puddle_", P.PuddleSprites, 8, 0);
    AddNumbered(n, "splat_", P.SplatSprites, 8, 0);
    AddNumbered(n, "stain", P.StainSprites, 5);
    AddNumbered(n, "dust_", P.DustSprites, 4);
    Names rest = {{"tree_pot", &P.tree_pot},
                  {"mount", &P.mount},
                  {"ventipane_back", &P.ventipane_back},
                  {"ventipane_door", &P.ventipane_door},
                  {"ventipane_top", &P.ventipane_top},
                  {"ventipane_light", &P.ventipane_light},
                  {"rusty_ventipane_back", &P.rusty_ventipane_back},
                  {"rusty_ventipane_door", &P.rusty_ventipane_door},
                  {"rusty_ventipane_top", &P.rusty_ventipane_top},
                  {"rusty_ventipane_light", &P.rusty_ventipane_light},
                  {"top_leaves", &P.top_leaves},
                  {"bottom_leaves", &P.bottom_leaves}};
    n.insert(n.end(), rest.begin(), rest.end());
    // Same index mapping as the lamp heads, lights and shadows, so one direction index selects all
    // four parts of a lamp.
    for (const auto& [direction, index] : Directions)
        n.emplace_back(std::string("lamp_base_") + direction, &P.LampBaseSprites[index]);
    Names tail = {{"display_base_top", &P.display_base_top},
                  {"display_base_bottom", &P.display_base_bottom},
                  {"floor_tube_vertical", &P.floor_tube_vertical},
                  {"floor_tube_horizontal", &P.floor_tube_horizontal},
                  {"rusty_floor_tube_vertical", &P.rusty_floor_tube_vertical},
                  {"rusty_floor_tube_horizontal", &P.rusty_floor_tube_horizontal},
                  {"floor_tube_vertical_glass", &P.floor_tube_vertical_glass},
                  {"floor_tube_horizontal_glass", &P.floor_tube_horizontal_glass},
                  {"floor_reel_body", &P.floor_reel_body},
                  {"floor_reel_rotor", &P.floor_reel_rotor},
                  {"rusty_floor_reel_body", &P.rusty_floor_reel_body},
                  {"rusty_floor_reel_rotor", &P.rusty_floor_reel_rotor},
                  {"floor_reel_glass", &P.floor_reel_glass}};
    n.insert(n.end(), tail.begin(), tail.end());
    return n;
}

// Pairs the names of the interface sheet with fields of the same name. The small, medium and big
// variants are all loaded whatever the screen size is; the slot table in FontSet.cpp later picks
// one of each three. A name spelt differently from the sheet, even to correct it, would no longer
// match, which is why hint_cirle stays as it is.
GraphicsPreloader::Names GraphicsPreloader::GuiNames()
{
    return {{"worm_empty_big", &P.worm_empty_big},
            {"worm_big", &P.worm_big},
            {"worm_empty_medium", &P.worm_empty_medium},
            {"worm_medium", &P.worm_medium},
            {"worm_empty_small", &P.worm_empty_small},
            {"worm_small", &P.worm_small},
            {"strip_empty_big", &P.strip_empty_big},
            {"strip_big", &P.strip_big},
            {"strip_empty_medium", &P.strip_empty_medium},
            {"strip_medium", &P.strip_medium},
            {"strip_empty_small", &P.strip_empty_small},
            {"strip_small", &P.strip_small},
            {"help_arrow_ring_big", &P.help_arrow_ring_big},
            {"help_arrow_ring_medium", &P.help_arrow_ring_medium},
            {"help_arrow_ring_small", &P.help_arrow_ring_small},
            {"help_arrow_left_big", &P.help_arrow_left_big},
            {"help_arrow_left_medium", &P.help_arrow_left_medium},
            {"help_arrow_left_small", &P.help_arrow_left_small},
            {"help_arrow_right_big", &P.help_arrow_right_big},
            {"help_arrow_right_medium", &P.help_arrow_right_medium},
            {"help_arrow_right_small", &P.help_arrow_right_small},
            {"hbar_frame_left_small", &P.hbar_frame_left_small},
            {"hbar_frame_middle_small", &P.hbar_frame_middle_small},
            {"hbar_frame_right_small", &P.hbar_frame_right_small},
            {"hbar_frame_left_medium", &P.hbar_frame_left_medium},
            {"hbar_frame_middle_medium", &P.hbar_frame_middle_medium},
            {"hbar_frame_right_medium", &P.hbar_frame_right_medium},
            {"hbar_frame_left_big", &P.hbar_frame_left_big},
            {"hbar_frame_middle_big", &P.hbar_frame_middle_big},
            {"hbar_frame_right_big", &P.hbar_frame_right_big},
            {"vbar_frame_top_small", &P.vbar_frame_top_small},
            {"vbar_frame_middle_small", &P.vbar_frame_middle_small},
            {"vbar_frame_bottom_small", &P.vbar_frame_bottom_small},
            {"vbar_frame_top_medium", &P.vbar_frame_top_medium},
            {"vbar_frame_middle_medium", &P.vbar_frame_middle_medium},
            {"vbar_frame_bottom_medium", &P.vbar_frame_bottom_medium},
            {"vbar_frame_top_big", &P.vbar_frame_top_big},
            {"vbar_frame_middle_big", &P.vbar_frame_middle_big},
            {"vbar_frame_bottom_big", &P.vbar_frame_bottom_big},
            {"egg_frame_big", &P.egg_frame_big},
            {"egg_big", &P.egg_big},
            {"egg_frame_medium", &P.egg_frame_medium},
            {"egg_medium", &P.egg_medium},
            {"egg_frame_small", &P.egg_frame_small},
            {"egg_small", &P.egg_small},
            {"dash", &P.dash},
            {"dot", &P.dot},
            {"white_pixel", &P.white_pixel},
            {"hint_cirle", &P.hint_cirle},
            {"key", &P.key},
            {"long_key", &P.long_key},
            {"key_arrow", &P.key_arrow},
            {"mouse", &P.mouse},
            {"mouse_left_button", &P.mouse_left_button},
            {"mouse_right_button", &P.mouse_right_button},
            {"gamepad", &P.gamepad},
            {"gamepad_lt", &P.gamepad_lt},
            {"gamepad_rt", &P.gamepad_rt},
            {"gamepad_stick", &P.gamepad_stick},
            {"gamepad_button", &P.gamepad_button},
            {"track_arrow", &P.track_arrow},
            {"track_arrow_frame", &P.track_arrow_frame},
            {"track_point", &P.track_point},
            {"timer_big", &P.timer_big},
            {"timer_medium", &P.timer_medium},
            {"timer_small", &P.timer_small},
            {"direction_arrow", &P.direction_arrow},
            {"corner", &P.corner},
            {"greenlight_banner", &P.greenlight_banner}};
}

// The index comes from Languages: language_rus goes to element 0 and language_cze to element 6.
GraphicsPreloader::Names GraphicsPreloader::LanguageNames()
{
    Names n;
    for (int i = 0; i < 7; ++i)
        n.emplace_back(std::string("language_") + Languages[i], &P.LanguageSprites[i]);
    return n;
}

// Pairs the editor's frame sprites with single fields and its icons with numbered elements of
// EditorIconSprites. The icon numbers are written out rather than counted, because the sequence
// has gaps and one picture serves two numbers.
GraphicsPreloader::Names GraphicsPreloader::EditorNames()
{
    // The number is the element index, so changing it moves the picture to another slot. Numbers
    // 12, 13, 15, 16, 21 and 22 have no entry and their elements are not written here. The name
    // item_flea stands at both 29 and 48: LoadSet creates a sprite for each, from the same part of
    // the sheet. The highest number, 90, must stay inside the table.
    static const std::pair<int, const char*> Icons[] = {
        {0, "arrow"},
        {1, "creature"},
        {2, "landscape"},
        {3, "farm"},
        {4, "tree"},
        {5, "disk"},
        {6, "zoom_out"},
        {7, "zoom_in"},
        {8, "front_view"},
        {9, "back_view"},
        {10, "terrain_mud"},
        {11, "terrain_dirt"},
        {14, "terrain_grass"},
        {17, "terrain_metall"},
        {18, "terrain_glass"},
        {19, "terrain_rusty_metall"},
        {20, "terrain_rusty_glass"},
        {23, "item_randomize_tile"},
        {24, "item_redberry"},
        {25, "item_blackberry"},
        {26, "item_aphid"},
        {27, "item_red_aphid"},
        {28, "item_white_aphid"},
        {29, "item_flea"},
        {30, "item_larva"},
        {31, "item_fly"},
        {32, "item_fire_bug"},
        {33, "item_red_bug"},
        {34, "item_green_bug"},
        {35, "item_violet_bug"},
        {36, "item_white_egg"},
        {37, "item_green_egg"},
        {38, "item_red_egg"},
        {39, "item_black_worm"},
        {40, "item_green_worm"},
        {41, "item_red_worm"},
        {42, "item_blob"},
        {43, "item_green_aphid_farm"},
        {44, "item_red_aphid_farm"},
        {45, "item_white_aphid_farm"},
        {46, "item_green_bug_farm"},
        {47, "item_red_bug_farm"},
        {48, "item_flea"},
        {49, "item_trigger_farm"},
        {50, "item_ventipane"},
        {51, "item_ventiduct"},
        {52, "item_rusty_ventipane"},
        {53, "item_rusty_ventiduct"},
        {54, "item_display"},
        {55, "item_lamp"},
        {56, "item_drytree1"},
        {57, "item_drytree2"},
        {58, "item_drytree3"},
        {59, "item_livetree1"},
        {60, "item_livetree2"},
        {61, "item_livetree3"},
        {62, "item_light_warm"},
        {63, "item_light_cold"},
        {64, "item_light_green"},
        {65, "item_light_red"},
        {66, "item_light_blue"},
        {67, "item_light_violet"},
        {68, "item_stain"},
        {69, "item_white_stain"},
        {70, "item_sprayer"},
        {71, "item_tube"},
        {72, "item_rusty_tube"},
        {73, "item_reel"},
        {74, "item_rusty_reel"},
        {75, "item_floor_humidifier"},
        {76, "item_ramp"},
        {77, "item_ramplamp"},
        {78, "item_humidifier"},
        {79, "item_delete"},
        {80, "rename"},
        {81, "resize"},
        {82, "rotate"},
        {83, "fade"},
        {84, "player_1"},
        {85, "player_2"},
        {86, "attack_all"},
        {87, "attack_others"},
        {88, "attack_user"},
        {89, "route"},
        {90, "delete"}};
    Names n = {{"button_frame", &P.button_frame}, {"button_middle", &P.button_middle},
               {"item_frame", &P.item_frame},     {"item_middle", &P.item_middle},
               {"object_frame", &P.object_frame}, {"object_middle", &P.object_middle},
               {"speed_arrow", &P.speed_arrow}};
    // The name comes second in an Icons pair but first in a Names pair; {5, "disk"} becomes "disk"
    // with the address of element 5.
    for (const auto& [index, name] : Icons)
        n.emplace_back(name, &P.EditorIconSprites[index]);
    return n;
}

// Builds the persons' bodies and faces for four sizes, then appends the speech and interface
// sprites of the dialogues sheet. Each person and size gives one body and five emotions, so the
// loops produce 3 * 4 * 6 = 72 names.
GraphicsPreloader::Names GraphicsPreloader::DialogueNames()
{
    // A row belongs to the person of the same index in Persons, a column to an emotion index. Four
    // columns mean the same for all three; column 2 differs, being squint, wonder or peace, so
    // code using emotion 2 gets a different expression for each person.
    static const char* const Emotions[3][5] = {{"usual", "blink", "squint", "angry", "smile"},
                                               {"usual", "blink", "wonder", "angry", "smile"},
                                               {"usual", "blink", "peace", "angry", "smile"}};
    Names n;
    // Persons run 1, 0, 2 and sizes from largest to smallest. This affects only the order of
    // creation, since the elements are addressed by person and size themselves.
    for (int person : {1, 0, 2})
        for (int size = 3; size >= 0; --size)
        {
            std::string suffix = std::string("_") + Sizes[size];
            n.emplace_back(Persons[person] + std::string("_body") + suffix, &P.PersonBodySprites[person][size]);
            // The emotion is the middle index, before the size: "prof_emotion_squint_22%" has
            // person 0, emotion 2 and size 3 and goes to PersonEmotionSprites[0][2][3].
            for (int e = 0; e < 5; ++e)
                n.emplace_back(Persons[person] + std::string("_emotion_") + Emotions[person][e] + suffix,
                               &P.PersonEmotionSprites[person][e][size]);
        }
    // The sheet's egg_small, egg_medium and egg_big go to the dialogue_egg fields, because the egg
    // fields of those names belong to the gui sheet; storing them there would overwrite the other
    // set's ids. The remaining pairs have equal names on both sides.
    Names rest = {{"bullet_small", &P.bullet_small},
                  {"bullet_medium", &P.bullet_medium},
                  {"bullet_smooth_small", &P.bullet_smooth_small},
                  {"bullet_smooth_medium", &P.bullet_smooth_medium},
                  {"bullet_big", &P.bullet_big},
                  {"bullet_smooth_big", &P.bullet_smooth_big},
                  {"block_small", &P.block_small},
                  {"block_medium", &P.block_medium},
                  {"block_big", &P.block_big},
                  {"block_empty_small", &P.block_empty_small},
                  {"block_empty_medium", &P.block_empty_medium},
                  {"block_empty_big", &P.block_empty_big},
                  {"arrow_small", &P.arrow_small},
                  {"arrow_medium", &P.arrow_medium},
                  {"arrow_big", &P.arrow_big},
                  {"egg_small", &P.dialogue_egg_small},
                  {"egg_medium", &P.dialogue_egg_medium},
                  {"egg_big", &P.dialogue_egg_big},
                  {"egg_cracked_small", &P.egg_cracked_small},
                  {"egg_cracked_medium", &P.egg_cracked_medium},
                  {"egg_cracked_big", &P.egg_cracked_big},
                  {"person_card", &P.person_card},
                  {"dialogue_fade", &P.dialogue_fade},
                  {"baloon", &P.baloon},
                  {"baloon_corner_top_left", &P.baloon_corner_top_left},
                  {"baloon_corner_top_right", &P.baloon_corner_top_right},
                  {"baloon_corner_bottom_left", &P.baloon_corner_bottom_left},
                  {"baloon_corner_bottom_right", &P.baloon_corner_bottom_right},
                  {"baloon_arrow_horizontal_left", &P.baloon_arrow_horizontal_left},
                  {"baloon_arrow_horizontal_right", &P.baloon_arrow_horizontal_right},
                  {"baloon_arrow_vertical_left", &P.baloon_arrow_vertical_left},
                  {"baloon_arrow_vertical_right", &P.baloon_arrow_vertical_right}};
    n.insert(n.end(), rest.begin(), rest.end());
    return n;
}
} // namespace Vermora::Render
