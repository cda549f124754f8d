/*
 * Translates between the kind and tree type names in level files and the numbers the game uses.
 * Both directions search the same constant tables from the top, so a name and its meaning are kept
 * in one place and the order of entries decides which match wins.
 */
#include "game/level/LevelKinds.h"

#include <array>

namespace Vermora::Game {

namespace {

// "berry" and "redberry" mean the same object; the false flag makes the second the one that is
// written. The array length is fixed, so a new entry needs a new count.
constexpr std::array<LevelKind, 43> Kinds = {{
    {"berry", BERRYROOT, 0, false},
    {"redberry", BERRYROOT, 0, true},
    {"blackberry", BERRYROOT, 1, true},
    {"trigger-farm", TRIGGERFEEDER, 0, true},
    {"ventipane", VENTIPANE, 0, true},
    {"ventiduct", VENTIDUCT, 0, true},
    {"aphid", GREENAPHID, 0, true},
    {"red-aphid", REDAPHID, 0, true},
    {"white-aphid", WHITEAPHID, 0, true},
    {"aphid-farm", GREENAPHIDFEEDER, 0, true},
    {"red-aphid-farm", REDAPHIDFEEDER, 0, true},
    {"white-aphid-farm", WHITEAPHIDFEEDER, 0, true},
    {"green-bug-farm", GREENBUGFEEDER, 0, true},
    {"red-bug-farm", REDBUGFEEDER, 0, true},
    {"flea-farm", FLEAFEEDER, 0, true},
    {"sprayer", SPRAYER, 0, true},
    {"floor-tube", FLOORTUBE, 0, true},
    {"floor-reel", FLOORREEL, 0, true},
    {"floor-humidifier", FLOORHUMIDIFIER, 0, true},
    {"red-egg", REDEGG, 0, true},
    {"green-egg", GREENEGG, 0, true},
    {"white-egg", WHITEEGG, 0, true},
    {"green-bug", GREENBUG, 0, true},
    {"red-bug", REDBUG, 0, true},
    {"fire-bug", FIREBUG, 0, true},
    {"flea", FLEA, 0, true},
    {"fly", FLY, 0, true},
    {"larva", LARVAHEAD, 0, true},
    {"blob", BLOB, 0, true},
    {"tree", TREE, 0, true},
    {"lamp", LAMP, 0, true},
    {"stain", STAIN, 0, true},
    {"white-stain", STAIN, 1, true},
    {"warm-light", LIGHT, 0, true},
    {"cold-light", LIGHT, 1, true},
    {"green-light", LIGHT, 2, true},
    {"red-light", LIGHT, 3, true},
    {"blue-light", LIGHT, 4, true},
    {"violet-light", LIGHT, 5, true},
    {"display", DISPLAY, 0, true},
    {"black-worm", BLACKWORMHEAD, 0, true},
    {"green-worm", GREENWORMHEAD, 0, true},
    {"red-worm", REDWORMHEAD, 0, true},
}};

// The order is the numbering: type 3 is "live1", the tree that device brush 16 plants.
constexpr std::array<const char*, TreeTypeCount> TreeTypes = {"dry1", "dry2", "dry3", "live1", "live2", "live3"};

} // namespace

std::span<const LevelKind> LevelKinds()
{
    // The span points into a constant table that lasts as long as the program, so callers may keep
    // it.
    return Kinds;
}

const LevelKind* FindLevelKind(std::string_view name)
{
    // Names must match exactly, including case.
    for (const LevelKind& entry : Kinds)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

const char* WrittenKindName(ObjectKind kind, int32_t variant)
{
    // Kind and variant must both match: a STAIN of variant 1 gives "white-stain", while a LIGHT of
    // variant 6 matches no entry and gives null.
    for (const LevelKind& entry : Kinds)
        if (entry.written && entry.kind == kind && entry.variant == variant)
            return entry.name;
    return nullptr;
}

std::span<const char* const> TreeTypeNames()
{
    return TreeTypes;
}

int32_t FindTreeType(std::string_view name)
{
    for (size_t type = 0; type < TreeTypes.size(); ++type)
        if (name == TreeTypes[type])
            return static_cast<int32_t>(type);
    return -1;
}

} // namespace Vermora::Game
