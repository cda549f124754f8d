/*
 * Checks how the layers view fills its light and puddle canvases and lays them over the scene, by
 * reading recorded draw calls instead of pixels. The fixture joins a game world, a scene renderer
 * and a recording drawing engine. Step ticks the world and puts the whole front layer in view;
 * Composed then draws one frame and returns the rectangles laid over the scene, leaving the number
 * of clears and the targets drawn into in members. Tests look at where those rectangles lie and in
 * which order the targets were used.
 */
#include "DrawEngine/Drawing.h"
#include "game/Box.h"
#include "game/Layer.h"
#include "game/Viewport.h"
#include "game/objects/devices/Light.h"
#include "render/PreloadedSprites.h"
#include "render/scene/LayersView.h"
#include "render/scene/SceneRenderer.h"
#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/game/support/EngineFixture.h"
#include "tests/render/scene/support/SceneViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

// The canvases the layers view composes over the scene, on the recording backend: which draws it makes,
// where, and into which targets.
class LayersViewComposeTest : public Graphics::Testing::EngineFixture
{
protected:
    // The preloaded sprites are a global, copied before the light's sprite is replaced and put
    // back by the destructor.
    LayersViewComposeTest() : saved(Preloaded)
    {
        folder.Write("sheet.png", Graphics::Testing::TextureFile(64, 64));
        // The sheet has to be written to the folder first, since the texture is added by its file
        // name.
        const int32_t atlas = engine->registry->AddTexture("sheet.png");
        Preloaded.light = engine->registry->CreateSprite(atlas, {"light", 0, 0, 64, 64, 32, 32, 0, {}});
        world.engine.SetViewer(&viewer);
        scene.SetBox(world.engine.GetBox());
        scene.Resize();
    }

    ~LayersViewComposeTest() override { Preloaded = saved; }

    // A light a fifth of its usual size, so that three fit apart in the window.
    Game::Light& AddLight(int32_t x, int32_t y, int32_t brightness)
    {
        auto* light = static_cast<Game::Light*>(Game::Testing::MakeObject(
            world.engine, Game::ObjectParams(Game::LIGHT, Z(x), Z(y), Z(1) / Z(5), Z(0), Z(0))));
        light->SetBrightness(Z(brightness));
        return *light;
    }

    // One frame of the layers; the screen rectangles of the quads composed with the lights' blend mode.
    std::vector<Graphics::Rect> Composed()
    {
        Step();
        std::vector<Graphics::Rect> rects;
        Graphics::SceneDrawing frame(*engine);
        // Pending quads are flushed and the log is emptied, so the clears counted below come from
        // the layers view alone. The index marks where its draws begin.
        engine->GetBatcher().Flush();
        system->GetLog()->TakeCalls();
        const size_t before = Draws().size();
        scene.GetLayersView().Draw();
        // The batcher holds quads back until it is flushed; without this the last ones would be
        // missing from the recorded draws.
        engine->GetBatcher().Flush();
        clears = Calls({"ClearColor"}).size();
        targets = TargetsSince(before);
        // The composition is recognised by its blend state, as the recorded draws carry no name.
        const auto& multiplyAdd = engine->GetBlendStates()[size_t(Graphics::BlendMode::MultiplyAdd)];
        for (size_t index = before; index < Draws().size(); ++index)
        {
            if (Draws()[index].state.blendState != multiplyAdd)
                continue;
            // UploadedVertices takes no draw index, so its vertices can be matched to the
            // composition only if that was the last draw.
            EXPECT_EQ(index, Draws().size() - 1) << "the composition is the frame's last draw here";
            const std::vector<Graphics::BatchVertex> vertices = UploadedVertices();
            // A quad is six indices over four vertices: a count of 12 means two quads, with
            // corners 0 to 3 and 4 to 7.
            for (int32_t quad = 0; quad < Draws()[index].count / 6; ++quad)
            {
                const Graphics::BatchVertex* corner = &vertices[size_t(quad) * 4];
                // The rectangle starts as a single point and grows over the other three corners,
                // so their order does not matter.
                Graphics::Rect rect{corner[0].x, corner[0].y, corner[0].x, corner[0].y};
                for (int32_t k = 1; k < 4; ++k)
                    rect = {std::min(rect.left, corner[k].x), std::min(rect.top, corner[k].y),
                            std::max(rect.right, corner[k].x), std::max(rect.bottom, corner[k].y)};
                rects.push_back(rect);
            }
        }
        return rects;
    }

    // One tick of the world, the lights lit but the dark one, every cell of the front layer in view.
    void Step()
    {
        world.engine.Tick(Game::Testing::Bits(0x3C23D70A));
        // The brightness is set after the tick, so nothing the tick does to a light can reach the
        // frame. With dark null, all the lights are lit.
        for (Game::Light* light : lights)
            light->SetBrightness(Z(light == dark ? 0 : 1));
        Game::Layer& front = world.engine.GetBox()->front;
        // The range names the last cell, not the count, hence the minus one.
        scene.GetLayersView().SetCellRange(&front, 0, 0, float(front.columns - 1), float(front.rows - 1));
    }

    // A light and a puddle in each puddle layer, every sprite drawn being the light's.
    void AddLightAndPuddles()
    {
        lights = {&AddLight(300, 300, 1)};
        // The first eight entries of both lists are replaced, so whichever of them a puddle picks,
        // the sprite exists in this test's registry.
        for (int32_t* sprites : {Preloaded.PuddleSprites, Preloaded.SplatSprites})
            std::fill_n(sprites, 8, Preloaded.light);
        for (int32_t colour : {6, 1})
            world.engine.SpawnPuddle(Z(500), Z(400), Z(1), colour, false, nullptr, nullptr);
    }

    // The frame buffers drawn into since the draw of that index, a run of draws into one counted once.
    std::vector<Corvane::ptr<Corvane::Graphics::FrameBuffer>> TargetsSince(size_t before)
    {
        std::vector<Corvane::ptr<Corvane::Graphics::FrameBuffer>> drawnInto;
        // Only neighbouring repeats are merged: draws into A, A, B, A give A, B, A, which keeps a
        // return to an earlier target visible.
        for (size_t index = before; index < Draws().size(); ++index)
            if (drawnInto.empty() || drawnInto.back() != Draws()[index].state.frameBuffer)
                drawnInto.push_back(Draws()[index].state.frameBuffer);
        return drawnInto;
    }

    static bool AllDifferent(const std::vector<Corvane::ptr<Corvane::Graphics::FrameBuffer>>& drawnInto)
    {
        // With runs already merged by TargetsSince, a repeated entry means a target was left and
        // drawn into again later.
        for (size_t i = 0; i < drawnInto.size(); ++i)
            for (size_t j = i + 1; j < drawnInto.size(); ++j)
                if (drawnInto[i] == drawnInto[j])
                    return false;
        return true;
    }

    static bool Covered(const std::vector<Graphics::Rect>& rects, float x, float y)
    {
        return std::any_of(rects.begin(), rects.end(),
                           [&](const Graphics::Rect& rect)
                           { return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom; });
    }

    PreloadedSprites saved;
    Game::Testing::EngineFixture world;
    // MakeEngine runs here, among the member initializers, so the engine exists when the
    // constructor's body registers the sprite. The world is declared earlier because the renderer
    // takes its engine's address.
    SceneRenderer scene{&MakeEngine(1280, 960), &world.engine};
    Testing::SceneViewer viewer{scene.GetViewFactory()};
    std::vector<Game::Light*> lights;
    Game::Light* dark = nullptr;
    size_t clears = 0;
    // The frame buffers Composed drew into.
    std::vector<Corvane::ptr<Corvane::Graphics::FrameBuffer>> targets;
};

TEST_F(LayersViewComposeTest, OnlyTheLightsSquaresAreComposedEachPixelOnce)
{
    lights = {&AddLight(300, 300, 1), &AddLight(360, 330, 1), &AddLight(1000, 800, 1)};
    const std::vector<Graphics::Rect> rects = Composed();
    ASSERT_FALSE(rects.empty());
    // The comparisons are strict, so quads that merely share an edge do not count as overlapping.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(std::max(rects[i].left, rects[j].left) < std::min(rects[i].right, rects[j].right) &&
                         std::max(rects[i].top, rects[j].top) < std::min(rects[i].bottom, rects[j].bottom))
                << "quads " << i << " and " << j << " overlap";
    const float zoom = world.engine.GetViewport().GetZoom();
    auto screen = [&](float x, float y)
    {
        return std::pair{(x - world.engine.GetViewport().GetLeft()) * zoom,
                         (y - world.engine.GetViewport().GetTop()) * zoom};
    };
    for (auto [x, y] : {screen(300, 300), screen(360, 330), screen(1000, 800)})
        EXPECT_TRUE(Covered(rects, x, y)) << "a light's centre " << x << ", " << y;
    // The point lies about midway between the first light and the last, so one rectangle drawn
    // around all three lights would cover it and fail here.
    const auto [gapX, gapY] = screen(650, 560);
    EXPECT_FALSE(Covered(rects, gapX, gapY)) << "between the lights nothing is composed";
}

TEST_F(LayersViewComposeTest, DarkLightsLeaveTheCanvasAlone)
{
    lights = {&AddLight(300, 300, 0)};
    // Step lights every light but this one; without the pointer the brightness of 0 given above
    // would be overwritten with 1.
    dark = lights[0];
    EXPECT_TRUE(Composed().empty());
    EXPECT_EQ(clears, 0u) << "no canvas is opened and cleared";
    // The same light is lit on the next frame, which shows that its darkness, not the setup, kept
    // the canvas closed.
    dark = nullptr;
    EXPECT_FALSE(Composed().empty());
    EXPECT_GT(clears, 0u);
}
TEST_F(LayersViewComposeTest, EveryCanvasIsFilledBeforeTheSceneIsDrawnInto)
{
    AddLightAndPuddles();
    ASSERT_FALSE(Composed().empty());
    ASSERT_EQ(targets.size(), 4u) << "both puddle canvases, the light canvas, then the scene";
    // The scene is both last and listed once, so no canvas was filled after drawing into the scene
    // had begun.
    EXPECT_TRUE(targets.back() == engine->GetSceneTarget().frameBuffer);
    EXPECT_TRUE(AllDifferent(targets));
}

// As the game's frames draw: the canvases prepared before the scene is begun are not drawn again in it.
TEST_F(LayersViewComposeTest, PreparedCanvasesAreFilledOnceBeforeTheScene)
{
    AddLightAndPuddles();
    Step();
    // Taken after the tick and before Prepare, so the canvases it fills are counted too.
    const size_t before = Draws().size();
    {
        scene.GetLayersView().Prepare();
        Graphics::SceneDrawing frame(*engine);
        scene.GetLayersView().Draw();
    }
    // Read after the block, because the draw into the window is made when the frame ends. Filling
    // a canvas a second time in Draw would add targets to the five expected.
    const auto drawnInto = TargetsSince(before);
    ASSERT_EQ(drawnInto.size(), 5u) << "both puddle canvases, the light canvas, the scene, then the window";
    EXPECT_TRUE(drawnInto[3] == engine->GetSceneTarget().frameBuffer);
    EXPECT_TRUE(AllDifferent(drawnInto));
}
} // namespace
} // namespace Vermora::Render
