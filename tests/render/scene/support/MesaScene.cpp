#include "tests/render/scene/support/MesaScene.h"

#include "DrawEngine/Drawing.h"
#include "common/TaskQueue.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlFrameBuffer.h"
#include "engine/graphics/gl/GlSystem.h"
#include "game/Viewport.h"
#include "render/GraphicsPreloader.h"

#include <GL/glew.h>
#include <Win32ShimTesting.h>
#include <dlfcn.h>
#include <link.h>
#include <png.h>

#include <cstring>

namespace Vermora::Render::Testing
{
namespace
{
using namespace Corvane::Graphics;

// Keeps the OpenGL driver libraries loaded at exit, so that the leak check can name their leaks.
int Pin(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libGLX_mesa") || std::strstr(name, "libLLVM")))
        dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
} // namespace

MesaScene::MesaScene()
    : files("", VERMORA_BINARY_DIR "/Vermora.dat"), savedSprites(Preloaded), system(new GlSystem())
{
    Win32Shim::Testing::SetMessageBoxesEnabled(false);
    Corvane::ptr<Adapter> adapter = system->GetAdapters().at(0);
    window = adapter->CreateOptimizedWindow("Scene", 0, 0, Width, Height);
    device = system->CreateDevice(adapter);
    engine = std::make_unique<Graphics::DrawEngine>(system, device, window, files);
    tiles = std::make_unique<TerrainTiles>(*engine, files);
    Common::TaskQueue tasks;
    GraphicsPreloader preloader(*engine->registry, *tiles);
    preloader.RegisterTasks(tasks);
    while (tasks.RunFront())
    {
    }
    scene = std::make_unique<SceneRenderer>(engine.get(), nullptr);
    scene->SetTerrainTiles(tiles.get());
    viewer = std::make_unique<SceneViewer>(scene->GetViewFactory());
}

MesaScene::~MesaScene()
{
    player.reset();
    viewer.reset();
    scene.reset();
    tiles.reset();
    engine.reset();
    device = nullptr;
    window = nullptr;
    system = nullptr;
    dl_iterate_phdr(&Pin, nullptr);
    Preloaded = savedSprites;
}

void MesaScene::Load(const std::string& name)
{
    player = std::make_unique<Game::Testing::LevelPlayer>("Levels/" + name, viewer.get());
    Game::GameEngine& world = player->Engine();
    scene->SetGameEngine(&world);
    scene->SetBox(world.GetBox());
    engine->OnOutputResized(world.GetViewport());
    scene->Resize();
    player->Play(Game::Testing::IdlePilot(), 1);
    // Centring places the view with the zoom it had before it sets the start zoom: twice settles it.
    world.GetViewport().CenterOnPlayer(0);
    world.GetViewport().CenterOnPlayer(0);
}

std::vector<uint8_t> MesaScene::Frame()
{
    {
        Graphics::SceneDrawing frame(*engine);
        scene->DrawFrontLayer(false);
    }
    std::vector<uint8_t> pixels(size_t(Width * Height * 4));
    glBindFramebuffer(GL_FRAMEBUFFER, engine->GetSceneTarget().frameBuffer.DynamicCast<GlFrameBuffer>()->GetName());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> rows(pixels.size());
    for (int32_t row = 0; row < Height; ++row)
        std::memcpy(&rows[size_t(row * Width * 4)], &pixels[size_t((Height - 1 - row) * Width * 4)], size_t(Width * 4));
    return rows;
}

void MesaScene::WritePng(const std::string& name, std::vector<uint8_t> pixels)
{
    for (size_t index = 3; index < pixels.size(); index += 4)
        pixels[index] = 255;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(Width);
    image.height = png_uint_32(Height);
    image.format = PNG_FORMAT_RGBA;
    const std::string path = std::string(VERMORA_BINARY_DIR) + "/" + name + ".png";
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
}
} // namespace Vermora::Render::Testing
