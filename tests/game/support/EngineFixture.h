#pragma once

#include "game/GameEngine.h"
#include "tests/game/support/FakeLevelScript.h"
#include "tests/game/support/FakeViewer.h"
#include "tests/game/support/ProbeObject.h"

#include <string>
#include <vector>

namespace Vermora::Game::Testing {

zloat Z(int32_t value);
zloat Bits(uint32_t bits);

// Any kind with a registered creator, made and adopted into the current layer the way the
// object service makes the kinds of its own list.
Object* MakeObject(GameEngine& engine, const ObjectParams& params, Object* linked = nullptr);

// A running engine on an empty box with a fake viewer and script sharing one log.
class EngineFixture {
public:
    explicit EngineFixture(int32_t width = 2400, int32_t height = 1920);

    // A probe with bounds and display base size 2 * radius, adopted into the current layer.
    ProbeObject& Add(const std::string& name, zloat x, zloat y, zloat radius = Z(5), ObjectKind kind = NOTHING);

    std::vector<std::string> log;
    FakeViewer viewer{log};
    GameEngine engine;
    FakeLevelScript* script;
};

} // namespace Vermora::Game::Testing
