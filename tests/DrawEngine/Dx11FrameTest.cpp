/*
 * Draws one scene through the engine on two backends, the recording one and Direct3D 11 over a
 * fake, and demands the same draws from both. Each side is reduced to a list of NeutralDraw:
 * RecordedDraws reads the recorded states, while FakeDeviceState replays the fake's call log and
 * tracks what was bound at each draw. The two lists are compared as text plus uniform bytes, so
 * both sides must word things identically. The shaders for Direct3D come from an archive that the
 * fixture builds before any engine is made.
 */
#include "tests/DrawEngine/support/EngineFixture.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/dx11/Dx11Formats.h"
#include "engine/graphics/dx11/Dx11Resources.h"
#include "engine/graphics/dx11/Dx11ShaderCompiler.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "tests/support/graphics/RecordingResources.h"
#include "tools/shaders/ShadersArchive.h"

#include <D3D11Fake.h>

#include <sstream>

namespace Vermora::Graphics
{
namespace
{
using namespace Corvane::Graphics;
using Corvane::ptr;

// One draw in terms both backends share: what was drawn, with which shadings, textures and blending,
// and the vertex-stage uniform bytes.
struct NeutralDraw
{
    // Holds whatever can be put in words; the uniform bytes stay apart, one entry per slot, empty
    // for an unused slot.
    std::string text;
    std::array<std::vector<uint8_t>, 8> uniforms;

    bool operator==(const NeutralDraw&) const = default;
};

// A failed comparison prints the text alone. When two printed draws look the same, the difference
// is in their uniform bytes.
std::ostream& operator<<(std::ostream& out, const NeutralDraw& draw)
{
    return out << draw.text;
}

std::string TextureText(int32_t width, int32_t height, DXGI_FORMAT format)
{
    // The format is written as its plain DXGI number, the form the fake's descriptions are cut
    // down to as well.
    return std::to_string(width) + "x" + std::to_string(height) + "/" + std::to_string(format);
}

// The Direct3D description a blend state gets, or "none".
std::string BlendText(const BlendState* state)
{
    if (state == nullptr)
        return "none";
    std::ostringstream text;
    // This has to match the fake's own description of a blend state character for character,
    // spaces and the closing 15 included, because Replay takes that description over as it stands.
    text << "[" << (state->IsEnabled() ? 1 : 0) << " " << GetD3dBlend(state->GetColorSource()) << " "
         << GetD3dBlend(state->GetColorDestination()) << " " << GetD3dBlendOp(state->GetColorOperation()) << " "
         << GetD3dBlend(state->GetAlphaSource()) << " " << GetD3dBlend(state->GetAlphaDestination()) << " "
         << GetD3dBlendOp(state->GetAlphaOperation()) << " 15]";
    return text.str();
}

// Both sides build their text here, so a difference can only come from the values passed in. A
// shading of -1 means that the bound shader is in neither side's table.
std::string DrawText(int32_t count, bool indexed, int32_t instances, int vertexShading, int pixelShading,
                     const std::vector<std::string>& textures, const std::string& blend)
{
    std::ostringstream text;
    text << (indexed ? "indexed " : "") << count << " x" << instances << " vs" << vertexShading << " ps"
         << pixelShading << " blend " << blend << " textures";
    for (const std::string& texture : textures)
        text << " " << texture;
    return text.str();
}

// The fake's call log replayed: the state bound at every draw, in neutral terms.
class FakeDeviceState
{
public:
    // Maps the fake's name for each shader object to its shading number. Table entries without a
    // shader fail the cast and are passed over.
    FakeDeviceState(const ShaderTables& tables)
    {
        for (int32_t i = 0; i < tables.GetVertexEntryCount(); ++i)
            if (auto shader = tables.GetVertexShader(VertexShading(i)).DynamicCast<Dx11VertexShader>())
                vertexShadings[D3D11Fake::NameOf(shader->GetInterface())] = i;
        for (int32_t i = 0; i < tables.GetPixelEntryCount(); ++i)
            if (auto shader = tables.GetPixelShader(PixelShading(i)).DynamicCast<Dx11PixelShader>())
                pixelShadings[D3D11Fake::NameOf(shader->GetInterface())] = i;
    }

    std::vector<NeutralDraw> Replay()
    {
        std::vector<NeutralDraw> draws;
        // The fake keeps one set of constants per draw, so the nth draw call in the log goes with
        // the nth set. Each draw has to move this on, or the later ones would get the wrong bytes.
        size_t drawIndex = 0;
        for (const D3D11Fake::Call& call : D3D11Fake::Calls())
        {
            if (call.method == "ID3D11DeviceContext::VSSetShader")
                vertexShader = Field(call.detail, "Shader=");
            else if (call.method == "ID3D11DeviceContext::PSSetShader")
                pixelShader = Field(call.detail, "Shader=");
            else if (call.method == "ID3D11DeviceContext::OMSetBlendState")
            {
                std::string name = Field(call.detail, "State=");
                // "-" stands for no state bound and becomes "none", the word BlendText uses for
                // null. Otherwise the first six characters of the description are dropped to leave
                // the bracketed part.
                blend = name == "-" ? "none" : D3D11Fake::Describe(name).substr(6);
            }
            else if (call.method == "ID3D11DeviceContext::PSSetShaderResources")
            {
                // The call replaces only the slots it names: a start of 1 with the list [x,y]
                // changes slots 1 and 2 and leaves 0 and 3 as they were. Names beyond the fourth
                // slot are ignored.
                size_t start = std::stoul(Field(call.detail, "Start="));
                std::string list = call.detail.substr(call.detail.find('[') + 1);
                // Drops the closing bracket, which would otherwise stick to the last name.
                list.pop_back();
                std::istringstream names(list);
                std::string name;
                for (size_t slot = start; std::getline(names, name, ',') && slot < views.size(); ++slot)
                    views[slot] = name;
            }
            else if (call.method.find("::Draw") != std::string::npos)
            {
                // One method name can hold both words, so indexed and instanced are tested
                // separately.
                bool indexed = call.method.find("Indexed") != std::string::npos;
                bool instanced = call.method.find("Instanced") != std::string::npos;
                int32_t count = std::stoi(Field(call.detail, "Count="));
                // A draw without instancing is written as 0 instances, the count the recording
                // side has for it.
                int32_t instances = instanced ? std::stoi(Field(call.detail, "Instances=")) : 0;
                std::vector<std::string> textures;
                // All four slots are listed, bound or not, so that a texture left behind in an
                // unused slot shows up as a difference.
                for (const std::string& view : views)
                    textures.push_back(TextureOfView(view));
                draws.push_back({DrawText(count, indexed, instances, Shading(vertexShadings, vertexShader),
                                          Shading(pixelShadings, pixelShader), textures, blend),
                                 D3D11Fake::ConstantsAtDraws().at(drawIndex++)});
            }
        }
        return draws;
    }

private:
    // Gives the text between the key and the next space, or the end of the line: from "Count=12
    // Start=0" the key "Count=" gives "12". The key has to be present, since a failed search is
    // not checked.
    static std::string Field(const std::string& detail, const std::string& key)
    {
        size_t at = detail.find(key) + key.size();
        return detail.substr(at, detail.find(' ', at) - at);
    }

    // Gives -1 for an unknown name, which covers "-", the value before any shader is set.
    static int Shading(const std::map<std::string, int>& shadings, const std::string& name)
    {
        auto found = shadings.find(name);
        return found != shadings.end() ? found->second : -1;
    }

    // "WxH/format" of the texture behind a view, "-" for none.
    static std::string TextureOfView(const std::string& view)
    {
        if (view == "-")
            return "-";
        // Two steps: the view's description names its texture, and the texture's description
        // starts with size and format. The fixed offsets skip the leading words of the fake's
        // wording, so they depend on it staying as it is.
        std::string texture = D3D11Fake::Describe(D3D11Fake::Describe(view).substr(8));
        std::istringstream words(texture.substr(8));
        std::string size;
        std::string format;
        words >> size >> format;
        return size + "/" + format.substr(7);
    }

    // From here to the end of the class is the replayed device state. It starts with nothing
    // bound, so anything set before the log begins is unknown to it.
    std::map<std::string, int> vertexShadings;
    std::map<std::string, int> pixelShadings;
    std::string vertexShader = "-";
    std::string pixelShader = "-";
    std::string blend = "none";
    std::array<std::string, 4> views{"-", "-", "-", "-"};
};

// The same scene drawn by the draw engine over the recording backend and over the Direct3D 11 backend on
// the fake, the Direct3D shaders loaded from a "Shaders.dat" the shader tool made.
class Dx11FrameTest : public Testing::EngineFixture
{
protected:
    Dx11FrameTest()
    {
        // The fake goes in first, since the compiler and the archive made below already need it.
        D3D11Fake::Install();
        folder.Write("a.png", Testing::TextureFile(4, 4));
        // The two pictures differ in width, so the texture text tells which of them a draw used.
        folder.Write("b.png", Testing::TextureFile(8, 4, 0x80FF00FF));
        ptr<Dx11ShaderCompiler> compiler(new Dx11ShaderCompiler(nullptr));
        folder.Write("Shaders.dat", Corvane::FileToString(ShaderTool::BuildShadersArchive(*compiler)));
    }

    // The engine is let go first, while the window, device and system it was built on are still
    // held.
    ~Dx11FrameTest() override { dx11Engine.reset(); }

    DrawEngine& MakeDx11Engine()
    {
        dx11System = new Dx11System();
        ptr<Adapter> adapter = dx11System->GetAdapters()[0];
        dx11Device = dx11System->CreateDevice(adapter);
        // The window has the size that Scene gives its viewport.
        dx11Window = adapter->CreateOptimizedWindow("Direct3D 11", 0, 0, 320, 240);
        dx11Engine = std::make_unique<DrawEngine>(dx11System, dx11Device, dx11Window, files);
        return *dx11Engine;
    }

    // Runs unchanged on either engine. Its state changes are chosen to split the batch twice,
    // which makes three draws.
    static void Scene(DrawEngine& target)
    {
        int32_t a = target.registry->AddTexture("a.png");
        int32_t b = target.registry->AddTexture("b.png");
        SpriteBatcher& batcher = target.GetBatcher();
        // Sends whatever is still pending, so that it is not drawn with the bindings made below.
        batcher.Flush();
        // Each of these named objects keeps its binding until the function returns. The last Flush
        // therefore has to stay inside the function, or the quads would be drawn without them.
        Context::LetFrameBuffer letFrameBuffer(target.GetContext(), target.GetSceneTarget().frameBuffer);
        Context::LetAttributeBinding letBinding(target.GetContext(), target.GetAttributeBinding());
        const ShaderSet& shaders = target.GetShaderSet();
        Context::LetUniformBuffer letViewport(target.GetContext(), *shaders.GetViewportUniforms().group);
        Context::LetUniformBuffer letParams(target.GetContext(), *shaders.GetParamUniforms().group);
        target.SetViewport(320, 240);
        batcher.SetTextures(target.registry->GetSprite(a)->textures);
        batcher.AddQuad({0, 0, 4, 4}, {0, 0, 1, 1}, Colour());
        // Same texture, shading and blending as the quad before, so both go out in one draw.
        batcher.AddQuad({4, 0, 8, 4}, {0, 0, 1, 1}, Colour());
        batcher.SetBlendMode(BlendMode::Additive);
        batcher.SetPixelShading(PixelShading::Flash);
        batcher.SetTextures(target.registry->GetSprite(b)->textures);
        batcher.AddQuad({0, 4, 8, 8}, {0, 0, 1, 1}, Colour());
        // Only the vertex shading changes here, which is enough to close the batch and start the
        // third draw.
        batcher.SetVertexShading(VertexShading::Lit);
        batcher.AddQuad({8, 4, 16, 8}, {0, 0, 1, 1}, Colour());
        batcher.Flush();
    }

    // Begins at the given index, so that draws made while the engine started are left out.
    std::vector<NeutralDraw> RecordedDraws(size_t from)
    {
        const ShaderTables& tables = engine->GetShaderTables();
        std::vector<NeutralDraw> draws;
        for (size_t i = from; i < Draws().size(); ++i)
        {
            const auto& draw = Draws()[i];
            int vertexShading = -1;
            int pixelShading = -1;
            // The recorded state holds shader objects, not numbers, so the shading is found by
            // comparing with each table entry. It stays -1 when none matches.
            for (int32_t s = 0; s < tables.GetVertexEntryCount(); ++s)
                if (tables.GetVertexShader(VertexShading(s)) == draw.state.vertexShader)
                    vertexShading = s;
            for (int32_t s = 0; s < tables.GetPixelEntryCount(); ++s)
                if (tables.GetPixelShader(PixelShading(s)) == draw.state.pixelShader)
                    pixelShading = s;
            std::vector<std::string> textures;
            for (size_t slot = 0; slot < 4; ++slot)
            {
                auto texture = draw.state.samplers[slot].texture.DynamicCast<RecordingTexture>();
                // The engine's own format is converted to the DXGI number, as the fake knows no
                // other.
                textures.push_back(texture ? TextureText(texture->GetShape().width, texture->GetShape().height,
                                                         GetDxgiFormat(texture->GetShape().format))
                                           : "-");
            }
            NeutralDraw neutral{DrawText(draw.count, draw.indexed, draw.instanceCount, vertexShading, pixelShading,
                                         textures, BlendText(draw.state.blendState.get())),
                                {}};
            // Slots without data stay empty, as an untouched slot has to look the same on both
            // sides.
            for (size_t slot = 0; slot < 8; ++slot)
                if (!draw.uniformData[slot].empty())
                {
                    // The Direct3D buffer is the requested size rounded up to 16 bytes.
                    neutral.uniforms[slot] = draw.uniformData[slot];
                    // 12 bytes become 16 and 24 become 32. The added bytes are zero, and they are
                    // compared too.
                    neutral.uniforms[slot].resize((draw.uniformData[slot].size() + 15) / 16 * 16);
                }
            draws.push_back(neutral);
        }
        return draws;
    }

    ptr<Dx11System> dx11System;
    ptr<Device> dx11Device;
    ptr<Corvane::Platform::Window> dx11Window;
    std::unique_ptr<DrawEngine> dx11Engine;
};

TEST_F(Dx11FrameTest, TheDirect3DEngineLoadsEveryShaderFromShadersDatWithoutCompiling)
{
    // Forgets the calls made while the fixture built the archive, so the counts below cover only
    // the engine's start.
    D3D11Fake::ClearCalls();
    DrawEngine& dx11 = MakeDx11Engine();
    EXPECT_EQ(D3D11Fake::CountOf("D3DCompile"), 0u);
    EXPECT_EQ(D3D11Fake::CountOf("ID3D11Device::CreateVertexShader"), 3u);
    EXPECT_EQ(D3D11Fake::CountOf("ID3D11Device::CreatePixelShader"), 12u);
    const ShaderTables& tables = dx11.GetShaderTables();
    for (int32_t i = 0; i < 3; ++i)
    {
        auto shader = tables.GetVertexShader(VertexShading(i)).DynamicCast<Dx11VertexShader>();
        ASSERT_TRUE(shader) << i;
        // The code begins with the fake compiler's mark, the target and the entry point, 18
        // characters in all, which shows that it came through the archive intact.
        EXPECT_EQ(Corvane::FileToString(shader->GetCode()).substr(0, 18), "FAKEDXBC vs_4_0 VS") << i;
    }
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_TRUE(tables.GetPixelShader(PixelShading(i)).DynamicCast<Dx11PixelShader>()) << i;
    // The table's last entry has no shader on this backend either.
    EXPECT_FALSE(tables.GetPixelShader(PixelShading(12)));
}

TEST_F(Dx11FrameTest, AFrameOnTheFakeMatchesTheRecordingDrawForDraw)
{
    MakeEngine();
    // Draws from before this point belong to the engine's start, not to the scene.
    size_t before = Draws().size();
    Scene(*engine);
    std::vector<NeutralDraw> recorded = RecordedDraws(before);

    DrawEngine& dx11 = MakeDx11Engine();
    // The start of the second engine is cut from the log in the same way, so the replay sees the
    // scene alone.
    D3D11Fake::ClearCalls();
    Scene(dx11);
    // The names are looked up in this engine's own tables, because shader objects of the recording
    // engine mean nothing to the fake.
    FakeDeviceState fake(dx11.GetShaderTables());
    std::vector<NeutralDraw> replayed = fake.Replay();

    // Checked first, so that two empty lists cannot pass as a match.
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(D3D11Fake::Errors(), std::vector<std::string>()) << "every pixel shader links with its vertex shader";
}
} // namespace
} // namespace Vermora::Graphics
