/*
 * Finds player 1's creature for the input code and holds the small helpers that work on it.
 */
#include "input/PlayerCreature.h"

#include "game/GameEngine.h"
#include "game/objects/base/Creature.h"

namespace Vermora::UserInput
{
Game::Creature* GetPlayerCreature(const Game::GameEngine& engine)
{
    Game::Object* object = engine.GetPlayerCreature();
    if (!object || !object->IsAlive() || !object->HasFlag(Game::FlagCreature))
        return nullptr;
    return dynamic_cast<Game::Creature*>(object);
}

bool IsPlayerWorm(const Game::Object& object)
{
    constexpr uint32_t PlayerWorm = Game::FlagPlayerDriven | Game::FlagWormHead;
    // Both bits have to be set; a plain non-zero test would accept an object with just one of
    // them.
    return (object.GetFlags() & PlayerWorm) == PlayerWorm;
}

void SetPendingTurn(Game::Creature& creature, bool left, bool right)
{
    creature.SetPendingInput(2, left);
    creature.SetPendingInput(3, right);
}
} // namespace Vermora::UserInput
