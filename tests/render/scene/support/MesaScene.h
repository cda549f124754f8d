#pragma once

#include "common/GameFiles.h"
#include "render/PreloadedSprites.h"
#include "render/scene/SceneRenderer.h"
#include "render/TerrainTiles.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/render/scene/support/SceneViewer.h"
#include "tests/support/display/MesaWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vermora::Render::Testing
{
// The data set's scene drawn on Mesa into a 960 x 720 window with the preloaded sprites and terrain tiles
// (the preloaded sprite table is restored afterwards): a level played through the scene's views, the scene
// target read back and written as a PNG into the build folder.
class MesaScene
{
protected:
    static constexpr int32_t Width = 960;
    static constexpr int32_t Height = 720;

    explicit MesaScene(const char* title = "Scene");
    ~MesaScene();

    // Loads "Levels/<name>" and hands it to the scene.
    void Start(const std::string& name);
    // Starts "Levels/<name>", files its objects with one tick and centres the view on the player.
    void Load(const std::string& name);
    // One front pass inside a scene drawing, read back as RGBA rows from the top.
    std::vector<uint8_t> Frame();
    // The scene target as RGBA rows from the top.
    std::vector<uint8_t> ReadScene() const { return mesa.ReadScene(); }
    // Opaque, as the window shows the scene, into the build folder as "<name>.png".
    static void WritePng(const std::string& name, std::vector<uint8_t> pixels);
    static const uint8_t* Pixel(const std::vector<uint8_t>& pixels, int32_t x, int32_t y)
    {
        return &pixels[size_t((y * Width + x) * 4)];
    }

    GameFiles files;
    PreloadedSprites savedSprites;
    TestSupport::MesaWindow mesa;
    std::unique_ptr<TerrainTiles> tiles;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<SceneViewer> viewer;
    std::unique_ptr<Game::Testing::LevelPlayer> player;
};
} // namespace Vermora::Render::Testing
