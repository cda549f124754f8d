#pragma once

#include <cstdint>
#include <string>

namespace Vermora::Game {

// Kinds of game object. The numbers are shared by the factories, the event rules,
// the view factory, the editor and the level script's globals.
enum ObjectKind : int32_t {
    NOTHING = 0,
    TERRAINTILE = 1,
    BLACKWORMHEAD = 2,
    GREENWORMHEAD = 3,
    REDWORMHEAD = 4,
    WORMSEGMENT = 5,
    LARVAHEAD = 6,
    LARVASEGMENT = 7,
    BAIT = 8,
    BERRY = 9,
    GREENAPHID = 10,
    REDAPHID = 11,
    WHITEAPHID = 12,
    FLEA = 13,
    FLY = 14,
    PUDDLE = 15,
    DROP = 16,
    REDEGG = 17,
    GREENEGG = 18,
    WHITEEGG = 19,
    GREENBUG = 20,
    GREENBUGHEAD = 21,
    GREENBUGBODY = 22,
    REDBUG = 23,
    REDBUGHEAD = 24,
    REDBUGBODY = 25,
    FIREBUG = 26,
    FIREBUGHEAD = 27,
    FIREBUGBODY = 28,
    BERRYROOT = 29,
    VENTIPANE = 30,
    VENTIDUCT = 31,
    REDBUGFEEDER = 32,
    GREENBUGFEEDER = 33,
    GREENAPHIDFEEDER = 34,
    REDAPHIDFEEDER = 35,
    WHITEAPHIDFEEDER = 36,
    FLEAFEEDER = 37,
    TRIGGERFEEDER = 38,
    FEEDERSTAND = 39,
    LAMP = 40,
    ANCHOR = 41,
    LIGHT = 42,
    DISPLAY = 43,
    DISPLAYSTAND = 44,
    STAIN = 45,
    RAMPLAMP = 46,
    HUMIDIFIER = 47,
    VAPOR = 48,
    TREE = 49,
    BLOB = 50,
    SPRAYER = 51,
    SPRAYERBASE = 52,
    DUST = 53,
    FLOORREEL = 54,
    FLOORTUBE = 55,
    FLOORHUMIDIFIER = 56,
    BLOBDROP = 57,
};

constexpr int32_t ObjectKindCount = 58;

// The upper-case name of a kind; raises Common::Exception for a value outside 0..57.
std::string ObjectKindName(ObjectKind kind);

} // namespace Vermora::Game
