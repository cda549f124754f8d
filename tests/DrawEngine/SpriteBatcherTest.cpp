/*
 * Checks how the sprite batcher gathers quads and meshes into draws, by reading back what the
 * recording context received. The fixture makes an engine, binds a frame buffer and an attribute
 * binding as a drawing target would, and loads two 4 x 4 textures. The tests then set state, add
 * shapes and flush, and compare the list of draws, the uploaded vertices and indices and the
 * batcher's own counters. Shapes stay pending until a flush, so a test has to flush before it
 * reads the uploads.
 */
#include "tests/DrawEngine/support/EngineFixture.h"

#include "engine/base/StringConversions.h"

#include <cmath>
#include <functional>

namespace Vermora::Graphics
{
namespace
{
using namespace Corvane::Graphics;
using Corvane::ptr;

// The two bindings are members of this derived class, so they are released before the base
// destructor resets the engine whose context they were made from.
class SpriteBatcherTest : public Testing::EngineFixture
{
protected:
    SpriteBatcherTest()
    {
        folder.Write("a.png", Testing::TextureFile(4, 4));
        folder.Write("b.png", Testing::TextureFile(4, 4));
        MakeEngine();
        // What a drawing target binds around the batcher's draws.
        letFrameBuffer = std::make_unique<Context::LetFrameBuffer>(engine->GetContext(),
                                                                   engine->GetSceneTarget().frameBuffer);
        letBinding = std::make_unique<Context::LetAttributeBinding>(engine->GetContext(), engine->GetAttributeBinding());
        a = engine->registry->AddTexture("a.png");
        b = engine->registry->AddTexture("b.png");
        // Each test starts with nothing pending, so the draws it counts come from its own quads.
        engine->GetBatcher().Flush();
    }

    const Sprite& Entry(int32_t id) { return *engine->registry->GetSprite(id); }
    SpriteBatcher& Batcher() { return engine->GetBatcher(); }
    size_t DrawCount() { return Draws().size(); }
    void Quad() { Batcher().AddQuad({0, 0, 1, 1}, {0, 0, 1, 1}, Colour()); }

    std::unique_ptr<Context::LetFrameBuffer> letFrameBuffer;
    std::unique_ptr<Context::LetAttributeBinding> letBinding;
    int32_t a = 0, b = 0;
};

TEST_F(SpriteBatcherTest, The1025thQuadOfOneStateFlushesTheFirst1024AsOneDraw)
{
    // A quad takes 4 vertices and 6 indices, so a full batch of 1024 quads draws 1024 x 6 = 6144
    // indices. One quad is left pending after the loop: 4 vertices, drawn by the explicit flush
    // with 6 indices that count from 0 again.
    size_t before = DrawCount();
    Batcher().SetTextures(Entry(a).textures);
    for (int i = 0; i < 1025; ++i)
        Quad();
    ASSERT_EQ(DrawCount(), before + 1);
    EXPECT_EQ(Draws().back().count, 6144);
    EXPECT_EQ(Batcher().GetVertexCount(), 4) << "the batch starts again at vertex 0";
    Batcher().Flush();
    ASSERT_EQ(DrawCount(), before + 2);
    EXPECT_EQ(Draws().back().count, 6);
    EXPECT_EQ(UploadedIndices(), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    // The batcher's counter agrees with the whole recorded list, so it also includes the draws
    // made before this test began.
    EXPECT_EQ(Batcher().GetDrawCalls(), int32_t(before) + 2);
}

TEST_F(SpriteBatcherTest, OnlyRealStateChangesBreakTheBatch)
{
    struct Case
    {
        const char* label;
        std::function<void(SpriteBatcher&)> change;
        bool flushes;
    };
    // A null slot means "leave this slot as it is", not "unbind it". That is why setting empty
    // slots keeps the batch, and why each of these sets can change only the one slot it fills.
    TextureSlots onlyA{Entry(a).textures[0], nullptr, nullptr, nullptr};
    TextureSlots onlyB{Entry(b).textures[0], nullptr, nullptr, nullptr};
    TextureSlots bInSlot2{nullptr, nullptr, Entry(b).textures[0], nullptr};
    const Case Cases[] = {
        {"same pixel shading", [](SpriteBatcher& s) { s.SetPixelShading(PixelShading::Plain); }, false},
        {"same vertex shading", [](SpriteBatcher& s) { s.SetVertexShading(VertexShading::Plain); }, false},
        {"same blend mode", [](SpriteBatcher& s) { s.SetBlendMode(BlendMode::Alpha); }, false},
        {"same texture", [&](SpriteBatcher& s) { s.SetTextures(onlyA); }, false},
        {"empty slots", [](SpriteBatcher& s) { s.SetTextures({}); }, false},
        {"parameters and scale", [](SpriteBatcher& s) { s.parameterA = 0.5f, s.parameterB = 1, s.parameterC = 2,
                                                         s.globalScale = 0.5f; }, false},
        {"pixel shading", [](SpriteBatcher& s) { s.SetPixelShading(PixelShading::Flash); }, true},
        {"vertex shading", [](SpriteBatcher& s) { s.SetVertexShading(VertexShading::Lit); }, true},
        {"blend mode", [](SpriteBatcher& s) { s.SetBlendMode(BlendMode::Additive); }, true},
        {"slot 0 texture", [&](SpriteBatcher& s) { s.SetTextures(onlyB); }, true},
        {"slot 2 texture", [&](SpriteBatcher& s) { s.SetTextures(bInSlot2); }, true},
    };
    for (const Case& entry : Cases)
    {
        // Every case starts from the same state. The batch is empty here, so these calls draw
        // nothing. The three parameters are not put back, as they do not break a batch.
        Batcher().SetPixelShading(PixelShading::Plain);
        Batcher().SetVertexShading(VertexShading::Plain);
        Batcher().SetBlendMode(BlendMode::Alpha);
        Batcher().SetTextures(onlyA);
        Batcher().globalScale = 1;
        // A quad has to be pending, because a state change over an empty batch has nothing to draw
        // and the cases marked true would fail.
        Quad();
        size_t before = DrawCount();
        entry.change(Batcher());
        EXPECT_EQ(DrawCount(), before + (entry.flushes ? 1 : 0)) << entry.label;
        Batcher().Flush();
    }
}

TEST_F(SpriteBatcherTest, SlotsOneToThreeStayBoundUntilReplaced)
{
    Batcher().SetTextures({Entry(a).textures[0], Entry(b).textures[0], Entry(b).textures[0], nullptr});
    // Only slot 0 is replaced; the null entries leave b in slots 1 and 2. Slot 3 ends up null
    // because neither call gives it a texture.
    Batcher().SetTextures({Entry(b).textures[0], nullptr, nullptr, nullptr});
    Quad();
    Batcher().Flush();
    const auto& samplers = Draws().back().state.samplers;
    EXPECT_EQ(samplers[0].texture, Entry(b).textures[0]);
    EXPECT_EQ(samplers[1].texture, Entry(b).textures[0]);
    EXPECT_EQ(samplers[2].texture, Entry(b).textures[0]);
    EXPECT_EQ(samplers[3].texture, nullptr);
}

TEST_F(SpriteBatcherTest, AnEmptyFlushDrawsNothing)
{
    // The fixture has already flushed, so neither the recorded draws nor the batcher's counter may
    // move.
    size_t before = DrawCount();
    int32_t calls = Batcher().GetDrawCalls();
    Batcher().Flush();
    EXPECT_EQ(DrawCount(), before);
    EXPECT_EQ(Batcher().GetDrawCalls(), calls);
}

TEST_F(SpriteBatcherTest, QuadLayoutCarriesParametersAndGlobalScale)
{
    // These values travel in the vertices, so quads with different ones can share a draw. The
    // scale applies to positions alone: the corner at (30, 60) becomes (9, 18) while its u, v stay
    // 0.3, 0.4.
    Batcher().parameterA = 0.25f;
    Batcher().parameterB = 0.5f;
    Batcher().parameterC = 0.75f;
    Batcher().globalScale = 0.3f;
    Batcher().AddQuad({10, 20, 30, 60}, {0.1f, 0.2f, 0.3f, 0.4f}, {1, 0.5f, 0.25f, 0.125f});
    Batcher().Flush();
    std::vector<BatchVertex> v = UploadedVertices();
    // Corners run left top, right top, right bottom, left bottom, so the indices 0 1 2 and 0 2 3
    // split the quad along the diagonal from corner 0 to corner 2.
    const float X[] = {10, 30, 30, 10}, Y[] = {20, 20, 60, 60};
    const float U[] = {0.1f, 0.3f, 0.3f, 0.1f}, V[] = {0.2f, 0.2f, 0.4f, 0.4f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(v[i].x, X[i] * 0.3f) << i;
        EXPECT_FLOAT_EQ(v[i].y, Y[i] * 0.3f) << i;
        EXPECT_EQ(v[i].u, U[i]) << i;
        EXPECT_EQ(v[i].v, V[i]) << i;
        EXPECT_EQ(v[i].angle, 0.0f);
        EXPECT_EQ(v[i].a, 0.25f);
        EXPECT_EQ(v[i].b, 0.5f);
        EXPECT_EQ(v[i].c, 0.75f);
        EXPECT_EQ(v[i].red, 1.0f);
        EXPECT_EQ(v[i].green, 0.5f);
        EXPECT_EQ(v[i].blue, 0.25f);
        EXPECT_EQ(v[i].alpha, 0.125f);
    }
    EXPECT_EQ(UploadedIndices(), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(SpriteBatcherTest, RotatedQuadAndMeshTurnAboutTheAnchor)
{
    Sprite sprite;
    // x and y place the left top corner relative to the anchor, so the opposite corner is (-1 + 4,
    // -2 + 6) = (3, 4).
    sprite.x = -1;
    sprite.y = -2;
    sprite.width = 4;
    sprite.height = 6;
    sprite.u1 = sprite.v1 = 1;
    sprite.meshVertices = {{1, 0, 0.5f, 0.5f}, {0, 1, 0.25f, 0.75f}, {0, 0, 0, 0}};
    sprite.meshIndices = {0, 1, 2};
    const float Half = 1.5707964f;
    Batcher().AddRotatedQuad(100, 50, sprite, 2, Half, Colour());
    Batcher().AddRotatedMesh(10, 20, sprite, 2, Half, Colour());
    Batcher().Flush();
    std::vector<BatchVertex> v = UploadedVertices();
    // Corners (-1,-2), (3,-2), (3,4), (-1,4) times 2, turned a quarter: (x, y) -> (-y, x).
    const float QuadX[] = {104, 104, 92, 92}, QuadY[] = {48, 56, 56, 48};
    // Corner 0 is (-2, -4) after scaling, turns into (4, -2), and the anchor (100, 50) brings it
    // to (104, 48). The sine and cosine are rounded, hence the tolerance.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(v[i].x, QuadX[i], 1e-4) << i;
        EXPECT_NEAR(v[i].y, QuadY[i], 1e-4) << i;
        EXPECT_EQ(v[i].angle, Half);
    }
    // Mesh vertices are already relative to the anchor: (1, 0) scales to (2, 0), turns into (0, 2)
    // and lands at (10, 22).
    const float MeshX[] = {10, 8, 10}, MeshY[] = {22, 20, 20};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(v[4 + i].x, MeshX[i], 1e-4) << i;
        EXPECT_NEAR(v[4 + i].y, MeshY[i], 1e-4) << i;
        EXPECT_EQ(v[4 + i].u, sprite.meshVertices[size_t(i)].u);
    }
    // The mesh shares the quad's draw, so its own indices 0 1 2 are moved up by the quad's 4
    // vertices.
    EXPECT_EQ(UploadedIndices(), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
}
} // namespace
} // namespace Vermora::Graphics
