#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "common/TaskQueue.h"
#include "core/Languages.h"
#include "core/LocalizedConstants.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlFrameBuffer.h"
#include "engine/graphics/gl/GlSystem.h"
#include "game/Box.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/EditorView.h"
#include "render/FontSet.h"
#include "render/GraphicsPreloader.h"
#include "render/PreloadedSprites.h"
#include "render/SceneRenderer.h"
#include "render/TerrainTiles.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/render/scene/support/SceneViewer.h"

#include <GL/glew.h>
#include <Win32ShimTesting.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace Vermora::Render
{
namespace
{
using namespace Corvane::Graphics;
using Corvane::ptr;

// Keeps the OpenGL driver libraries loaded at exit, so that the leak check can name their leaks.
int Pin(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libGLX_mesa") || std::strstr(name, "libLLVM")))
        dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

using Pixels = std::vector<uint8_t>;

// The editor view over the first level of the data set, drawn on Mesa with the data set's sprites, fonts and
// English texts; checked by region against the same frame without the view.
class EditorScreenshotTest : public ::testing::Test
{
protected:
    static constexpr int32_t Width = 960;
    static constexpr int32_t Height = 720;

    EditorScreenshotTest()
        : savedSprites(Preloaded), savedFonts(Fonts), system(new GlSystem())
    {
        std::memcpy(savedMetrics, ScreenMetrics, sizeof savedMetrics);
        Win32Shim::Testing::SetMessageBoxesEnabled(false);
        ptr<Adapter> adapter = system->GetAdapters().at(0);
        window = adapter->CreateOptimizedWindow("Editor", 0, 0, Width, Height);
        device = system->CreateDevice(adapter);
        engine = std::make_unique<Graphics::DrawEngine>(system, device, window, files);
        scene = std::make_unique<SceneRenderer>(engine.get(), nullptr);
        viewer = std::make_unique<Testing::SceneViewer>(scene->GetViewFactory());
    }

    ~EditorScreenshotTest() override
    {
        view.reset();
        context.reset();
        player.reset();
        viewer.reset();
        scene.reset();
        tiles.reset();
        engine.reset();
        device = nullptr;
        window = nullptr;
        system = nullptr;
        Preloaded = savedSprites;
        Fonts = savedFonts;
        std::memcpy(ScreenMetrics, savedMetrics, sizeof savedMetrics);
        dl_iterate_phdr(&Pin, nullptr);
    }

    void Load(const std::string& level)
    {
        LoadLanguages("Texts/languages.xml", files);
        SetCurrentLanguage(LanguageIndex("eng"));
        texts = std::make_unique<LocalizedConstants>(files);
        texts->LoadCommon("Texts/Editor/editor");

        player = std::make_unique<Game::Testing::LevelPlayer>("Levels/" + level, viewer.get());
        Game::GameEngine& world = player->Engine();
        scene->SetGameEngine(&world);
        scene->SetBox(world.GetBox());
        engine->OnOutputResized(world.GetViewport());
        scene->Resize();
        // The first tick files the level's objects in the grids.
        player->Play(Game::Testing::IdlePilot(), 1);
        world.GetViewport().CenterOnPlayer(0);
        world.GetViewport().CenterOnPlayer(0);

        tiles = std::make_unique<TerrainTiles>(*engine, files);
        GraphicsPreloader preloader(*engine->registry, *tiles);
        Common::TaskQueue tasks;
        preloader.RegisterTasks(tasks);
        while (tasks.RunFront())
        {
        }
        settings.common.language = "eng";
        FontSet fontSet(settings, *engine->registry, world.GetViewport(), files);
        fontSet.ApplyScreenClass();

        context = std::make_unique<ViewContext>(ViewContext{*engine->drawer, *engine->metrics, *engine->registry,
                                                            world.GetViewport(), nullptr, nullptr});
        context->fonts = {Fonts.HugeFont, Fonts.LargeFont, Fonts.MediumFont, Fonts.SmallFont, Fonts.TextFont,
                          Fonts.LargeTextFont};
        for (int metric = 0; metric < 20; ++metric)
            context->screenMetrics[size_t(metric)] = ScreenMetrics[metric];
        view = std::make_unique<EditorView>(world.GetBoxEditor(), world.GetViewport(), *context,
                                            ConstantsAccessor(*texts),
                                            [this](const Graphics::Colour& colour, float x, float y, float r) {
                                                DrawDashes(colour, x, y, r);
                                            });
        view->Update(0);
    }

    void DrawDashes(const Graphics::Colour& colour, float cx, float cy, float r)
    {
        for (float a = 0; a < 6.2831855f; a += 6 / r)
            engine->drawer->DrawSpriteRotated(cx + r * std::cos(a), cy + r * std::sin(a), Preloaded.dash, 1, a, colour,
                                              Graphics::BlendMode::Alpha);
    }

    Pixels Frame(bool withView)
    {
        {
            Graphics::SceneDrawing frame(*engine);
            scene->DrawFrontLayer(false);
            if (withView)
                view->Draw();
        }
        Pixels pixels(size_t(Width * Height * 4));
        glBindFramebuffer(GL_FRAMEBUFFER, engine->GetSceneTarget().frameBuffer.DynamicCast<GlFrameBuffer>()->GetName());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        Pixels shot(pixels.size());
        for (int32_t row = 0; row < Height; ++row)
            std::memcpy(&shot[size_t(row * Width * 4)], &pixels[size_t((Height - 1 - row) * Width * 4)],
                        size_t(Width * 4));
        for (size_t index = 3; index < shot.size(); index += 4)
            shot[index] = 255;
        return shot;
    }

    static void WritePng(const std::string& name, const Pixels& pixels)
    {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(Width);
        image.height = png_uint_32(Height);
        image.format = PNG_FORMAT_RGBA;
        const std::string path = std::string(VERMORA_BINARY_DIR) + "/" + name + ".png";
        png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
    }

    // The share of the region's pixels that differ between the two frames by more than a small tolerance.
    static float ChangedShare(const Pixels& a, const Pixels& b, const Graphics::Rect& region)
    {
        int32_t changed = 0, total = 0;
        for (auto y = std::max(int32_t(region.top), 0); y < std::min(int32_t(region.bottom), Height); ++y)
            for (auto x = std::max(int32_t(region.left), 0); x < std::min(int32_t(region.right), Width); ++x)
            {
                const size_t at = size_t((y * Width + x) * 4);
                ++total;
                if (std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]) > 24)
                    ++changed;
            }
        return total ? float(changed) / float(total) : 0;
    }

    void Click(int32_t x, int32_t y)
    {
        view->OnMouseDown(x, y, true);
        view->OnMouseUp(x, y, true);
    }

    // Every visible button changed the frame where it stands.
    void ExpectButtonsShown(const Pixels& scene, const Pixels& shown)
    {
        int32_t checked = 0;
        for (const EditorButton& button : view->GetButtons())
            if (button.visible && button.x >= 0 && button.y >= 0 && button.x < Width && button.y < Height)
            {
                EXPECT_GT(ChangedShare(scene, shown, view->ButtonBox(button)), 0.3f) << "button " << button.id;
                ++checked;
            }
        EXPECT_GT(checked, 5);
    }

    PreloadedSprites savedSprites;
    RoleFonts savedFonts;
    float savedMetrics[20];
    GameFiles files{"", VERMORA_BINARY_DIR "/Vermora.dat"};
    UserSettings settings;
    ptr<GlSystem> system;
    ptr<Corvane::Platform::Window> window;
    ptr<Device> device;
    std::unique_ptr<Graphics::DrawEngine> engine;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<Testing::SceneViewer> viewer;
    std::unique_ptr<Game::Testing::LevelPlayer> player;
    std::unique_ptr<TerrainTiles> tiles;
    std::unique_ptr<LocalizedConstants> texts;
    std::unique_ptr<ViewContext> context;
    std::unique_ptr<EditorView> view;
};

TEST_F(EditorScreenshotTest, ThePlayersWormSelectedWithTheToolListAndTheSavedMessage)
{
    Load("level1");
    Game::BoxEditor& editor = player->Engine().GetBoxEditor();
    Game::Object* worm = editor.GetPlayer1Creature();
    ASSERT_NE(worm, nullptr);
    const Game::Viewport& camera = player->Engine().GetViewport();
    const float zoom = camera.GetZoom();
    const auto wormX = int32_t((ToFloat(worm->GetX()) - camera.GetLeft()) * zoom);
    const auto wormY = int32_t((ToFloat(worm->GetY()) - camera.GetTop()) * zoom);
    Click(wormX, wormY);
    ASSERT_EQ(editor.GetSelected(), worm);
    Click(40, 40); // the tool list
    ASSERT_TRUE(editor.Save());
    view->Update(0);
    view->OnMouseMove(40, 280); // the terrain tool's hint
    ASSERT_TRUE(view->GetHint());

    const Pixels scene = Frame(false);
    const Pixels shown = Frame(true);
    WritePng("editor-level1-selection", shown);
    ExpectButtonsShown(scene, shown);
    const float margin = context->Metric(2);
    const float line = context->LineHeight(context->fonts.text);
    const float hintWidth = context->TextWidth(context->fonts.text, *view->GetHint());
    EXPECT_GT(ChangedShare(scene, shown, {margin, Height - margin - line, margin + hintWidth, Height - margin}), 0.1f)
        << "the hint";
    const std::string saved = texts->Get("Map saved");
    const float savedWidth = context->TextWidth(context->fonts.large, saved);
    const float savedLine = context->LineHeight(context->fonts.large);
    EXPECT_GT(ChangedShare(scene, shown,
                           {Width / 2 - savedWidth / 2, Height / 2 - savedLine / 2, Width / 2 + savedWidth / 2,
                            Height / 2 + savedLine / 2}),
              0.1f)
        << "the saved message";
    const auto radius = ToFloat(worm->GetRadius()) * zoom;
    EXPECT_GT(ChangedShare(scene, shown, {wormX + radius - 3, wormY - 3.0f, wormX + radius + 3, wormY + 3.0f}), 0.1f)
        << "the selection circle";
    EXPECT_LT(ChangedShare(scene, shown, {150, 450, 300, 520}), 0.01f) << "nothing where no element stands";
}

TEST_F(EditorScreenshotTest, TheDevicePaletteWithAnItemHovered)
{
    Load("level1");
    Game::BoxEditor& editor = player->Engine().GetBoxEditor();
    editor.SetTool(Game::ToolDevices);
    view->Update(0);
    ASSERT_TRUE(view->IsPaletteOpen());
    view->OnMouseMove(180, 140); // the floor tube's hint, hovered
    const Pixels scene = Frame(false);
    const Pixels shown = Frame(true);
    WritePng("editor-level1-palette", shown);
    ExpectButtonsShown(scene, shown);
    EXPECT_LT(ChangedShare(scene, shown, {600, 400, 800, 550}), 0.01f) << "nothing where no element stands";
}
} // namespace
} // namespace Vermora::Render
