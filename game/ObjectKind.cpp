/*
 * Turns an ObjectKind into its upper-case name by using the kind's number as an index into a
 * constant table.
 */
#include "game/ObjectKind.h"

#include "common/Exception.h"

#include <array>

namespace Vermora::Game {

namespace {

// The order must follow the enum's numbers: index 9 is BERRY and index 57 is BLOBDROP. A forgotten
// entry still compiles, shifts the names after it and leaves a null pointer at the end.
constexpr std::array<const char*, ObjectKindCount> KindNames = {"NOTHING", "TERRAINTILE", "BLACKWORMHEAD",
    "GREENWORMHEAD", "REDWORMHEAD", "WORMSEGMENT", "LARVAHEAD", "LARVASEGMENT", "BAIT", "BERRY", "GREENAPHID",
    "REDAPHID", "WHITEAPHID", "FLEA", "FLY", "PUDDLE", "DROP", "REDEGG", "GREENEGG", "WHITEEGG", "GREENBUG",
    "GREENBUGHEAD", "GREENBUGBODY", "REDBUG", "REDBUGHEAD", "REDBUGBODY", "FIREBUG", "FIREBUGHEAD", "FIREBUGBODY",
    "BERRYROOT", "VENTIPANE", "VENTIDUCT", "REDBUGFEEDER", "GREENBUGFEEDER", "GREENAPHIDFEEDER", "REDAPHIDFEEDER",
    "WHITEAPHIDFEEDER", "FLEAFEEDER", "TRIGGERFEEDER", "FEEDERSTAND", "LAMP", "ANCHOR", "LIGHT", "DISPLAY",
    "DISPLAYSTAND", "STAIN", "RAMPLAMP", "HUMIDIFIER", "VAPOR", "TREE", "BLOB", "SPRAYER", "SPRAYERBASE", "DUST",
    "FLOORREEL", "FLOORTUBE", "FLOORHUMIDIFIER", "BLOBDROP"};

} // namespace

std::string ObjectKindName(ObjectKind kind)
{
    // The enum can hold any int32_t, so both ends are checked before indexing.
    if (kind < 0 || kind >= ObjectKindCount)
        throw Common::Exception("Unknown ObjectKind: " + std::to_string(int32_t(kind)));
    return KindNames[size_t(kind)];
}

} // namespace Vermora::Game
