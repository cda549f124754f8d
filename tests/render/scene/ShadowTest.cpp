/*
 * Checks the alpha of object shadows by drawing them over a recording engine and reading the
 * flushed vertices. Alphas does the work for both tests: it places a probe at a height, draws one
 * shadow or a pair, and returns one alpha for each quad.
 */
#include "DrawEngine/BatchVertex.h"
#include "DrawEngine/SpriteRegistry.h"
#include "render/scene/ObjectView.h"
#include "tests/DrawEngine/support/DrawingFixture.h"
#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Render
{
namespace
{
using Game::Testing::Z;

// Draw is stubbed because the tests call the shadow methods directly.
class ShadowView : public ObjectView
{
public:
    using ObjectView::ObjectView;
    void Draw(int32_t) override {}
};

// Shadows drawn through the recording draw engine, read back from the batch.
class ShadowTest : public Graphics::Testing::DrawingFixture
{
protected:
    ShadowTest()
    {
        folder.Write("Sprites/shadow.png", Graphics::Testing::TextureFile(8, 8));
        context = std::make_unique<SceneViewContext>(engine.get());
        sprite = engine->registry->AddTexture("Sprites/shadow.png");
    }

    // The alpha of the first quad of the shadow of an object at height z.
    std::vector<float> Alphas(float z, float mix)
    {
        Game::Testing::ProbeObject& probe = world.Add("probe", Z(100), Z(100));
        probe.SetElevation(zloat::FromBits(std::bit_cast<uint32_t>(z)));
        ShadowView view(probe, *context);
        // A negative mix is this helper's sign for a single shadow; otherwise the pair is drawn
        // with that mix.
        if (mix < 0)
            view.DrawShadow(sprite);
        else
            view.DrawShadowPair(mix, sprite, sprite, 1);
        std::vector<float> alphas;
        std::vector<Graphics::BatchVertex> vertices = FlushedVertices();
        // Four vertices make a quad, so the step of 4 reads one alpha from each.
        for (size_t index = 0; index < vertices.size(); index += 4)
            alphas.push_back(vertices[index].alpha);
        return alphas;
    }

    Game::Testing::EngineFixture world;
    std::unique_ptr<SceneViewContext> context;
    int32_t sprite = 0;
};

TEST_F(ShadowTest, ShadowAlphaFadesWithHeightAndStaysWithinZeroAndOne)
{
    EXPECT_FLOAT_EQ(Alphas(0, -1).at(0), 160.0f / 255.0f);
    // The alpha is (160 - z) / 255, held at 0 from z = 160 on; at 300 it would otherwise be -140 /
    // 255.
    EXPECT_FLOAT_EQ(Alphas(80, -1).at(0), 80.0f / 255.0f);
    EXPECT_FLOAT_EQ(Alphas(160, -1).at(0), 0.0f);
    EXPECT_FLOAT_EQ(Alphas(300, -1).at(0), 0.0f) << "no negative alpha above z = 160";
}

TEST_F(ShadowTest, ShadowPairMixIsClamped)
{
    // The mix is 1.6, so the weights would be -0.6 and 1.6; clamped to 0 and 1 they leave the
    // second shadow at its full 160 / 255.
    const std::vector<float> high = Alphas(0, 0.02f * 80);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_FLOAT_EQ(high[0], 0.0f) << "the first weight never goes negative";
    EXPECT_FLOAT_EQ(high[1], 160.0f / 255.0f);
}
} // namespace
} // namespace Vermora::Render
