#pragma once

#include "common/GameFiles.h"
#include "game/GameEngine.h"
#include "game/LevelScript.h"
#include "game/ObjectKind.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/FakeScriptServices.h"
#include "tests/game/support/FakeViewer.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Vermora::Game::Testing {

// From this tick on, player 1's input number (1 forward, 2 left, 3 right, 4 jump, 5 adrenaline)
// is held or released.
struct InputChange {
    int tick;
    int input;
    bool held;

    bool operator==(const InputChange&) const = default;
};

// How a played level ended: "win", "fail" or "" when the ticks ran out first.
struct PlayOutcome {
    std::string end;
    int ticks = 0;
    uint32_t hash = 0;
    std::array<std::string, 3> progress;
    std::vector<InputChange> inputs;
};

// Chooses player 1's five inputs for the coming tick from the world.
using Pilot = std::function<std::array<bool, 5>(GameEngine&)>;

// One level of the data set played headlessly from the archive alone (an empty game folder),
// with the level's English texts, at 50 ticks a second.
class LevelPlayer {
public:
    // sceneViewer, when given, takes the views and events in place of the recording fake viewer
    // (the play then ends only when the ticks run out).
    explicit LevelPlayer(const std::string& levelPath, IViewer* sceneViewer = nullptr);
    ~LevelPlayer();

    GameEngine& Engine() { return engine; }
    LevelScript& Script() { return static_cast<LevelScript&>(*engine.GetBox()->GetScript()); }
    const std::vector<std::string>& Log() const { return log; }

    // Ticks until the level is won or failed or maxTicks pass; the pilot's input changes are
    // recorded in the outcome.
    PlayOutcome Play(const Pilot& pilot, int maxTicks);
    // Ticks with recorded input changes instead of a pilot.
    PlayOutcome Replay(const std::vector<InputChange>& inputs, int maxTicks);

private:
    PlayOutcome Run(const std::function<void(int, PlayOutcome&)>& steer, int maxTicks);
    std::string End() const;

    Vermora::Testing::DataFolder emptyGameFolder;
    GameFiles files;
    FakeConstants constants;
    FakeOtherScriptService other;
    std::vector<std::string> log;
    FakeViewer viewer;
    GameEngine engine;
    std::array<bool, 5> held{};
};

// Steers player 1's worm after the nearest object of the given kinds, always going forward;
// with none left it circles.
Pilot ChaseNearest(std::set<ObjectKind> kinds);
// Holds nothing: the player's worm stays where it is.
Pilot IdlePilot();

} // namespace Vermora::Game::Testing
