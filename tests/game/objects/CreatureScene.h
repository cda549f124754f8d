#pragma once

#include "game/Object.h"
#include "tests/game/support/EngineFixture.h"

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
    auto* object = static_cast<T*>(fixture.engine.CreateObject(params, nullptr));
    object->SetName(name);
    return *object;
}

// Ticks the engine at 60 ticks a second.
void TickScene(EngineFixture& fixture, int ticks);

int CountLines(const std::vector<std::string>& log, const std::string& line);

// FNV-1a over every object's state record (back layer, front layer, unfiled list) and the
// world generator's state; the stream lives on the engine heap, as streams must.
uint32_t SceneHash(GameEngine& engine);

} // namespace Vermora::Game::Testing

#define EXPECT_SCENE_HASH(engine, expected)                                                                            \
    do                                                                                                                 \
    {                                                                                                                  \
        uint32_t actualHash = ::Vermora::Game::Testing::SceneHash(engine);                                             \
        EXPECT_EQ(actualHash, uint32_t(expected))                                                                      \
            << "actual scene hash " << ::Vermora::Game::Testing::Hex(actualHash);                                      \
    } while (0)
