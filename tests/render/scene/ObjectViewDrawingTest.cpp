/*
 * Checks how many sprites two views put into the batch, and where and at what angle. Drawn updates
 * a view, draws one layer and returns the vertices of what was added; QuadsOf turns them into a
 * sprite count. The views look their sprites up in the global Preloaded table, so the tests fill
 * just the entries they need with one shared sprite, where 0 stands for no sprite. The fixture
 * saves that table first and puts it back at the end.
 */
#include "game/objects/devices/LiveTree.h"
#include "game/objects/worm/WormBiteRecord.h"
#include "game/objects/worm/WormHead.h"
#include "DrawEngine/Drawing.h"
#include "render/PreloadedSprites.h"
#include "render/scene/views/DeviceViews.h"
#include "render/scene/views/WormViews.h"
#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

// Views over the recording backend, every preloaded sprite they use being one 16 x 16 sprite; the sprites a
// view adds are counted from the batcher's pending quads.
class ObjectViewDrawingTest : public Graphics::Testing::EngineFixture
{
protected:
    ObjectViewDrawingTest() : saved(Preloaded)
    {
        folder.Write("sheet.png", Graphics::Testing::TextureFile(64, 64));
        const int32_t atlas = engine->registry->AddTexture("sheet.png");
        sprite = engine->registry->CreateSprite(atlas, {"s", 0, 0, 16, 16, 8, 8, 0, {}});
    }

    ~ObjectViewDrawingTest() override { Preloaded = saved; }

    // The vertices of the view's sprites for the layer, four a sprite.
    std::vector<Graphics::BatchVertex> Drawn(ObjectView& view, int32_t layer)
    {
        Graphics::SceneDrawing frame(*engine);
        Graphics::SpriteBatcher& batcher = engine->GetBatcher();
        // Sends off anything already pending, so that the draw calls after this point belong to
        // the view alone.
        batcher.Flush();
        const size_t before = Draws().size();
        view.Update();
        view.Draw(layer);
        batcher.Flush();
        // Without a new draw call the uploaded vertices would be those of an earlier one, so an
        // empty result is returned instead.
        if (Draws().size() == before)
            return {};
        std::vector<Graphics::BatchVertex> vertices = UploadedVertices();
        // A quad takes 6 indices but 4 vertices: 30 indices are 5 quads and thus 20 vertices. Only
        // the last draw call is read, so the view's sprites must fit into a single call; a change
        // of texture between them would break the count.
        vertices.resize(size_t(Draws().back().count / 6 * 4));
        return vertices;
    }

    int32_t QuadsOf(ObjectView& view, int32_t layer) { return int32_t(Drawn(view, layer).size() / 4); }

    PreloadedSprites saved;
    int32_t sprite = 0;
    Game::Testing::EngineFixture world;
    // This initialiser makes the draw engine, and members are initialised before the constructor's
    // body runs, which is why the body can already use the registry.
    SceneViewContext context{&MakeEngine(960, 720)};
};

TEST_F(ObjectViewDrawingTest, WormHeadDrawsAStainOverlayPerBiteOverEachOfItsFiveSprites)
{
    for (int32_t level = 0; level < 5; ++level)
    {
        Preloaded.WormHeadSprites[0][level] = sprite;
        for (int32_t jaw = 0; jaw < 4; ++jaw)
            Preloaded.WormJawSprites[0][jaw][level] = sprite;
    }
    // Made directly rather than through a factory, then handed to the engine before the view is
    // built over it.
    auto* made = new Game::WormHead(Game::ObjectParams(Game::BLACKWORMHEAD, Z(600), Z(600), Z(1), Z(0), Z(0)),
                                    &world.engine, false, false);
    world.engine.AdoptObject(made);
    Game::WormHead& head = *made;
    WormHeadView view(head, context);
    Graphics::SpriteBatcher& batcher = engine->GetBatcher();
    EXPECT_EQ(QuadsOf(view, 13), 5) << "four jaws and the head";

    head.GetBiteRecord().Add(1);
    EXPECT_EQ(QuadsOf(view, 13), 10) << "one stain record in use";
    EXPECT_EQ(batcher.parameterB, 1.0f);
    EXPECT_EQ(batcher.parameterC, 0.0f);

    // Level 0 holds the plain sprites and a stain in slot n uses level n + 1. Removing the four
    // jaw sprites of that level leaves the five plain sprites and the head's stain, 6 in all.
    const int32_t level = head.GetBiteRecord().GetRecent()[0].slot + 1;
    for (int32_t jaw = 0; jaw < 4; ++jaw)
        Preloaded.WormJawSprites[0][jaw][level] = 0;
    EXPECT_EQ(QuadsOf(view, 13), 6) << "a level without a jaw sprite is skipped";

    head.GetBiteRecord().Tick(Z(100));
    EXPECT_EQ(QuadsOf(view, 13), 5) << "a faded record draws nothing";
}

TEST_F(ObjectViewDrawingTest, LiveTreeAtRestDrawsItsLeavesAtTheirRestingAngles)
{
    std::fill(std::begin(Preloaded.LiveTreeSprites), std::end(Preloaded.LiveTreeSprites), sprite);
    std::fill(std::begin(Preloaded.TreeLeavesSprites), std::end(Preloaded.TreeLeavesSprites), sprite);
    Game::Tree* tree = Game::CreateTree(3, Game::ObjectParams(Game::TREE, Z(600), Z(600), Z(1), Z(0), Z(0)),
                                        &world.engine, false);
    world.engine.AdoptObject(tree);
    TreeView view(*tree, context);
    const std::vector<Graphics::BatchVertex> vertices = Drawn(view, 21);
    ASSERT_EQ(vertices.size(), 8u * 4) << "the trunk and seven leaves";
    const float resting[7] = {-0.6f, -0.5f, -0.8f, -0.3f, 0, 0, 0};
    // Quad 0 is the trunk, so leaf n starts at vertex (n + 1) * 4; the first vertex of a quad is
    // enough to read its angle.
    for (size_t leaf = 0; leaf < 7; ++leaf)
        EXPECT_NEAR(vertices[(leaf + 1) * 4].angle, resting[leaf], 1e-6f) << "leaf " << leaf;
    const float x = vertices[4].x, y = vertices[4].y;
    EXPECT_NEAR(x, vertices[0].x - 217, 9) << "the first leaf sits up left of the trunk";
    EXPECT_NEAR(y, vertices[0].y - 273, 9);
}
} // namespace
} // namespace Vermora::Render
