#pragma once

#include "game/GameEngine.h"
#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game::Bench
{

// A busy level built in code and read through the level reader: a 24 x 16 cell box with its
// terrain and ramp frame, four worms of 60 segments (player 1 drives the first), 200
// creatures of every family and the level's devices. Placement draws from the engine's
// generator, so every build of the scene is the same.
class BusyLevel
{
public:
    static constexpr int32_t Worms = 4;
    static constexpr int32_t WormLength = 60;
    static constexpr int32_t Creatures = 200;
    static constexpr zloat Step = zloat::FromBits(0x3C888889); // 1 / 60 s

    // viewer, when given, is set before the level is built, so every object gets its view.
    explicit BusyLevel(IViewer* viewer = nullptr);

    // Player 1's fixed input pattern for this tick, then one engine tick of Step.
    void Tick();
    // Objects of the front layer, parts included.
    int32_t FrontObjectCount() const;
    // Worm segments of the front layer.
    int32_t SegmentCount() const;
    GameEngine& GetEngine() { return engine; }

private:
    void Build();

    GameEngine engine;
    int32_t tick = 0;
};

} // namespace Vermora::Game::Bench
