/*
 * Draws levels of the data set through Mesa and hands back the picture. Construction runs the
 * preloading tasks to the end before it builds the renderer, and gives the viewer the renderer's
 * view factory. Start then creates the world and fits the output and scene to its viewport; Load
 * goes on to tick and centre it, and Frame draws it and reads the result.
 */
#include "tests/render/scene/support/MesaScene.h"

#include "DrawEngine/Drawing.h"
#include "common/TaskQueue.h"
#include "game/Viewport.h"
#include "render/GraphicsPreloader.h"
#include "tests/support/display/TargetPixels.h"

namespace Vermora::Render::Testing
{
MesaScene::MesaScene(const char* title)
    : files("", VERMORA_BINARY_DIR "/Vermora.dat"), savedSprites(Preloaded), mesa(title, Width, Height, files)
{
    tiles = std::make_unique<TerrainTiles>(*mesa.engine, files);
    Common::TaskQueue tasks;
    GraphicsPreloader preloader(*mesa.engine->registry, *tiles);
    preloader.RegisterTasks(tasks);
    while (tasks.RunFront())
    {
    }
    scene = std::make_unique<SceneRenderer>(mesa.engine.get(), nullptr);
    scene->SetTerrainTiles(tiles.get());
    viewer = std::make_unique<SceneViewer>(scene->GetViewFactory());
}

MesaScene::~MesaScene()
{
    // Users go before what they use: the level calls the viewer, the viewer refers to the scene's
    // factory, and the scene holds a plain pointer to the tiles. The sprite table is put back
    // last.
    player.reset();
    viewer.reset();
    scene.reset();
    tiles.reset();
    Preloaded = savedSprites;
}

void MesaScene::Start(const std::string& name)
{
    player = std::make_unique<Game::Testing::LevelPlayer>("Levels/" + name, viewer.get());
    Game::GameEngine& world = player->Engine();
    scene->SetGameEngine(&world);
    scene->SetBox(world.GetBox());
    mesa.engine->OnOutputResized(world.GetViewport());
    scene->Resize();
}

void MesaScene::Load(const std::string& name)
{
    Start(name);
    Game::GameEngine& world = player->Engine();
    player->Play(Game::Testing::IdlePilot(), 1);
    // Centring places the view with the zoom it had before it sets the start zoom: twice settles it.
    world.GetViewport().CenterOnPlayer(0);
    world.GetViewport().CenterOnPlayer(0);
}

std::vector<uint8_t> MesaScene::Frame()
{
    {
        // The inner block ends the drawing before the target is read.
        Graphics::SceneDrawing frame(*mesa.engine);
        scene->DrawFrontLayer(false);
    }
    return ReadScene();
}

void MesaScene::WritePng(const std::string& name, std::vector<uint8_t> pixels)
{
    TestSupport::MakeOpaque(pixels);
    TestSupport::WritePng(std::string(VERMORA_BINARY_DIR) + "/" + name + ".png", pixels, Width, Height);
}
} // namespace Vermora::Render::Testing
