#pragma once

#include "game/GameEngine.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/support/FakeLevelScript.h"
#include "tests/game/support/FakeViewer.h"

#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

// A level script whose egg-laying switch the test sets.
class WormLevelScript : public FakeLevelScript
{
public:
    using FakeLevelScript::FakeLevelScript;
    bool IsEggLayingEnabled() const override { return eggLaying; }

    bool eggLaying = true;
};

// A running engine on an empty box for worm scenes: a fake viewer and script share one log.
class WormWorld
{
public:
    static constexpr zloat Step = zloat::FromBits(0x3CA3D70A); // 0.02 s

    explicit WormWorld(int32_t width = 4000, int32_t height = 4000);

    // A worm adopted into the front layer; a player's worm becomes player 1's creature.
    WormHead& AddWorm(const std::string& name, zloat x, zloat y, zloat heading, bool player,
                      ObjectKind kind = BLACKWORMHEAD, bool hatchling = false);
    void Run(int ticks, zloat dt = Step);
    // How many log lines name that viewer event.
    int Count(const std::string& line) const;
    // Objects of the front layer of that kind, in layer order.
    std::vector<Object*> ObjectsOf(ObjectKind kind) const;

    std::vector<std::string> log;
    FakeViewer viewer{log};
    GameEngine engine;
    WormLevelScript* script;
};

} // namespace Vermora::Game::Testing
