/*
 * Advances the engine in fixed steps of a sixtieth of a second and counts log lines that equal a
 * text in full.
 */
#include "tests/game/objects/CreatureScene.h"

#include "game/GameEngine.h"

#include <algorithm>

namespace Vermora::Game::Testing
{

void TickScene(EngineFixture& fixture, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        fixture.engine.Tick(Z(1) / Z(60));
}

int CountLines(const std::vector<std::string>& log, const std::string& line)
{
    return int(std::count(log.begin(), log.end(), line));
}

} // namespace Vermora::Game::Testing
