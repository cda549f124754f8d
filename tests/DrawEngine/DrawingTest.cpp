/*
 * Draws lines, sprites, text and whole frames through the engine and checks the vertices and draw
 * calls that reach the recording device. Drawing only fills a batch, so each test flushes, or lets
 * a frame or canvas object end, before it looks at the results. SceneDrawing and CanvasDrawing
 * work by scope: the constructor redirects the drawing and the destructor finishes it, which is
 * why they stand in braces of their own. The tests that open a frame first release the bindings
 * the fixture holds.
 */
#include "DrawEngine/Drawing.h"

#include "tests/DrawEngine/support/DrawingFixture.h"

#include <cmath>
#include <cstring>

namespace Vermora::Graphics
{
namespace
{
using Testing::ErrorOf;

class DrawingTest : public Testing::DrawingFixture
{
protected:
    // The width is the first float in uniform slot 0 of the recorded draw, so this tells which
    // viewport the shader saw, not which one the engine holds now.
    float ViewportWidthOf(const Corvane::Graphics::RecordingContext::RecordedDraw& draw)
    {
        float width = 0;
        std::memcpy(&width, draw.uniformData[0].data(), sizeof(width));
        return width;
    }
};

TEST_F(DrawingTest, LinesAreSoftStripsTurnedAboutTheirLeftEnd)
{
    struct Case
    {
        const char* label;
        float x1, y1, x2, y2;
        float angle;
        float x[4], y[4];
    };
    // A horizontal line from 10 to 30 becomes a strip from 9.5 to 30 that reaches one pixel to
    // each side of y 20. Swapping the ends gives the same corners. The vertical line is the same
    // strip turned: its length runs along y from -0.5 to 10 and its two pixels of width lie
    // between x 3 and 5.
    const Case Cases[] = {
        {"horizontal", 10, 20, 30, 20, 0, {9.5f, 30, 30, 9.5f}, {19, 19, 21, 21}},
        {"reversed", 30, 20, 10, 20, 0, {9.5f, 30, 30, 9.5f}, {19, 19, 21, 21}},
        {"vertical", 5, 0, 5, 10, -3 * 3.1415927f / 2, {5, 5, 3, 3}, {-0.5f, 10, 10, -0.5f}},
    };
    for (const Case& entry : Cases)
    {
        engine->drawer->DrawLine(entry.x1, entry.y1, entry.x2, entry.y2, Colour());
        std::vector<BatchVertex> v = FlushedVertices();
        ASSERT_EQ(v.size(), 4u) << entry.label;
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(v[i].x, entry.x[i], 1e-4) << entry.label << " " << i;
            EXPECT_NEAR(v[i].y, entry.y[i], 1e-4) << entry.label << " " << i;
            EXPECT_NEAR(v[i].angle, entry.angle, 1e-6) << entry.label;
        }
        EXPECT_TRUE(Draws().back().blending) << "lines blend by alpha";
    }
    engine->drawer->DrawFrame(0, 0, 10, 10);
    std::vector<BatchVertex> frame = FlushedVertices();
    // Four sides with four corners each.
    ASSERT_EQ(frame.size(), 16u);
    EXPECT_FLOAT_EQ(frame[0].green, 188.0f / 255);
}

TEST_F(DrawingTest, RegionsCutTheSpritesUvBox)
{
    folder.Write("atlas.png", Testing::TextureFile(256, 128));
    int32_t atlas = engine->registry->AddTexture("atlas.png");
    // The sprite starts at (10, 20) in the atlas, measures 30 x 40 and has its pivot at (15, 20).
    int32_t sprite = engine->registry->CreateSprite(atlas, {"s", 10, 20, 30, 40, 15, 20, 0, {}});
    // The region is given by its edges within the sprite, not by a size. Left 15 and top 10 are
    // added to the sprite's origin, giving 25 and 30 in the atlas; right 30 and bottom 40 give 40
    // and 60.
    engine->drawer->DrawSpriteRegion(sprite, {0, 0, 8, 8}, {15, 10, 30, 40}, Colour(), BlendMode::Alpha);
    std::vector<BatchVertex> v = FlushedVertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].u, 25.0f / 256);
    EXPECT_FLOAT_EQ(v[0].v, 30.0f / 128);
    EXPECT_FLOAT_EQ(v[2].u, 40.0f / 256);
    EXPECT_FLOAT_EQ(v[2].v, 60.0f / 128);

    engine->drawer->DrawSprite(100, 100, sprite, Colour(), BlendMode::Alpha);
    // The left edge is 100 - 15 = 85 and the bottom edge 100 - 20 + 40 = 120.
    v = FlushedVertices();
    EXPECT_EQ(v[0].x, 85) << "the pivot stands at (x, y)";
    EXPECT_EQ(v[2].y, 120);

    size_t before = Draws().size();
    engine->drawer->DrawSprite(0, 0, 999, Colour(), BlendMode::Alpha);
    engine->drawer->DrawSpriteRotated(0, 0, 999, 1, 0, Colour(), BlendMode::Alpha);
    engine->drawer->DrawText(0, 0, 42, "a", Colour());
    engine->GetBatcher().Flush();
    EXPECT_EQ(Draws().size(), before) << "unknown ids draw nothing";
    EXPECT_EQ(engine->metrics->GetSpriteWidth(999), 0);
    EXPECT_EQ(engine->metrics->GetSpriteHeight(sprite), 40);
}

TEST_F(DrawingTest, FreedSpritesAndFontsWithoutAPageDrawNothing)
{
    folder.Write("atlas.png", Testing::TextureFile(16, 16));
    int32_t atlas = engine->registry->AddTexture("atlas.png");
    int32_t sprite =
        engine->registry->CreateSprite(atlas, {"s", 0, 0, 8, 8, 0, 0, 0, {{0, 0, 0, 0}, {8, 0, 8, 0}, {0, 8, 0, 8}}});
    // The atlas goes before the sprite cut from it, so the sprite's id is used below with both of
    // them freed.
    engine->registry->Free(atlas);
    engine->registry->Free(sprite);
    folder.Write("pageless.fnt", Testing::TestFontDescriptor());
    EXPECT_NE(ErrorOf([&] { engine->registry->LoadFont(nullptr, "pageless.fnt", "absent.png"); }), "");
    // The failed load returned no id, but the font took the one after the fixture's font.
    int32_t pageless = font + 1;
    ASSERT_NE(engine->registry->GetFont(pageless), nullptr);

    // The count is taken after all the setup and compared only after a flush, since a quad left in
    // the batch would not show up in it.
    size_t before = Draws().size();
    engine->drawer->DrawSprite(0, 0, sprite, Colour(), BlendMode::Alpha);
    engine->drawer->DrawSpriteRotated(0, 0, sprite, 1, 0.5f, Colour(), BlendMode::Alpha);
    engine->drawer->DrawSpriteInRect(atlas, {0, 0, 4, 4}, Colour(), BlendMode::Alpha);
    engine->drawer->DrawSpriteRegion(atlas, {0, 0, 4, 4}, {0, 0, 2, 2}, Colour(), BlendMode::Alpha);
    engine->drawer->DrawText(0, 0, pageless, "OK", Colour());
    engine->GetBatcher().Flush();
    EXPECT_EQ(Draws().size(), before) << "nothing samples what the texture slot held before";
}

TEST_F(DrawingTest, AFrameClearsDrawsCopiesToTheWindowAndPresents)
{
    // The frame binds its own target and attributes, so the fixture's bindings are let go first.
    letFrameBuffer.reset();
    letBinding.reset();
    size_t before = Draws().size();
    // Drops the calls logged during setup, so the list below starts with the frame.
    system->GetLog()->TakeCalls();
    {
        SceneDrawing frame(*engine);
        engine->drawer->DrawText(0, 0, font, "ab", Colour());
    }
    // Two letters make two quads of 6 indices, drawn together as 12. The other 6 are the one quad
    // that copies the scene to the window when the frame closes.
    EXPECT_EQ(Calls({"ClearColor", "DrawIndexed", "Present"}),
              (std::vector<std::string>{"ClearColor 0 0 0 0 0", "DrawIndexed 12", "DrawIndexed 6", "Present"}));
    ASSERT_EQ(Draws().size(), before + 2);
    const auto& views = Draws()[before];
    const auto& copy = Draws()[before + 1];
    EXPECT_EQ(views.state.frameBuffer, engine->GetSceneTarget().frameBuffer);
    EXPECT_EQ(copy.state.frameBuffer, Presenter().GetFrameBuffer());
    EXPECT_EQ(copy.state.samplers[0].texture, engine->GetSceneTarget().textures[0]);
    EXPECT_FALSE(copy.blending);
    EXPECT_EQ(ViewportWidthOf(copy), 320);

    // Drawn with no frame open, so the text is still in the batch when the next frame begins.
    engine->drawer->DrawText(0, 0, font, "lost", Colour());
    {
        SceneDrawing frame(*engine);
    }
    // These are the first frame's two draws, the text and the copy. The empty second frame adds
    // just its own copy.
    EXPECT_EQ(engine->GetBatcher().GetPreviousDrawCalls(), 2);
    EXPECT_EQ(Draws().size(), before + 3) << "what was drawn between frames never reaches the window";
}

TEST_F(DrawingTest, CanvasDrawingsRestoreTheSceneScaleAndViewport)
{
    letFrameBuffer.reset();
    letBinding.reset();
    int32_t canvas = engine->registry->CreateRenderTarget(100, 50, 0.3f);
    // The frame stays open to the end of the test, so the canvas drawing is nested in it and has a
    // scene to return to.
    SceneDrawing frame(*engine);
    engine->drawer->DrawText(0, 0, font, "a", Colour());
    size_t before = Draws().size();
    {
        CanvasDrawing drawing(*engine, canvas);
        EXPECT_EQ(Draws().size(), before + 1) << "pending scene drawing is flushed first";
        EXPECT_FLOAT_EQ(engine->GetBatcher().globalScale, 0.3f);
        engine->drawer->DrawText(10, 0, font, "a", Colour());
    }
    const auto& inCanvas = Draws().back();
    EXPECT_EQ(inCanvas.state.frameBuffer, engine->registry->GetSprite(canvas)->frameBuffer);
    EXPECT_EQ(ViewportWidthOf(inCanvas), 100);
    // The size is set in two places, the shader's uniform and the device's viewport, and both must
    // follow the canvas.
    EXPECT_EQ(inCanvas.state.viewport.width, 100);
    // Text placed at x 10 lands on 10 * 0.3 = 3 in canvas pixels.
    EXPECT_FLOAT_EQ(UploadedVertices()[0].x, 3.0f);
    EXPECT_EQ(engine->GetBatcher().globalScale, 1.0f);
    EXPECT_EQ(engine->GetViewportWidth(), 320);
    // Drawn after the canvas is closed, to show that target and viewport are really back on the
    // device and not just in the engine's fields.
    engine->drawer->DrawText(10, 0, font, "a", Colour());
    engine->GetBatcher().Flush();
    EXPECT_EQ(Draws().back().state.frameBuffer, engine->GetSceneTarget().frameBuffer);
    EXPECT_EQ(ViewportWidthOf(Draws().back()), 320);
    // Sprite ids with no canvas behind them throw in the constructor, unlike unknown ids in plain
    // drawing calls, which are passed over.
    EXPECT_EQ(ErrorOf([&] { CanvasDrawing drawing(*engine, 999); }), "Sprite 999 is not a canvas");
}

TEST_F(DrawingTest, AMinimisedWindowKeepsTheLastViewportAndShowsNothing)
{
    letFrameBuffer.reset();
    letBinding.reset();
    // A zero size is how a minimised window looks to the engine.
    Presenter().Resize(0, 0);
    int presents = Presenter().GetPresentCount();
    {
        SceneDrawing frame(*engine);
        engine->drawer->DrawText(0, 0, font, "a", Colour());
    }
    EXPECT_EQ(ViewportWidthOf(Draws().back()), 320) << "no zero viewport to divide by";
    // The frame still draws its scene, but closing it presents nothing.
    EXPECT_EQ(Presenter().GetPresentCount(), presents);
}
} // namespace
} // namespace Vermora::Graphics
