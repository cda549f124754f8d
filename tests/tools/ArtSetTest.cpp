// The generated art in the built archive: every sprite, tile, texture, cursor and font the game looks up.
#include "common/GameFiles.h"
#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/graphics/RawTextureData.h"
#include "tools/art/TextureReader.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace Vermora;
namespace fs = std::filesystem;
using Corvane::Graphics::RawTextureData;

namespace
{
using Names = std::vector<std::string>;

// Every combination of prefix + each part, for the name families of the sets.
Names Cross(const Names& left, const Names& right)
{
    // The left part varies slowest: {"a", "b"} with {"1", "2"} gives a1, a2, b1, b2. An empty list
    // on either side gives no names at all, so a bare prefix still has to be passed as a list of
    // one.
    Names names;
    for (const std::string& a : left)
        for (const std::string& b : right)
            names.push_back(a + b);
    return names;
}

// Both ends are included: ("stain", 1, 3) gives stain1, stain2, stain3. The suffix goes after the
// number, as in live_tree1_shadow. When last is below first the result is empty.
Names Numbered(const std::string& prefix, int first, int last, const std::string& suffix = "")
{
    Names names;
    for (int i = first; i <= last; ++i)
        names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// Puts the groups one after another and keeps repeated names; a repeat would only make the test
// look the same sprite up twice.
Names Join(std::initializer_list<Names> groups)
{
    Names names;
    for (const Names& group : groups)
        names.insert(names.end(), group.begin(), group.end());
    return names;
}

// These carry their own underscore, while the directions and frame pieces below do not, so the
// prefixes crossed with those have to end in one: "egg" + "_small", but "lamp_head_" + "up_right".
const Names Sizes = {"_small", "_medium", "_big"};
const Names Directions = {"up_right", "down_right", "down_left", "up_left"};
const Names FramePieces = {"center",
                           "corner_top_left",
                           "corner_top_right",
                           "corner_bottom_left",
                           "corner_bottom_right",
                           "top",
                           "bottom",
                           "left",
                           "right"};

// Lists the sprites of one worm colour. The egg has a colour name of its own, since the black
// worm's egg is white: ("black", "white", 4) asks for white_egg but head_black. With 4 jaw stain
// levels this makes 29 names: 5 single ones, 4 jaws, 4 head stains and 4 levels for each of the 4
// jaws.
Names WormNames(const std::string& c, const std::string& egg, int jawStains)
{
    Names jaws = {"left_big", "right_big", "left_small", "right_small"};
    Names names = Join({{egg + "_egg", egg + "_egg_broken", "head_" + c, "segment_" + c, "tale_" + c},
                        Cross({"jaw_"}, Cross(jaws, {"_" + c})),
                        Numbered("stains_head_" + c, 1, 4)});
    for (const std::string& jaw : jaws)
    {
        // The first stain level has no number. For left_big and black with 4 levels the names are
        // stains_jaw_left_big_black, then the same with _2, _3 and _4, which is why the numbering
        // below starts at 2.
        names.push_back("stains_jaw_" + jaw + "_" + c);
        for (const std::string& level : Numbered("stains_jaw_" + jaw + "_" + c, 2, jawStains))
            names.push_back(level);
    }
    return names;
}

// One sprite set as the tests expect it. The set is the base name of its files under Sprites, the
// maps are the suffixes of its textures, and the names must all occur in its XML file.
struct SetCase
{
    std::string set;
    // The empty suffix is the colour map and has to come first, because CheckSet takes the size
    // for the following maps from it. {"", "_2"} for creatures means creatures.png and
    // creatures_2.png.
    Names maps;
    Names names;
};

// The expected contents of the sprite sets. The check goes one way: a name listed here must be in
// the XML, while a sprite in the XML that is not listed passes. A sprite newly looked up by the
// game needs a line here to be covered.
std::vector<SetCase> SpriteSets()
{
    // Used without a prefix in the editor_gui set, next to the creature names there that get
    // "item_" from Cross.
    Names editorIcons = {"arrow",
                         "creature",
                         "landscape",
                         "farm",
                         "tree",
                         "disk",
                         "zoom_out",
                         "zoom_in",
                         "front_view",
                         "back_view",
                         "terrain_mud",
                         "terrain_dirt",
                         "terrain_grass",
                         "terrain_metall",
                         "terrain_glass",
                         "terrain_rusty_metall",
                         "terrain_rusty_glass",
                         "item_randomize_tile",
                         "item_trigger_farm",
                         "item_ventipane",
                         "item_ventiduct",
                         "item_rusty_ventipane",
                         "item_rusty_ventiduct",
                         "item_display",
                         "item_lamp",
                         "item_stain",
                         "item_white_stain",
                         "item_sprayer",
                         "item_tube",
                         "item_rusty_tube",
                         "item_reel",
                         "item_rusty_reel",
                         "item_floor_humidifier",
                         "item_ramp",
                         "item_ramplamp",
                         "item_humidifier",
                         "item_delete",
                         "rename",
                         "resize",
                         "rotate",
                         "fade",
                         "player_1",
                         "player_2",
                         "attack_all",
                         "attack_others",
                         "attack_user",
                         "route",
                         "delete"};
    Names persons;
    // Each person has six pictures, of which one emotion is particular to that person, and each
    // picture comes in four scales. That makes 24 names a person and 72 in all. The list so far
    // goes into each Join, since Join returns a new list rather than adding to one.
    for (const auto& [person, special] :
         std::map<std::string, std::string>{{"jeka", "wonder"}, {"prof", "squint"}, {"shpilka", "peace"}})
        persons =
            Join({persons, Cross({person + "_body", person + "_emotion_usual", person + "_emotion_blink",
                                  person + "_emotion_" + special, person + "_emotion_angry", person + "_emotion_smile"},
                                 {"_22%", "_18%", "_13%", "_10%"})});
    return {
        {"creatures",
         {"", "_2", "_3", "_4"},
         Join({WormNames("black", "white", 4),
               WormNames("green", "green", 3),
               WormNames("red", "red", 3),
               {"redberry",
                "blackberry",
                "green_aphid",
                "red_aphid",
                "white_aphid",
                "green_aphid_bleat",
                "red_aphid_bleat",
                "white_aphid_bleat",
                "red_bug_body",
                "red_bug_head",
                "red_bug_mustache_left",
                "red_bug_mustache_right",
                "green_bug_body",
                "green_bug_head",
                "green_bug_head_angry",
                "green_bug_jaw_left",
                "green_bug_jaw_right",
                "larva_head",
                "larva_segment",
                "larva_tale",
                "firebug_head",
                "firebug_mustache_left",
                "firebug_mustache_right",
                "firebug_body",
                "firebug_body_light",
                "firebug_sherd_left",
                "firebug_sherd_right",
                "firebug_wing_left",
                "firebug_wing_right",
                "flea",
                "flea_bleat",
                "fly_head",
                "fly_body",
                "fly_left_wing",
                "fly_right_wing",
                "fly_nose",
                "fly_wings_1",
                "fly_wings_2",
                "drop",
                "blob_drop"}})},
        {"blob", {"", "_3", "_4"}, {"blob"}},
        {"constructions",
         {""},
         Join({Cross({"feeder_"}, {"aphid_sign", "green_bug_sign", "red_bug_sign", "flea_sign", "lamp_light", "top",
                                   "glass", "shadow"}),
               Cross({"lamp_head_", "lamp_light_", "floor_humidifier_"}, Directions),
               {"display_stand_top", "display_stand_bottom", "display_logo", "sprayer"},
               Cross({"display_"}, FramePieces)})},
        {"masks",
         {""},
         {"feeder_blinks_mask", "floor_tube_vertical_mask", "floor_tube_horizontal_mask", "floor_reel_mask"}},
        {"top_shadows",
         {""},
         Join({Numbered("live_tree", 1, 3, "_shadow"),
               Numbered("dry_tree", 1, 3, "_shadow"),
               Cross({"display_shadow_"}, FramePieces),
               {"display_stand_top_shadow", "display_stand_bottom_shadow", "lamp_bar_shadow"},
               Cross({"lamp_shadow_"}, Directions),
               Numbered("fly_shadow_", 1, 3),
               Numbered("fly_faded_shadow_", 1, 3),
               {"flea_shadow", "flea_faded_shadow"}})},
        {"trees", {""}, Join({Numbered("dry_tree", 1, 3), Numbered("live_tree", 1, 3), Numbered("tree_leaves", 1, 4)})},
        {"ramp",
         {""},
         Join({Cross({"border_"}, {"corner", "side_a", "side_b", "bevel_right", "bevel_left"}),
               Cross({"lamp_", "humidifier_"}, {"top", "bottom", "left", "right", "light"}),
               Numbered("vapor_", 1, 4)})},
        {"light", {""}, {"light"}},
        {"decals",
         {""},
         Join({Numbered("puddle_", 0, 7),
               Numbered("splat_", 0, 7),
               Numbered("stain", 1, 5),
               Numbered("dust_", 1, 4),
               {"tree_pot", "mount", "top_leaves", "bottom_leaves", "display_base_top", "display_base_bottom",
                "floor_reel_glass", "floor_tube_vertical_glass", "floor_tube_horizontal_glass"},
               Cross({"ventipane_", "rusty_ventipane_"}, {"back", "door", "top", "light"}),
               Cross({"lamp_base_"}, Directions),
               Cross({"floor_", "rusty_floor_"}, {"tube_vertical", "tube_horizontal", "reel_body", "reel_rotor"})})},
        {"gui",
         {""},
         Join({Cross({"worm_empty", "worm", "strip_empty", "strip", "help_arrow_ring", "help_arrow_left",
                      "help_arrow_right", "hbar_frame_left", "hbar_frame_middle", "hbar_frame_right", "vbar_frame_top",
                      "vbar_frame_middle", "vbar_frame_bottom", "egg_frame", "egg", "timer"},
                     Sizes),
               {"dash",
                "dot",
                "white_pixel",
                "hint_cirle",
                "key",
                "long_key",
                "key_arrow",
                "mouse",
                "mouse_left_button",
                "mouse_right_button",
                "gamepad",
                "gamepad_lt",
                "gamepad_rt",
                "gamepad_stick",
                "gamepad_button",
                "track_arrow",
                "track_arrow_frame",
                "track_point",
                "direction_arrow",
                "corner",
                "greenlight_banner"}})},
        {"launching",
         {""},
         Join({{"white_pixel", "block", "block_empty", "bullet", "bullet_smooth"},
               Cross({"language_"}, {"rus", "eng", "spa", "ita", "por", "ukr", "cze"})})},
        {"editor_gui",
         {""},
         Join({{"button_frame", "button_middle", "item_frame", "item_middle", "object_frame", "object_middle",
                "speed_arrow"},
               editorIcons,
               Cross({"item_"}, {"redberry",       "blackberry",
                                 "aphid",          "red_aphid",
                                 "white_aphid",    "flea",
                                 "larva",          "fly",
                                 "fire_bug",       "red_bug",
                                 "green_bug",      "violet_bug",
                                 "white_egg",      "green_egg",
                                 "red_egg",        "black_worm",
                                 "green_worm",     "red_worm",
                                 "blob",           "green_aphid_farm",
                                 "red_aphid_farm", "white_aphid_farm",
                                 "green_bug_farm", "red_bug_farm",
                                 "drytree1",       "drytree2",
                                 "drytree3",       "livetree1",
                                 "livetree2",      "livetree3"}),
               Cross({"item_light_"}, {"warm", "cold", "green", "red", "blue", "violet"})})},
        {"dialogues",
         {""},
         Join({persons,
               Cross({"bullet", "bullet_smooth", "block", "block_empty", "arrow", "egg", "egg_cracked"}, Sizes),
               {"person_card", "dialogue_fade", "baloon"},
               Cross({"baloon_corner_"}, {"top_left", "top_right", "bottom_left", "bottom_right"}),
               Cross({"baloon_arrow_"}, {"horizontal_left", "horizontal_right", "vertical_left", "vertical_right"})})},
        {"table", {""}, Cross({"table_small", "table_medium", "table_big"}, {"_left", "_right"})},
        {"chairs", {""}, {"chair_left", "chair_center", "chair_right"}},
        {"loading", {""}, {"worm", "bottom_shadow", "logo_eng", "logo_rus", "title_eng", "title_rus", "white_pixel"}},
        {"loading_lamp", {""}, {"lamp", "vertical_light"}},
        {"loading_darkness", {""}, {"darkness"}},
    };
}

// A sprite's rectangle in its texture, in pixels from the top-left corner, with the pivot measured
// from the corner of the rectangle. A pivot of 0, 0 therefore means the sprite is placed by its
// top-left corner.
struct SpriteBox
{
    int x, y, width, height;
    float pivotX, pivotY;
};

// The engine throws exceptions as pointers made with new, so they are caught as pointers too. The
// ptr holds the exception while its stack is printed, and the caller must not use the raw pointer
// after this call.
std::string ErrorText(Corvane::Exception* error)
{
    Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
    std::ostringstream text;
    owned->PrintStack(text);
    return text.str();
}

// Opens the built archive for each test and gives the tests readers for it. Texture and Sprites
// report a bad file as a failure and go on, answering null or an empty map, so one run can list
// many missing files. GoogleTest makes a new fixture object per test, so no state passes from one
// test to the next.
class ArtSet : public ::testing::Test
{
protected:
    // The game opens its archive in its working folder; the build folder holds the built one.
    void SetUp() override
    {
        // Has to come before the archive is opened, because its name is relative to the working
        // folder.
        fs::current_path(VERMORA_BINARY_DIR);
        files = std::make_unique<GameFiles>("", "Vermora.dat");
    }
    // The working folder belongs to the whole process, so it is put back for the tests that run
    // later. This also runs when the test body has failed.
    void TearDown() override { fs::current_path(previous); }

    // The texture, or null with a failure naming the file.
    Corvane::ptr<RawTextureData> Texture(const std::string& name)
    {
        // Looked up first, so that a missing file gets a message of its own instead of the text of
        // a load error. The failure does not end the test; a caller has to check for null before
        // using the result.
        if (!files->Exists(name))
        {
            ADD_FAILURE() << name << " is not in the archive";
            return nullptr;
        }
        LoadedFile loaded = files->Load(name);
        try
        {
            // The loaded file stays in scope until the texture has been read from it. A raise
            // while reading becomes a failure with the file's name, so the remaining textures are
            // still tried.
            return RawTextureData::Deserialize(
                Corvane::ptr<Corvane::InputStream>(new Corvane::FileInputStream(loaded.GetFile())));
        }
        catch (Corvane::Exception* error)
        {
            ADD_FAILURE() << name << ": " << ErrorText(error);
            return nullptr;
        }
    }

    // The bytes as they are, bounded by the file's size because the data need not end in a null
    // character.
    std::string FileText(const std::string& name)
    {
        LoadedFile file = files->Load(name);
        const auto* data = static_cast<const char*>(file.GetData());
        return std::string(data, data + file.GetSize());
    }

    // Reads a set's boxes by sprite name. After a failure the map is empty: a count then gives 0,
    // while a test that uses at() gets std::out_of_range, which GoogleTest reports as a failure of
    // that test.
    std::map<std::string, SpriteBox> Sprites(const std::string& xml)
    {
        std::map<std::string, SpriteBox> sprites;
        tinyxml2::XMLDocument document;
        // The order matters: the root is looked at only if the file was loaded, and its name only
        // if there is a root.
        if (!files->LoadXml(document, xml) || !document.RootElement() ||
            std::string(document.RootElement()->Name()) != "sprites")
        {
            ADD_FAILURE() << xml << " is missing or has no sprites root";
            return sprites;
        }
        // A missing number reads as 0, so a sprite without a width is caught later by CheckSet,
        // which wants widths above 0. A sprite without a name is kept under the empty name, and of
        // two with the same name the later one replaces the earlier.
        for (auto* sprite = document.RootElement()->FirstChildElement("sprite"); sprite;
             sprite = sprite->NextSiblingElement())
            sprites[sprite->Attribute("name") ? sprite->Attribute("name") : ""] = {
                sprite->IntAttribute("x"),
                sprite->IntAttribute("y"),
                sprite->IntAttribute("width"),
                sprite->IntAttribute("height"),
                sprite->FloatAttribute("center-offset-x"),
                sprite->FloatAttribute("center-offset-y")};
        return sprites;
    }

    // Checks the set's textures (sizes equal over its maps, 8-bit RGBA or block-compressed colour, not sRGB) and
    // that every box lies inside.
    void CheckSet(const std::string& set, const Names& maps, const std::map<std::string, SpriteBox>& sprites)
    {
        // Stays 0 until the colour map has been read. If that texture is missing, the other maps
        // and all the boxes fail as well, so in a long list of failures the first is the one to
        // look at.
        int width = 0;
        int height = 0;
        for (const std::string& map : maps)
        {
            std::string name = "Sprites/" + set + map + ".png";
            Corvane::ptr<RawTextureData> texture = Texture(name);
            // Texture has already reported the failure.
            if (!texture)
                continue;
            using Corvane::Graphics::PixelFormat;
            const PixelFormat& format = texture->GetPixelFormat();
            // Formats are compared as a whole, so an sRGB variant of one of these three does not
            // match.
            EXPECT_TRUE(format == PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm,
                                              PixelFormat::Size::Bits32, false) ||
                        format == PixelFormat(PixelFormat::Compression::Bc1, false) ||
                        format == PixelFormat(PixelFormat::Compression::Bc3, false))
                << name;
            // Only the colour map sets the size. It is then compared with itself, which passes,
            // and the later maps are compared with it: a 1024 wide colour map makes a 512 wide
            // second map fail.
            if (map.empty())
            {
                width = texture->GetWidth();
                height = texture->GetHeight();
            }
            EXPECT_EQ(texture->GetWidth(), width) << name << ": every map of a set has the colour map's size";
            EXPECT_EQ(texture->GetHeight(), height) << name;
        }
        // Takes each pair of boxes once, as the inner loop starts behind the outer one: 4 sprites
        // give 6 comparisons.
        for (auto a = sprites.begin(); a != sprites.end(); ++a)
        {
            const SpriteBox& box = a->second;
            // A box may end exactly at the edge: x 200 with width 56 fits a texture 256 wide, and
            // width 57 does not.
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.width > 0 && box.height > 0 && box.x + box.width <= width &&
                        box.y + box.height <= height)
                << set << ": " << a->first << " lies outside its texture";
            for (auto b = std::next(a); b != sprites.end(); ++b)
            {
                const SpriteBox& other = b->second;
                // Two boxes are apart when one ends before or where the other begins, in either
                // direction. Boxes that touch are allowed: x 0 with width 10 beside x 10 gives 10
                // <= 10. Without this check, part of one sprite could show up in another.
                bool apart = box.x + box.width <= other.x || other.x + other.width <= box.x ||
                             box.y + box.height <= other.y || other.y + other.height <= box.y;
                EXPECT_TRUE(apart) << set << ": " << a->first << " overlaps " << b->first;
            }
        }
    }

    std::unique_ptr<GameFiles> files;
    // Read when the fixture is built, which is before SetUp changes the folder; reading it in
    // SetUp after the change would lose the folder to return to.
    fs::path previous = fs::current_path();
};
} // namespace

TEST_F(ArtSet, EverySpriteNameIsInItsSet)
{
    // Uses only checks that let the test continue, so one run names each missing sprite of each
    // set. If a set's XML cannot be read, that failure is followed by one for every name in the
    // set.
    for (const SetCase& set : SpriteSets())
    {
        std::map<std::string, SpriteBox> sprites = Sprites("Sprites/" + set.set + ".xml");
        for (const std::string& name : set.names)
            EXPECT_TRUE(sprites.count(name)) << "Sprite '" << name << "' is not in Sprites/" << set.set << ".xml";
        // Runs on all boxes found in the XML, including sprites the table does not list.
        CheckSet(set.set, set.maps, sprites);
    }
}

TEST_F(ArtSet, TheBlobCoversItsWholeTextureAndHasNoSecondMap)
{
    // A second map would replace the scene canvas the blob's lens samples.
    EXPECT_FALSE(files->Exists("Sprites/blob_2.png"));
    Corvane::ptr<RawTextureData> texture = Texture("Sprites/blob.png");
    // Ends the test here when the texture is missing, since the size checks below read from it.
    ASSERT_TRUE(texture);
    // Copied out, because the map returned by Sprites is gone at the end of this statement.
    SpriteBox blob = Sprites("Sprites/blob.xml").at("blob");
    EXPECT_EQ(blob.x, 0);
    EXPECT_EQ(blob.y, 0);
    EXPECT_EQ(blob.width, texture->GetWidth());
    EXPECT_EQ(blob.height, texture->GetHeight());
    // Together with the checks above this makes the blob's box square as well.
    EXPECT_EQ(texture->GetWidth(), texture->GetHeight());
}

TEST_F(ArtSet, EveryTerrainTileExistsWithItsCellSizeAndCornerPivot)
{
    tinyxml2::XMLDocument terrains;
    ASSERT_TRUE(files->LoadXml(terrains, "Levels/terrain.xml"));
    std::map<std::string, SpriteBox> tiles;
    // The tiles are spread over several textures, but the terrain file does not say which, so all
    // boxes are gathered in one map for the lookup by name.
    for (const char* atlas : {"terrain_tiles1", "terrain_tiles2", "terrain_tiles3", "terrain_tile_masks"})
    {
        std::map<std::string, SpriteBox> sprites = Sprites(std::string("Sprites/") + atlas + ".xml");
        // Checked per atlas before the boxes are merged: boxes of different textures may well have
        // the same coordinates, and only within one texture is that an overlap.
        CheckSet(atlas, {""}, sprites);
        tiles.insert(sprites.begin(), sprites.end());
    }
    int count = 0;
    for (auto* terrain = terrains.RootElement()->FirstChildElement("terrain"); terrain;
         terrain = terrain->NextSiblingElement("terrain"))
    {
        std::string name = terrain->Attribute("name");
        for (auto* tile = terrain->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile"))
        {
            // For a terrain called T and a tile with index 2 the prefix is T_2.
            std::string prefix = name + "_" + std::to_string(tile->IntAttribute("index"));
            // The two kinds of variation are numbered separately, and both counts start again with
            // each tile.
            int regular = 0;
            int unique = 0;
            for (auto* variation = tile->FirstChildElement(); variation; variation = variation->NextSiblingElement())
            {
                bool isUnique = std::string(variation->Name()) == "unique-variation";
                // The name comes from the order of the elements, not from an attribute. Under the
                // prefix T_2, the children regular, unique, regular give T_2_var1, T_2_uniq1 and
                // T_2_var2, so reordering variations of one kind in the terrain file changes which
                // picture each of them stands for.
                std::string tileName =
                    prefix + (isUnique ? "_uniq" + std::to_string(++unique) : "_var" + std::to_string(++regular));
                // Counted before the lookup, so a missing picture does not also upset the total at
                // the end.
                ++count;
                auto found = tiles.find(tileName);
                if (found == tiles.end())
                {
                    ADD_FAILURE() << "There is no tile " << tileName;
                    continue;
                }
                // A tile fills one cell of 240 by 240 and is placed by its corner. A pivot
                // attribute left out of the XML reads as 0 and passes too.
                EXPECT_EQ(found->second.width, 240) << tileName;
                EXPECT_EQ(found->second.height, 240) << tileName;
                EXPECT_EQ(found->second.pivotX, 0.0f) << tileName;
                EXPECT_EQ(found->second.pivotY, 0.0f) << tileName;
                // An absent attribute counts as false. The mask has the tile's own name with a
                // further suffix, such as T_2_var1_mask, and is found because the mask atlas was
                // merged into the same map.
                if (variation->BoolAttribute("has-mask"))
                {
                    EXPECT_TRUE(tiles.count(tileName + "_mask")) << "There is no tile " << tileName << "_mask";
                }
            }
        }
    }
    // Guards against a terrain file that lost entries, for which the loops above would simply
    // check less and pass. Adding or removing a variation means changing this number.
    EXPECT_EQ(count, 119);
}

// The menus and the HUD place these sprites by their top-left corner, and size the text beside them by
// the baked fonts: the pictures must fit that placement at every screen size.
TEST_F(ArtSet, TheWelcomeNameCardCarriesAPicture)
{
    // A plain card (its fill only changes from top to bottom) reads as a picture that failed to load: across
    // the card's middle row something must be drawn.
    Corvane::ptr<RawTextureData> texture = Texture("Sprites/dialogues.png");
    ASSERT_TRUE(texture);
    // A copy, as the map it comes from lives only for this statement.
    const SpriteBox card = Sprites("Sprites/dialogues.xml").at("person_card");
    const Vermora::Art::Bitmap pixels = Vermora::Art::ToBitmap(*texture);
    const auto at = [&](int x, int y) { return pixels.At(x, y); };
    // Each of the three rows has to show something by itself, so a single line or a small mark on
    // the card is not enough.
    for (const float row : {0.35f, 0.5f, 0.65f})
    {
        // Turns the fraction into a row of the texture: a card at y 100 with height 200 gives row
        // 200 for 0.5.
        const int y = card.y + int(row * float(card.height));
        // The pixel the others are compared with is the first one scanned. On a fill that changes
        // only from top to bottom, a whole row has this colour and nothing is counted.
        const uint8_t* edge = at(card.x + card.width / 4, y);
        int drawn = 0;
        // Scans the middle half, which keeps the card's frame and corners out of the count: a card
        // 400 wide at x 0 is read from 100 to 299.
        for (int x = card.x + card.width / 4; x < card.x + 3 * card.width / 4; ++x)
        {
            const uint8_t* pixel = at(x, y);
            // Adds 1 when the red, green and blue differences together exceed 60, so slight noise
            // in the fill does not count: differences of 25, 20 and 20 make 65 and count, while
            // three times 20 do not.
            drawn += std::abs(pixel[0] - edge[0]) + std::abs(pixel[1] - edge[1]) + std::abs(pixel[2] - edge[2]) > 60;
        }
        // On a card 400 wide, more than 40 of the 200 pixels scanned must differ, which is over a
        // fifth of them.
        EXPECT_GT(drawn, card.width / 10) << "row at " << row << " of the card";
    }
}

TEST_F(ArtSet, RampPiecesSpanTheirCellAndTheirRailsRunOutToTheirNeighbours)
{
    // The scene draws every border piece at half scale about the middle of its 240-unit cell, which it finds a
    // quarter of the corner's width in from the cell's corner: pieces are two cells wide with the pivot in the
    // middle, and the rail along the pivot's line runs out of every end that meets a neighbour.
    Corvane::ptr<RawTextureData> texture = Texture("Sprites/ramp.png");
    ASSERT_TRUE(texture);
    const std::map<std::string, SpriteBox> ramp = Sprites("Sprites/ramp.xml");
    const Vermora::Art::Bitmap pixels = Vermora::Art::ToBitmap(*texture);
    // Takes coordinates within the piece and adds the box's corner. A pixel counts as opaque with
    // an alpha above 200 of 255, so slightly softened pixels still pass.
    const auto opaque = [&](const SpriteBox& box, int x, int y) { return pixels.At(box.x + x, box.y + y)[3] > 200; };
    // Gaps along a row (or a column) of the piece from `from` to `to`, both included.
    const auto gapsAlong = [&](const SpriteBox& box, bool row, int line, int from, int to) {
        // With row set, line is a y and k runs over x; otherwise line is an x and k runs over y.
        // The result is the number of pixels that are not opaque, so 0 means an unbroken rail and
        // a larger number shows in the failure how much is missing.
        int gaps = 0;
        for (int k = from; k <= to; ++k)
            gaps += !(row ? opaque(box, k, line) : opaque(box, line, k));
        return gaps;
    };
    const SpriteBox& corner = ramp.at("border_corner");
    // 480 is two cells of 240, and the pivot at 240 is the middle.
    EXPECT_EQ(corner.width, 480);
    EXPECT_EQ(corner.height, 480);
    EXPECT_EQ(corner.pivotX, 240.0f);
    EXPECT_EQ(corner.pivotY, 240.0f);
    // Runs from the pivot to the last pixel, 240 to 479. The corner joins neighbours on two sides
    // only, so just one half of the row and one half of the column are tested.
    EXPECT_EQ(gapsAlong(corner, true, 240, 240, 479), 0) << "the corner's arm toward the top side";
    EXPECT_EQ(gapsAlong(corner, false, 240, 240, 479), 0) << "the corner's arm toward the left side";
    // Both ends are pixel positions from the piece's left edge and are included.
    struct Piece
    {
        const char* name;
        int from, to; // where the rail must run along the pivot's line
    };
    // Side pieces have a neighbour at both ends, so their rail covers the whole width. A bevel
    // ends the rail and is tested on one half only: the right one from its left edge to the pivot,
    // the left one from the pivot to its right edge.
    for (const Piece& piece : {Piece{"border_side_a", 0, 479}, Piece{"border_side_b", 0, 479},
                               Piece{"border_bevel_right", 0, 240}, Piece{"border_bevel_left", 240, 479}})
    {
        const SpriteBox& box = ramp.at(piece.name);
        EXPECT_EQ(box.width, 480) << piece.name;
        EXPECT_EQ(box.pivotX, 240.0f) << piece.name;
        // The row is taken from the piece's own pivot, because these pieces need not be 480 high
        // like the corner.
        EXPECT_EQ(gapsAlong(box, true, int(box.pivotY), piece.from, piece.to), 0) << piece.name;
    }
}

TEST_F(ArtSet, PlacedSpritesFitTheirPlacementAndTheirText)
{
    std::map<std::string, SpriteBox> gui = Sprites("Sprites/gui.xml");
    std::map<std::string, SpriteBox> dialogues = Sprites("Sprites/dialogues.xml");
    std::map<std::string, SpriteBox> launching = Sprites("Sprites/launching.xml");
    // Each entry pairs a set with a sprite name that still lacks its size. The sets are held by
    // pointer, which is fine as the maps above live until the end of the test.
    const std::vector<std::pair<std::map<std::string, SpriteBox>*, std::string>> corner = {
        {&dialogues, "bullet"}, {&dialogues, "bullet_smooth"}, {&dialogues, "block"}, {&dialogues, "block_empty"},
        {&gui, "worm"},         {&gui, "worm_empty"},          {&gui, "strip"},       {&gui, "strip_empty"},
        {&gui, "hbar_frame_left"}, {&gui, "hbar_frame_right"}};
    for (const auto& [set, family] : corner)
        for (const std::string& size : Sizes)
        {
            const SpriteBox& box = set->at(family + size);
            EXPECT_EQ(box.pivotX, 0.0f) << family + size;
            EXPECT_EQ(box.pivotY, 0.0f) << family + size;
        }
    // The launcher's sprites come in one size, so their names take no suffix.
    for (const char* name : {"bullet", "bullet_smooth", "block", "block_empty"})
        EXPECT_EQ(launching.at(name).pivotX + launching.at(name).pivotY, 0.0f) << name;
    EXPECT_EQ(gui.at("greenlight_banner").pivotX + gui.at("greenlight_banner").pivotY, 0.0f);

    // Per screen class: the large font of the level numbers, the small font of the HUD's figures, and
    // where the HUD puts the length figure's middle from the icon's corner.
    struct ClassCase
    {
        const char* size;
        const char* largeFont;
        const char* smallFont;
        float lengthFigureX;
    };
    // The three rows follow the order of Sizes, and the suffix is added to the sprite names below.
    // A larger screen class takes larger fonts, so each picture is measured against the fonts of
    // its own class.
    for (const ClassCase& c : {ClassCase{"_small", "Bicubik_50", "Bicubik_24", 140},
                               ClassCase{"_medium", "Bicubik_70", "Bicubik_32", 176},
                               ClassCase{"_big", "Bicubik_90", "Bicubik_42", 231}})
    {
        // Reads the number after the first "lineHeight=" in the font's text file; stoi stops at
        // the first character that is not a digit, so "lineHeight=50 base=40" gives 50.
        auto lineHeight = [&](const std::string& font) {
            const std::string text = FileText("Fonts/eng/" + font + ".fnt");
            const std::string key = "lineHeight=";
            return std::stoi(text.substr(text.find(key) + key.size()));
        };
        const SpriteBox& egg = dialogues.at(std::string("egg") + c.size);
        // Leaves room around the number: a line height of 50 asks for an egg at least 65 pixels
        // high.
        EXPECT_GE(float(egg.height), 1.3f * float(lineHeight(c.largeFont))) << "the level number sits on the egg, "
                                                                           << c.size;
        const SpriteBox& icon = gui.at(std::string("worm") + c.size);
        const SpriteBox& strip = gui.at(std::string("strip") + c.size);
        // For the small class, 0.75 of 140 asks for an icon at least 105 wide; for the big one,
        // 0.75 of 231 is 173.25, so 174. A narrower picture would leave a gap before the figure.
        EXPECT_GE(float(icon.width), 0.75f * c.lengthFigureX) << "the length figure stands beside the head, " << c.size;
        // The icon must be as high as three lines of the small font, so a line height of 24 asks
        // for 72.
        EXPECT_GE(icon.height, 3 * lineHeight(c.smallFont)) << "the segment figure lies within the icon, " << c.size;
        EXPECT_GT(strip.width, icon.width) << "the adrenaline strip shows past the icon, " << c.size;
        // The level end's caption is centred on the strip's height, right of it.
        EXPECT_GE(strip.height, lineHeight(c.largeFont)) << "the caption stays below the top edge, " << c.size;
    }
    // The loading spinner turns round its pivot 65 pixels from the screen's corner.
    const SpriteBox spinner = Sprites("Sprites/loading.xml").at("worm");
    // The farther side from the pivot counts, as a turning sprite swings it toward the screen's
    // edge. A width of 120 with the pivot at 50 reaches 70 and fails, while a width of 120 with
    // the pivot at 60 passes.
    EXPECT_LE(std::max(spinner.width - spinner.pivotX, spinner.pivotX), 65.0f);
    EXPECT_LE(std::max(spinner.height - spinner.pivotY, spinner.pivotY), 65.0f);
}

// Capitals fonts stack by their metrics: the letters begin near the line's top and a second line
// placed 0.8 line heights lower begins below the first one's letters.
TEST_F(ArtSet, CapitalsFontsLetTheLinesTheLayoutsStackClearEachOther)
{
    // The font sizes are those of the Bicubik fonts, tested in both languages, because each
    // language folder has font files of its own.
    for (const char* language : {"eng", "rus"})
        for (int size : {24, 32, 42, 50, 70, 90, 100, 140, 180})
        {
            const std::string name = std::string("Fonts/") + language + "/Bicubik_" + std::to_string(size) + ".fnt";
            std::istringstream text(FileText(name));
            // The -1 shows later that the font has no letter H, since a real offset may well be 0.
            int lineHeight = 0, base = 0, capitalTop = -1;
            for (std::string line; std::getline(text, line);)
            {
                // Looks for the key with a space before it and an equals sign after it, so a key
                // is not found inside a longer word. The 2 added to the key's length skips those
                // two characters: for " base=40" it skips 6 and reads 40.
                auto value = [&](const std::string& key) {
                    return std::stoi(line.substr(line.find(" " + key + "=") + key.size() + 2));
                };
                // rfind with position 0 tests only the start of the line. The space at the end of
                // the char prefix below matters, as without it id 720 would match 72, the letter
                // H, which stands for the height of the capitals.
                if (line.rfind("common ", 0) == 0)
                {
                    lineHeight = value("lineHeight");
                    base = value("base");
                }
                else if (line.rfind("char id=72 ", 0) == 0)
                    capitalTop = value("yoffset");
            }
            // Ends the whole test at the first font without the letter, as the checks below would
            // mean nothing with -1.
            ASSERT_GE(capitalTop, 0) << name;
            // Whole-number division: size 50 allows 6 pixels above the letters, and size 24 allows
            // 3.
            EXPECT_LE(capitalTop, size / 8) << name << ": no tall empty room above the letters";
            // The base is the distance from the line's top to the foot of the letters. With a line
            // height of 50 the next line starts 40 lower, so a base of 40 just passes and 41 would
            // let the lines run into each other.
            EXPECT_GE(0.8f * float(lineHeight), float(base)) << name << ": a line 0.8 line heights down clears them";
        }
}

TEST_F(ArtSet, LooseTexturesAndCursorsExistInTheirFormats)
{
    // These textures belong to no sprite set, so they have no XML and no boxes to check; CheckSet
    // does not see them.
    for (const char* name : {"noise1", "noise2", "noise3", "blink_soft", "blink_sharp", "reflection", "metall_plate",
                             "rusty_metall_plate", "puddle", "glass", "loading_background"})
    {
        Corvane::ptr<RawTextureData> texture = Texture(std::string("Sprites/") + name + ".png");
        // A missing texture has already been reported by Texture; this only skips the format
        // check.
        if (texture)
        {
            EXPECT_FALSE(texture->GetPixelFormat().sRGB) << name;
        }
    }
    for (const char* name : {"Cursors/cursor.png", "Cursors/cursor_sel.png"})
    {
        Corvane::ptr<RawTextureData> texture = Texture(name);
        if (texture)
        {
            // Cursors are checked against the window's image formats instead of the sprite
            // formats, since they are given to the window rather than drawn from an atlas.
            EXPECT_TRUE(Corvane::Graphics::PixelFormat::IsWindowImageFormat(texture->GetPixelFormat())) << name;
        }
    }
}

TEST_F(ArtSet, EveryFontOfEveryLanguageHasItsPageAndGlyphs)
{
    tinyxml2::XMLDocument languages;
    ASSERT_TRUE(files->LoadXml(languages, "Texts/languages.xml"));
    // The same list has to be present for each language, so a new size must be baked for all of
    // them.
    Names fonts = {"Bicubik_24",  "Bicubik_32",  "Bicubik_42", "Bicubik_50", "Bicubik_70", "Bicubik_90", "Bicubik_100",
                   "Bicubik_140", "Bicubik_180", "DejaVu_16",  "DejaVu_22",  "DejaVu_26",  "DejaVu_30"};
    int languageCount = 0;
    for (auto* language = languages.RootElement()->FirstChildElement("language"); language;
         language = language->NextSiblingElement("language"))
    {
        ++languageCount;
        // The text of the language element is also the folder's name: "eng" gives Fonts/eng/.
        std::string folder = std::string("Fonts/") + language->GetText() + "/";
        for (const std::string& font : fonts)
        {
            std::string fnt = folder + font + ".fnt";
            Corvane::ptr<RawTextureData> page = Texture(folder + font + ".png");
            // The failure for a missing page comes from Texture; this one adds which font it
            // belongs to, and the loop goes on with the next font.
            if (!files->Exists(fnt) || !page)
            {
                ADD_FAILURE() << fnt << " or its page is missing";
                continue;
            }
            LoadedFile loaded = files->Load(fnt);
            std::istringstream lines(std::string(static_cast<const char*>(loaded.GetData()), loaded.GetSize()));
            // Numbers by key for each symbol, with the symbol's code point as the outer key.
            std::map<int, std::map<std::string, int>> glyphs;
            std::map<std::string, int> common;
            for (std::string line; std::getline(lines, line);)
            {
                std::istringstream tokens(line);
                std::string keyword;
                tokens >> keyword;
                std::map<std::string, int> values;
                // Splits each token at its equals sign: "width=12" becomes 12 under "width".
                // Quoted values are left out because stoi would raise on the quote, and the pieces
                // of a quoted name with blanks are skipped when they hold no equals sign. From a
                // list such as "0,0,0,0" only the first number is kept.
                for (std::string token; tokens >> token;)
                    if (size_t at = token.find('='); at != std::string::npos && token[at + 1] != '"')
                        values[token.substr(0, at)] = std::stoi(token.substr(at + 1));
                if (keyword == "common")
                    common = values;
                else if (keyword == "char")
                {
                    // emplace keeps the first entry and answers false for a code point that is
                    // already there, which turns a symbol listed twice into a failure.
                    EXPECT_TRUE(glyphs.emplace(values["id"], values).second)
                        << fnt << ": symbol " << values["id"] << " twice";
                }
            }
            // The font file states the size of its page, and glyph positions are relative to it. A
            // missing common line reads as 0 here and fails.
            EXPECT_EQ(common["scaleW"], page->GetWidth()) << fnt;
            EXPECT_EQ(common["scaleH"], page->GetHeight()) << fnt;
            // The space, the question mark and the capital O.
            for (int needed : {32, 63, 79})
                EXPECT_TRUE(glyphs.count(needed)) << fnt << " lacks glyph " << needed;
            EXPECT_GT(glyphs[32]["width"], 0) << fnt << ": the space needs its width";
            // The space has no picture to take a width from, so the two numbers must be set to
            // agree.
            EXPECT_EQ(glyphs[32]["width"], glyphs[32]["xadvance"]) << fnt;
            // One letter stands for each range: 0x416 is a Cyrillic capital and 0xC9 is a capital
            // E with an acute accent. Both are wanted in each font, whatever the language of the
            // folder.
            EXPECT_TRUE(glyphs.count(0x416) && glyphs.count(0xC9)) << fnt << " lacks Cyrillic or Latin-1 capitals";
            if (font.starts_with("Bicubik"))
            {
                // Tests the small Latin a and the small Cyrillic a. Text for these fonts has to be
                // turned into capitals first, for which each language has the case table read
                // below.
                EXPECT_FALSE(glyphs.count('a') || glyphs.count(0x430)) << fnt << ": capitals only";
            }
            // A glyph may end exactly at the page's right edge, as a sprite may in its texture.
            for (const auto& [id, glyph] : glyphs)
                EXPECT_LE(glyph.at("x") + glyph.at("width"), page->GetWidth()) << fnt << ": glyph " << id;
        }
        tinyxml2::XMLDocument cases;
        // Read once per language, after its fonts. A missing table ends the whole test, so later
        // languages are then not looked at.
        ASSERT_TRUE(files->LoadXml(cases, folder + "BicubikCase.xml")) << folder;
        auto codePoints = [](const char* text)
        {
            // Counts the letters of UTF-8 text by leaving out the continuation bytes, whose top
            // bits are 10. The Cyrillic letter 0x416 is stored as the bytes D0 96: D0 counts, 96
            // does not, so the result is 1. A null text gives 0.
            int count = 0;
            for (const char* p = text; p && *p; ++p)
                count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
            return count;
        };
        const char* upper = cases.RootElement()->FirstChildElement("uppercase")->GetText();
        const char* lower = cases.RootElement()->FirstChildElement("lowercase")->GetText();
        // Compares letters and not bytes, since a letter and its capital can take different
        // numbers of bytes in UTF-8.
        EXPECT_EQ(codePoints(upper), codePoints(lower)) << folder << "BicubikCase.xml";
        // Two empty lists would also be equally long, so the table must hold a real number of
        // letters.
        EXPECT_GT(codePoints(upper), 100);
    }
    // Without this a languages file with no entries would pass, as the loop would never run. A new
    // language means changing this number.
    EXPECT_EQ(languageCount, 2);
}
