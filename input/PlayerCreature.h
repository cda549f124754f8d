#pragma once

namespace Vermora::Game
{
class Creature;
class GameEngine;
class Object;
} // namespace Vermora::Game

namespace Vermora::UserInput
{
// Player 1's creature: the live creature in the current box's player-1 slot; null without one.
Game::Creature* GetPlayerCreature(const Game::GameEngine& engine);
// A worm head that the player controls.
bool IsPlayerWorm(const Game::Object& object);
// Sets the pending turn controls 2 (left) and 3 (right).
void SetPendingTurn(Game::Creature& creature, bool left, bool right);
} // namespace Vermora::UserInput
