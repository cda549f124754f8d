#pragma once

#include "game/ObjectKind.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Vermora::Game {

// One "kind" name of a level file and the object it builds.
struct LevelKind {
    const char* name;
    ObjectKind kind;
    // What tells objects of one kind apart in the file: for BERRYROOT 1 = black,
    // for STAIN 1 = white (not coloured), for LIGHT the colour 0..5; otherwise 0.
    int32_t variant;
    bool written; // false for a name that is only read ("berry" is written as "redberry")
};

// Every kind name, in the order the reader compares them.
std::span<const LevelKind> LevelKinds();

// The first entry of that name, or null: unknown kinds are skipped.
const LevelKind* FindLevelKind(std::string_view name);

// The name a writer gives an object of that kind and variant, or null when such objects
// are not written (segments, stands, anchors, ramp objects, a light of another colour...).
const char* WrittenKindName(ObjectKind kind, int32_t variant);

// Tree "type" names; the position is the tree type (dry 1..3, then live 1..3).
inline constexpr int32_t TreeTypeCount = 6;
std::span<const char* const> TreeTypeNames();

// The tree type of a name, or -1 when it names none (the tree is then skipped).
int32_t FindTreeType(std::string_view name);

} // namespace Vermora::Game
