/*
 * Renders the launch screen, the loading screen and a level's terrain through Mesa and judges the
 * pictures by the mean colour of chosen rectangles. The fixture builds the renderer over an
 * offscreen scene with the real data set and opens the fader; a test then draws, calls Shoot to
 * read the scene back and save it as a PNG, and asks Mean about that last shot. The checks compare
 * areas with each other or with low thresholds, so they do not depend on exact pixel values.
 */
#include "DrawEngine/Drawing.h"
#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "common/TaskQueue.h"
#include "core/CoreMode.h"
#include "core/ICore4Renderer.h"
#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/level/TerrainSet.h"
#include "game/Viewport.h"
#include "render/FadeView.h"
#include "render/Renderer.h"
#include "render/TerrainTiles.h"
#include "render/scene/TerrainView.h"
#include "tests/render/renderer/RendererFixture.h"
#include "tests/support/display/MesaWindow.h"
#include "tests/support/display/TargetPixels.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

namespace Vermora::Render
{
namespace
{
using namespace Virevoru;

// Hands the renderer a progress that the test sets by hand. The mode is fixed and handlers are
// dropped, so the tests have to call OnModeSwitch on the renderer themselves.
class FixedProgress : public ICore4Renderer
{
public:
    int GetMode() override { return ModeLoading; }
    void AddModeSwitchHandler(std::function<void(ModeSwitch)>) override {}
    float GetLoadingProgress() override { return progress; }
    float progress = 0;
};

struct Rgb
{
    int r, g, b;
    // A plain sum from 0 to 765 for 8-bit channels, enough to compare two areas.
    int Brightness() const { return r + g + b; }
};

// The renderer on Mesa over a 960 x 540 window with the real data set; frames are read back and saved.
class ScreenshotTest : public ::testing::Test
{
protected:
    static constexpr int32_t Width = 960;
    static constexpr int32_t Height = 540;

    ScreenshotTest()
    {
        gameEngine = std::make_unique<Game::GameEngine>(&files);
        fader =
            std::make_unique<FadeView>(*mesa.engine->drawer, *mesa.engine->metrics, gameEngine->GetViewport(), nullptr);
        renderer = std::make_unique<Renderer>(files, *mesa.engine, nullptr, *gameEngine, settings);
        Renderer::Peers peers;
        peers.core = &core;
        peers.fadeView = fader.get();
        renderer->CreateRenderers(peers);
        renderer->CheckResize();
        // The cover is lifted and a full second passes before the first frame, so that the fader
        // does not hide the shots.
        fader->Uncover();
        fader->Update(1);
    }

    // The scene target's colours, top row first, saved under the build folder.
    void Shoot(const std::string& name)
    {
        pixels = mesa.ReadScene();
        TestSupport::MakeOpaque(pixels);
        TestSupport::WritePng(std::string(VERMORA_BINARY_DIR "/") + name + ".png", pixels, Width, Height);
    }

    // The mean colour of a rectangle of the last shot.
    Rgb Mean(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        // The right and bottom edges are excluded. The rectangle must not be empty, since count is
        // the divisor, and must lie inside the 960 x 540 shot. A pixel takes four bytes: x = 2, y
        // = 1 starts at (960 + 2) * 4 = 3848. The fourth byte is skipped.
        long sum[3] = {};
        long count = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x, ++count)
                for (int c = 0; c < 3; ++c)
                    sum[c] += pixels[size_t((y * Width + x) * 4 + c)];
        return {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
    }

    Testing::InBuildFolder inBuild;
    GameFiles files{"", "Vermora.dat"};
    UserSettings settings;
    FixedProgress core;
    TestSupport::MesaWindow mesa{"Renderer screenshots", Width, Height, files};
    std::unique_ptr<Game::GameEngine> gameEngine;
    std::unique_ptr<FadeView> fader;
    std::unique_ptr<Renderer> renderer;
    std::vector<uint8_t> pixels;
};

TEST_F(ScreenshotTest, LaunchScreenTilesTheWallUnderASoftLight)
{
    renderer->OnModeSwitch(ModeLaunch, ModeStart);
    renderer->Render(0.016f);
    Shoot("LaunchScreen");
    // The bright area is centred on x = 480, y = 216, which is 40% of the height and so above the
    // middle of the window.
    Rgb centre = Mean(430, 166, 530, 266), corner = Mean(0, 0, 60, 60);
    // The wall covers the screen (not the black of an empty frame), lit more in the middle.
    EXPECT_GT(corner.Brightness(), 40);
    EXPECT_GE(centre.Brightness(), corner.Brightness());
}

TEST_F(ScreenshotTest, LoadingScreenShowsLampsLightAndProgress)
{
    renderer->OnModeSwitch(ModeLoading, ModeLaunch);
    fader->BeginTransition();
    // Holds the brightness of the strip at the top, in spite of its name. Starting at -1 lets the
    // first round pass, as no brightness is below 0.
    int previousCorner = -1;
    for (int percent : {0, 50, 100})
    {
        core.progress = float(percent);
        // 60 steps of 0.05 s are three seconds at each progress value, enough for the transition
        // to be complete before the first shot.
        for (int i = 0; i < 60; ++i)
            renderer->Render(0.05f);
        ASSERT_TRUE(fader->IsTransitionOn());
        Shoot("LoadingScreen" + std::to_string(percent));
        // The spinner and the percentage in the bottom right corner stand out of the darkened wall.
        Rgb spinner = Mean(Width - 100, Height - 60, Width - 30, Height - 5);
        // The same size and the same rows as the spinner's rectangle, only at the left, so the two
        // differ by what is drawn and not by their height on the wall.
        Rgb wall = Mean(100, Height - 60, 170, Height - 5);
        EXPECT_GT(spinner.Brightness(), wall.Brightness() + 30) << percent << "%";
        // The light grows with the progress.
        Rgb top = Mean(300, 0, 660, 150);
        EXPECT_GE(top.Brightness(), previousCorner) << percent << "%";
        previousCorner = top.Brightness();
    }
}

zloat Z(float value)
{
    // Takes over the 32 bits of the float unchanged instead of converting the number.
    return zloat::FromBits(std::bit_cast<uint32_t>(value));
}

// A level's terrain: one column of plain tiles per terrain of the set, drawn at half size.
TEST_F(ScreenshotTest, TerrainShowsEachTerrainsTiles)
{
    Common::TaskQueue tasks;
    renderer->RegisterLoadingTasks(tasks);
    // The terrain tiles are loaded by these tasks, so the list has to run empty before the view
    // can draw.
    while (tasks.RunFront())
    {
    }
    Game::TerrainSet terrains;
    terrains.Load(files, "Levels/terrain.xml");
    Game::Box box(Z(7 * 240), Z(5 * 240), nullptr);
    for (int32_t column = 0; column < box.front.terrainColumns; ++column)
        for (int32_t row = 0; row < box.front.terrainRows; ++row)
        {
            Game::TerrainCell& cell = box.front.Terrain(column, row);
            const Game::TerrainRecord& record = terrains.GetByIndex(column % 7);
            // The remainder repeats the seven terrains should the grid have more than seven
            // columns.
            cell.terrain = column % 7;
            cell.tile = 15;
            // Goes through the variations down the column: with three of them, rows 0 to 4 get 0,
            // 1, 2, 0, 1. The maximum with 1 avoids a division by zero for a terrain without
            // variations of this tile.
            cell.variation = row % std::max(record.variationCounts[15], 1);
            cell.transparent = record.transparent[15][cell.variation];
            cell.blinks = record.blinks[15][cell.variation];
            cell.mask = record.mask[15][cell.variation];
        }
    Game::Viewport& viewport = gameEngine->GetViewport();
    // The viewport multiplies the given zoom by height / 480, here 1.125, so the division cancels
    // that and leaves 0.5. A cell of 240 units then covers 120 pixels: seven columns take 840 of
    // 960 pixels, and the fifth row is cut off at 540.
    viewport.PlaceAt(0, 0, 480.0f / Height * 0.5f);
    ASSERT_FLOAT_EQ(viewport.GetZoom(), 0.5f);
    TerrainView view(renderer->GetTerrainTiles(), *mesa.engine, viewport);
    view.SetBox(&box);
    {
        // The inner block ends the scene drawing before Shoot reads the target.
        Graphics::SceneDrawing scene(*mesa.engine);
        mesa.engine->GetContext().ClearColor(0, {0, 0, 0, 1});
        view.Draw();
    }
    Shoot("Terrain");
    EXPECT_EQ(view.GetColumns(), 7);
    EXPECT_EQ(view.GetRows(), 5);
    // Every opaque terrain's column is painted; neighbouring terrains differ.
    Rgb previous{-1, -1, -1};
    for (int32_t column = 0; column < 7; ++column)
    {
        // Stays 20 pixels inside the 120-pixel cell of row 0, clear of its neighbours. Row 0 has
        // variation 0, which is why the transparency is looked up at [15][0].
        Rgb cell = Mean(column * 120 + 20, 20, column * 120 + 100, 100);
        if (!terrains.GetByIndex(column).transparent[15][0])
        {
            EXPECT_GT(cell.Brightness(), 30) << "terrain " << column;
        }
        // The differences of the three channels are summed as absolute values so that they cannot
        // cancel out. The starting colour of -1 differs from any real one, so column 0 passes.
        EXPECT_NE(std::abs(cell.r - previous.r) + std::abs(cell.g - previous.g) + std::abs(cell.b - previous.b), 0)
            << "terrain " << column;
        previous = cell;
    }
}
} // namespace
} // namespace Vermora::Render
