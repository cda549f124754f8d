#pragma once

#include "game/Object.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/game/support/StateHash.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

// An object made through the engine's factory, named, at half its top speed.
template <class T>
T& MakeCreature(EngineFixture& fixture, ObjectKind kind, zloat x, zloat y, zloat size, const std::string& name)
{
    ObjectParams params(kind, x, y, size, Z(0), Z(1) / Z(2));
    auto* object = static_cast<T*>(MakeObject(fixture.engine, params));
    object->SetName(name);
    return *object;
}

// Ticks the engine at 60 ticks a second.
void TickScene(EngineFixture& fixture, int ticks);

int CountLines(const std::vector<std::string>& log, const std::string& line);

} // namespace Vermora::Game::Testing
