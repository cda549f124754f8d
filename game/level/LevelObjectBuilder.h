#pragma once

#include "game/level/LevelKinds.h"
#include "game/ObjectParams.h"

namespace tinyxml2 {
class XMLElement;
}

namespace Vermora::Game {

class GameEngine;
class Object;

// One object element of a level file, read as far as the common attributes go.
struct LevelObjectEntry {
    const LevelKind& kind;
    const ObjectParams& params;
    const tinyxml2::XMLElement& element;
    bool player1; // "is-player1" present
    bool player2;
};

// Builds the entry's object with the values its kind passes and reads the kind's extra
// attributes into it; the object is not added yet. Null for a tree of an unknown type.
// Raises Common::Exception for a kind whose class the game does not have.
Object* BuildLevelObject(GameEngine& engine, const LevelObjectEntry& entry);

} // namespace Vermora::Game
