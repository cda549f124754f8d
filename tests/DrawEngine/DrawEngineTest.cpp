/*
 * Builds a draw engine over a recording device and checks what it sets up and what it sends: blend
 * states, shader tables, scene target, uniform buffers and canvas copies. Tests make the engine
 * themselves when the device or the files must be prepared first, while the drawing tests start
 * from a fixture that has one ready. Results are read from the engine's own tables or from the
 * list of recorded draws, usually against a count taken before the step under test.
 */
#include "tests/DrawEngine/support/DrawingFixture.h"

#include "DrawEngine/Drawing.h"
#include "common/Log.h"
#include "common/Screen.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"
#include "tests/support/graphics/RecordingResources.h"
#include "tools/pack/BlobArchiveWriter.h"
#include "tools/pack/DataPacker.h"

#include <cstring>

namespace Vermora::Graphics
{
namespace
{
using namespace Corvane::Graphics;
using Corvane::ptr;
using Testing::ErrorOf;

// Keeps the size the engine passes on, so that the resize test can read it back through the
// screen.
class RecordedScreen : public Common::Screen
{
public:
    bool Resize(float width, float height) override
    {
        screenWidth = width;
        screenHeight = height;
        return width > height;
    }
};

// Reads the leading floats of a uniform buffer's raw bytes. The buffer has to hold at least count
// * 4 bytes, as nothing here checks its length; the copy avoids reading floats through a byte
// pointer.
std::vector<float> Floats(const std::vector<uint8_t>& bytes, size_t count)
{
    std::vector<float> values(count);
    std::memcpy(values.data(), bytes.data(), count * sizeof(float));
    return values;
}

using DrawEngineTest = Testing::EngineFixture;

TEST_F(DrawEngineTest, BlendStatesFollowTheModeTable)
{
    MakeEngine();
    using C = BlendState::ColorSource;
    using A = BlendState::AlphaSource;
    struct Row
    {
        bool enabled;
        C colorSource, colorDestination;
        A alphaSource, alphaDestination;
    };
    // A row's position is its blend mode number, so the rows must stay in the order of the
    // engine's list.
    const Row Rows[] = {
        {false, C::One, C::Zero, A::One, A::Zero},
        {true, C::SourceAlpha, C::OneMinusSourceAlpha, A::One, A::Zero},
        {true, C::SourceAlpha, C::One, A::One, A::Zero},
        {true, C::Zero, C::OneMinusSourceAlpha, A::One, A::Zero},
        {true, C::DestinationColor, C::One, A::DestinationAlpha, A::One},
        {true, C::Zero, C::One, A::SourceAlpha, A::Zero},
        {true, C::DestinationAlpha, C::One, A::DestinationAlpha, A::One},
        {true, C::SourceAlpha, C::OneMinusSourceAlpha, A::SourceAlpha, A::One},
    };
    // Stops the test here on a wrong count, before the loop indexes eight entries.
    ASSERT_EQ(engine->GetBlendStates().size(), 8u);
    for (size_t mode = 0; mode < 8; ++mode)
    {
        const BlendState& state = *engine->GetBlendStates()[mode];
        EXPECT_EQ(state.IsEnabled(), Rows[mode].enabled) << mode;
        EXPECT_EQ(state.GetColorSource(), Rows[mode].colorSource) << mode;
        EXPECT_EQ(state.GetColorDestination(), Rows[mode].colorDestination) << mode;
        EXPECT_EQ(state.GetAlphaSource(), Rows[mode].alphaSource) << mode;
        EXPECT_EQ(state.GetAlphaDestination(), Rows[mode].alphaDestination) << mode;
        EXPECT_EQ(state.GetColorOperation(), BlendState::Operation::Add) << mode;
    }
}

TEST_F(DrawEngineTest, OpenGlShadersAreGeneratedForEveryShadingAndShadersDatIsNeverRead)
{
    // An engine that tried to unpack this text would fail to start, so a successful MakeEngine
    // shows that the file was left alone.
    folder.Write("Shaders.dat", "not an archive");
    MakeEngine();
    const ShaderTables& tables = engine->GetShaderTables();
    // Each table has one entry more than there are shaders: 3 of 4 and 12 of 13 are filled, and
    // the last one stays null.
    ASSERT_EQ(tables.GetVertexEntryCount(), 4);
    ASSERT_EQ(tables.GetPixelEntryCount(), 13);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_NE(tables.GetVertexShader(VertexShading(i)), nullptr) << i;
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_NE(tables.GetPixelShader(PixelShading(i)), nullptr) << i;
    EXPECT_EQ(tables.GetVertexShader(VertexShading(3)), nullptr);
    EXPECT_EQ(tables.GetPixelShader(PixelShading(12)), nullptr);
    EXPECT_NE(engine->GetAttributeBinding(), nullptr);

    // A separate set is built with callbacks that only note the order. Vertex shaders come first,
    // and the pixel shaders do not follow their numbers: 5, 6 and 7 come before 2.
    ShaderSet set;
    std::vector<std::string> order;
    set.Build([&](VertexShading s, const auto&) { order.push_back("v" + std::to_string(int(s))); },
              [&](PixelShading s, const auto&) { order.push_back("p" + std::to_string(int(s))); });
    EXPECT_EQ(order, (std::vector<std::string>{"v0", "v1", "v2", "p0", "p1", "p5", "p6", "p7", "p2", "p3", "p4", "p8",
                                               "p9", "p10", "p11"}));
    EXPECT_EQ(set.GetVertexLayout()->GetStride(), 48);
    EXPECT_EQ(set.GetAttributeLayout()->GetElementCount(), 3);
    EXPECT_EQ(set.GetAttributeLayout()->GetElement(2).offset, 32);
}

TEST_F(DrawEngineTest, AnHlslDeviceLoadsEveryShaderFromShadersDat)
{
    // Writes an archive with three vertex shaders and the given number of pixel shaders. Each
    // pixel shader is 3000 copies of its own letter, so a mixed-up or badly joined member shows in
    // the text.
    auto writeArchive = [&](int pixelCount) {
        std::vector<Pack::ArchiveMember> members;
        for (int i = 0; i < 3; ++i)
            members.push_back({"/v" + std::to_string(i), Corvane::StringToFile("vertex " + std::to_string(i))});
        for (int i = 0; i < pixelCount; ++i)
            members.push_back({"/p" + std::to_string(i),
                               Corvane::StringToFile(std::string(3000, char('a' + i)))});
        Corvane::MemoryStream archive;
        Pack::WriteBlobArchive(archive, members);
        folder.Write("Shaders.dat",
                     Corvane::FileToString(Pack::CompressLz4BlockStream(Corvane::FileToString(archive.ToFile()))));
    };
    // The generator is set before any engine is made, because the engine picks its source of
    // shaders while it is constructed. With no archive in the folder yet, the first attempt has to
    // fail.
    device->SetShaderGenerator(new Shaders::Hlsl11Generator());
    EXPECT_EQ(ErrorOf([&] { MakeEngine(); }), "Failed to load file Shaders.dat");
    // Eleven members are p0 to p10, so the first one missing is p11.
    writeArchive(11);
    EXPECT_EQ(ErrorOf([&] { MakeEngine(); }), "Can't load file /p11");
    writeArchive(12);
    MakeEngine();
    ptr<RecordingPixelShader> shader =
        engine->GetShaderTables().GetPixelShader(PixelShading::Debug).DynamicCast<RecordingPixelShader>();
    // 'j' is 'a' + 9, the letter written for member p9.
    EXPECT_EQ(Corvane::FileToString(shader->GetCode()), std::string(3000, 'j'))
        << "pieces of 4096 bytes are assembled in order";
    // No shader compiler was created, so the code came from the archive alone.
    EXPECT_EQ(system->GetLog()->Made("ShaderCompiler"), 0);
}

TEST_F(DrawEngineTest, ResizesRebuildTheSceneTargetOnlyForRealChanges)
{
    // 120 DPI over the usual 96 gives the scale of 1.25 expected below.
    MakeEngine(320, 240, 120);
    RecordedScreen screen;
    ASSERT_TRUE(Common::OpenLog((folder.GetRoot() / "log.txt").string()));
    EXPECT_TRUE(engine->OnOutputResized(screen));
    EXPECT_EQ(screen.GetWidth(), 320);
    EXPECT_EQ(screen.GetScale(), 1.25f);
    EXPECT_EQ(Common::LastLogMessage(), "Output resized to 320 x 240 (DPI 1.250)");
    Common::CloseLog();
    // Kept to tell a rebuilt target from an untouched one: a rebuild gives a new, higher id.
    int32_t scene = engine->GetSceneTargetId();

    Presenter().Resize(0, 0);
    EXPECT_FALSE(engine->OnOutputResized(screen)) << "a minimised window";
    EXPECT_EQ(engine->GetSceneTargetId(), scene);
    EXPECT_EQ(engine->GetOutputWidth(), 320) << "the last size is kept";
    // Back to the old size, so that only the scale differs in the next steps.
    Presenter().Resize(320, 240);

    screen.SetScale(1.4f);
    EXPECT_FALSE(engine->OnOutputResized(screen)) << "1.4 and 1.25 round alike";
    // 1.6 rounds to 2 where 1.25 and 1.4 round to 1, so this change counts and the target is
    // rebuilt.
    screen.SetScale(1.6f);
    EXPECT_TRUE(engine->OnOutputResized(screen));
    EXPECT_GT(engine->GetSceneTargetId(), scene);
    // The old id still finds its sprite, but the sprite's texture has been let go.
    EXPECT_EQ(engine->registry->GetSprite(scene)->textures[0], nullptr) << "the old target is freed";

    Presenter().Resize(640, 400);
    EXPECT_TRUE(engine->OnOutputResized(screen));
    EXPECT_EQ(engine->GetSceneTarget().width, 640);
    // The scene target is 640 wide already, while the viewport keeps its old width for now.
    EXPECT_EQ(engine->GetViewportWidth(), 320) << "the next frame sets the viewport";
}

class DrawEngineDrawingTest : public Testing::DrawingFixture
{
};

TEST_F(DrawEngineDrawingTest, ViewportAndParametersReachTheirUniformBuffers)
{
    // Leaves a batch pending on purpose. It was meant for the old viewport, so changing the
    // viewport has to send it first.
    engine->drawer->DrawText(0, 0, font, "a", Colour());
    size_t before = Draws().size();
    engine->SetViewport(100, 50);
    EXPECT_EQ(Draws().size(), before + 1) << "the pending batch is drawn first";
    auto& viewport = engine->GetShaderSet().GetViewportUniforms().group->GetBuffer<RecordingUniformBuffer>()->GetBytes();
    EXPECT_EQ(Floats(viewport, 3), (std::vector<float>{100, 50, 1}));
    auto& params = engine->GetShaderSet().GetParamUniforms().group->GetBuffer<RecordingUniformBuffer>()->GetBytes();
    // The test sets none of these six values: they are what the engine starts with.
    EXPECT_EQ(Floats(params, 6), (std::vector<float>{5.0f, 1.5f, 0.15f, 0.55f, 0.3f, 0.9f}));
}

TEST_F(DrawEngineDrawingTest, ScenesCopyToCanvasesAtTheirScale)
{
    int32_t canvas = engine->registry->CreateRenderTarget(100, 50, 0.3f);
    size_t before = Draws().size();
    // An id that is no canvas answers a scale of 1 and draws nothing.
    EXPECT_EQ(engine->CopySceneToCanvas(canvas + 5), 1.0f);
    EXPECT_EQ(Draws().size(), before);
    EXPECT_FLOAT_EQ(engine->CopySceneToCanvas(canvas), 0.3f);
    ASSERT_EQ(Draws().size(), before + 1);
    const auto& copy = Draws().back();
    EXPECT_EQ(copy.state.frameBuffer, engine->registry->GetSprite(canvas)->frameBuffer);
    EXPECT_EQ(copy.state.samplers[0].texture, engine->GetSceneTarget().textures[0]);
    EXPECT_FALSE(copy.blending);
    // The copy runs under a viewport of the canvas's size, not the scene's.
    EXPECT_EQ(Floats(copy.uniformData[0], 2), (std::vector<float>{100, 50}));

    // The first rectangle is the source in the scene, the second the destination. The source ends
    // at 160 of 320 pixels, hence u 0.5 at the far corner. The destination is not multiplied by
    // the canvas scale of 0.3, and the batcher's scale is 1 again afterwards.
    engine->CopySceneRegionToCanvas(canvas, {0, 0, 160, 120}, {10, 10, 20, 20});
    std::vector<BatchVertex> v = UploadedVertices();
    EXPECT_EQ(v[0].x, 10) << "destination in canvas pixels";
    EXPECT_EQ(v[2].u, 0.5f);
    EXPECT_EQ(engine->GetBatcher().globalScale, 1.0f);
}
} // namespace
} // namespace Vermora::Graphics
