#pragma once

#include "DrawEngine/DrawEngine.h"
#include "common/GameFiles.h"
#include "render/PreloadedSprites.h"
#include "render/SceneRenderer.h"
#include "render/TerrainTiles.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/render/scene/support/SceneViewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vermora::Render::Testing
{
// The data set's scene drawn on Mesa into a 960 x 720 window: a level played through the scene's views,
// the scene target read back and written as a PNG into the build folder.
class MesaScene : public ::testing::Test
{
protected:
    static constexpr int32_t Width = 960;
    static constexpr int32_t Height = 720;

    MesaScene();
    ~MesaScene() override;

    // Loads "Levels/<name>", hands it to the scene and files its objects with one tick.
    void Load(const std::string& name);
    // One front pass inside a scene drawing, read back as RGBA rows from the top.
    std::vector<uint8_t> Frame();
    // Opaque, as the window shows the scene, into the build folder.
    static void WritePng(const std::string& name, std::vector<uint8_t> pixels);
    static const uint8_t* Pixel(const std::vector<uint8_t>& pixels, int32_t x, int32_t y)
    {
        return &pixels[size_t((y * Width + x) * 4)];
    }

    GameFiles files;
    PreloadedSprites savedSprites;
    Corvane::ptr<Corvane::Graphics::System> system;
    Corvane::ptr<Corvane::Platform::Window> window;
    Corvane::ptr<Corvane::Graphics::Device> device;
    std::unique_ptr<Graphics::DrawEngine> engine;
    std::unique_ptr<TerrainTiles> tiles;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<SceneViewer> viewer;
    std::unique_ptr<Game::Testing::LevelPlayer> player;
};
} // namespace Vermora::Render::Testing
