/*
 * Times one drawn frame of a busy level with a recording device in place of a real one, then
 * derives its counters from the draws that were recorded. The setup follows the dependencies:
 * files, device and window, engine, tiles and preloading, then scene, viewer and level. Sixty
 * ticks move the world on before the clock starts. The timed loop itself does not tick, so its
 * iterations draw the same world state.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "bench/game/BusyLevel.h"
#include "common/GameFiles.h"
#include "common/TaskQueue.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "game/Viewport.h"
#include "render/GraphicsPreloader.h"
#include "render/scene/SceneRenderer.h"
#include "render/TerrainTiles.h"
#include "tests/render/scene/support/SceneViewer.h"
#include "tests/support/graphics/RecordingContext.h"
#include "tests/support/graphics/RecordingDevice.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Vermora::Render
{
namespace
{
using namespace Corvane::Graphics;

// One frame of the busy level's scene (back layer, terrain, gathering, views, batching) on the recording
// backend, so that no GPU time is counted. Reports the frame's share of a 60 Hz frame and the draw calls per 100 sprites.
void SceneFrameOfTheBusyLevel(benchmark::State& state)
{
    GameFiles files("", VERMORA_BINARY_DIR "/Vermora.dat");
    Corvane::ptr<RecordingSystem> system(new RecordingSystem());
    Corvane::ptr<RecordingDevice> device = system->CreateDevice(system->GetAdapters()[0]).DynamicCast<RecordingDevice>();
    device->SetShaderGenerator(new Shaders::GlslGenerator(0, true));
    Corvane::ptr<Corvane::Platform::Window> window =
        system->GetAdapters()[0]->CreateOptimizedWindow("Scene bench", 0, 0, 1280, 720);
    Graphics::DrawEngine engine(system, device, window, files);
    TerrainTiles tiles(engine, files);
    Common::TaskQueue tasks;
    GraphicsPreloader preloader(*engine.registry, tiles);
    preloader.RegisterTasks(tasks);
    // Runs the preloading tasks until RunFront returns false, which keeps their work out of the
    // timed loop.
    while (tasks.RunFront())
    {
    }
    SceneRenderer scene(&engine, nullptr);
    scene.SetTerrainTiles(&tiles);
    Testing::SceneViewer viewer(scene.GetViewFactory());
    Game::Bench::BusyLevel level(&viewer);
    Game::GameEngine& world = level.GetEngine();
    scene.SetGameEngine(&world);
    scene.SetBox(world.GetBox());
    engine.OnOutputResized(world.GetViewport());
    scene.Resize();
    for (int tick = 0; tick < 60; ++tick)
        level.Tick();
    world.GetViewport().CenterOnPlayer(0);
    auto& context = static_cast<RecordingContext&>(engine.GetContext());
    // The draw list may already hold entries from the setup, so counting starts behind them.
    size_t drawsBefore = context.GetDraws().size();
    double draws = 0, sprites = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        {
            // The inner scope destroys the frame before the list is read, so draws issued on its
            // destruction count too.
            Graphics::SceneDrawing frame(engine);
            scene.DrawBackLayer(true);
            scene.DrawFrontLayer(false);
        }
        const auto& recorded = context.GetDraws();
        for (size_t index = drawsBefore; index < recorded.size(); ++index)
        {
            draws += 1;
            // Six elements make one sprite: a draw with a count of 600 adds 100.
            sprites += double(recorded[index].count) / 6.0;
        }
        drawsBefore = recorded.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(state.iterations());
    state.counters["draws_per_frame"] = draws / frames;
    state.counters["sprites_per_frame"] = sprites / frames;
    // 5 draws for 200 sprites give 2.5; a run without sprites reports 0 instead of dividing by
    // zero.
    state.counters["draws_per_100_sprites"] = sprites > 0 ? 100.0 * draws / sprites : 0;
    // A mean of 1 ms per frame gives 100 * 0.001 * 60 = 6 percent.
    state.counters["percent_of_60Hz_frame"] = 100.0 * (seconds / frames) * 60.0;
}
BENCHMARK(SceneFrameOfTheBusyLevel)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace Vermora::Render
