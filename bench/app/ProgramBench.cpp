// The real program under Xvfb with Mesa, as the whole-game tests run it, with a frame probe preloaded: for the
// main menu and levels 1 to 3, the frame rate, the fragments shaded per frame in window areas, the changes of
// the frame buffer drawn into a frame and the resident memory; the seconds from start to the main menu and the
// frames presented until then (with the window areas each shaded). Beside it, the bare SDL2 + OpenGL program's
// frame rate for the comparison.
// One iteration each: these are measurements of a whole run, not loops.
#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/support/display/PrivateDisplay.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using namespace Vermora::Testing;
using namespace std::chrono_literals;

const std::string ShotFolder = VERMORA_BINARY_DIR "/bench-app";
const std::string ProbeFile = ShotFolder + "/frame-probe.txt";

// The probe's last line: totals since the program started.
struct ProbeTotals
{
    double seconds = 0;
    double frames = 0;
    double fragments = 0;
    double width = 0;
    double height = 0;
    double countsInvocations = 0;
    double targetChanges = 0;
};

ProbeTotals ReadProbe()
{
    std::ifstream file(ProbeFile);
    std::string line, last;
    while (std::getline(file, line))
        last = line;
    ProbeTotals totals;
    std::istringstream(last) >> totals.seconds >> totals.frames >> totals.fragments >> totals.width >> totals.height >>
        totals.countsInvocations >> totals.targetChanges;
    return totals;
}

// Frame rate, window areas shaded a frame and resident MB over a few seconds of the part now on screen.
void MeasurePart(benchmark::State& state, GameSession& game, const std::string& part)
{
    Settle(1500ms);
    const ProbeTotals from = ReadProbe();
    Settle(5000ms);
    const ProbeTotals to = ReadProbe();
    const double frames = to.frames - from.frames;
    const double area = to.width * to.height;
    state.counters[part + "_fps"] = frames / std::max(to.seconds - from.seconds, 0.001);
    state.counters[part + "_areas"] = frames > 0 && area > 0 ? (to.fragments - from.fragments) / frames / area : 0;
    state.counters[part + "_targets"] = frames > 0 ? (to.targetChanges - from.targetChanges) / frames : 0;
    state.counters[part + "_MB"] = double(game.Process().ResidentKilobytes()) / 1024;
    game.ShootAs(part);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunningGame(benchmark::State& state)
{
    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
    if (!BecomeReturningPlayer(folder, ShotFolder))
    {
        state.SkipWithError("no first start");
        return;
    }
    for (auto _ : state)
    {
        std::remove(ProbeFile.c_str());
        setenv("VERMORA_FRAME_PROBE", ProbeFile.c_str(), 1);
        setenv("LD_PRELOAD", VERMORA_FRAME_PROBE_LIBRARY, 1);
        const auto start = std::chrono::steady_clock::now();
        GameSession game(folder, ShotFolder, "bench");
        unsetenv("LD_PRELOAD");
        if (!game.HasWindow())
        {
            state.SkipWithError("no window");
            return;
        }
        state.counters["window_s"] = SecondsSince(start);
        if (!game.WaitForLog("'Music/menu.mp3'", StateWait))
        {
            state.SkipWithError("no main menu");
            return;
        }
        state.counters["menu_s"] = SecondsSince(start);
        // The frames presented before the main menu: the start-up screens, loading and its fades.
        const ProbeTotals loading = ReadProbe();
        state.counters["loading_frames"] = loading.frames;
        state.counters["loading_areas"] = loading.frames > 0 && loading.width * loading.height > 0
                                              ? loading.fragments / loading.frames / (loading.width * loading.height)
                                              : 0;
        MeasurePart(state, game, "menu");
        if (!StartLevelOne(game))
        {
            state.SkipWithError("no level 1");
            return;
        }
        MeasurePart(state, game, "level1");
        const std::pair<const char*, const char*> next[] = {{"Levels/level2.xml", "'Music/level_calm.mp3'"},
                                                            {"Levels/level3.xml", "'Music/level_tense.mp3'"}};
        for (int level = 0; level < 2; ++level)
        {
            const std::string music = next[level].second;
            const size_t before = CountInLog(game, music);
            if (!WinAndGoOn(game, std::string("Loading box '") + next[level].first + "'") ||
                !PassBriefing(game, music, before))
            {
                state.SkipWithError("a level did not start");
                return;
            }
            MeasurePart(state, game, "level" + std::to_string(level + 2));
        }
        game.Quit(StateWait);
    }
}
BENCHMARK(RunningGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The bare program at sprite counts around the game's: it draws some 650 to 720 quads a frame in the main menu
// and levels 1 to 3.
void BareQuads(benchmark::State& state)
{
    TestSupport::PrivateDisplay display;
    for (auto _ : state)
    {
        const std::string command = std::string(VERMORA_BARE_QUADS) + " " + std::to_string(state.range(0)) + " 5";
        FILE* output = popen(command.c_str(), "r");
        int quads = 0;
        double fps = 0;
        if (!output || std::fscanf(output, "%d quads: %lf fps", &quads, &fps) != 2)
            state.SkipWithError("the bare program did not run");
        if (output)
            pclose(output);
        state.counters["fps"] = fps;
    }
}
BENCHMARK(BareQuads)->Arg(200)->Arg(700)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
