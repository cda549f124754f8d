#include "bench/game/BusyLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace
{

using Vermora::Game::Bench::BusyLevel;

constexpr int WarmUpTicks = 300;    // 5 s of game time: worms under way, feeders breeding
constexpr int MeasuredTicks = 1800; // 30 s of game time, the same stretch on every run
constexpr double FrameRate = 60.0;  // Hz

// One tick of the busy level; frame_share is seconds per tick * 60, the goal at most 0.05.
void TickBusyLevel(benchmark::State& state)
{
    BusyLevel level;
    for (int i = 0; i < WarmUpTicks; ++i)
        level.Tick();
    state.counters["objects"] = double(level.FrontObjectCount());
    state.counters["segments"] = double(level.SegmentCount());

    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        level.Tick();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    double perTick = elapsed.count() / double(state.iterations());
    state.counters["frame_share"] = perTick * FrameRate;
    state.counters["objects_after"] = double(level.FrontObjectCount());
    std::printf("busy level: %.1f us per tick, %.2f %% of a 60 Hz frame\n", perTick * 1e6, perTick * FrameRate * 100.0);
}

BENCHMARK(TickBusyLevel)
    ->Name("TickBusyLevel/worms:4/segments:60/creatures:200")
    ->Iterations(MeasuredTicks)
    ->Unit(benchmark::kMicrosecond);

} // namespace
