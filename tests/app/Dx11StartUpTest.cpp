#include "app/AppGlobals.h"
#include "app/AppMain.h"
#include "app/Frame.h"
#include "core/Core.h"
#include "core/CoreMode.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Dx11ShaderCompiler.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "tests/game/support/DataFolder.h"
#include "tools/shaders/ShadersArchive.h"

#include <D3D11Fake.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

// The game folder with the built data archive and the Direct3D shaders the shader tool compiles with the
// stand-in's compiler (the data set ships without them: OpenGL never reads them).
struct Dx11GameFolder : Vermora::Testing::DataFolder
{
    Dx11GameFolder()
    {
        fs::create_symlink(VERMORA_BINARY_DIR "/Vermora.dat", GetRoot() / "Vermora.dat");
        D3D11Fake::Install();
        Corvane::ptr<Corvane::Graphics::Dx11ShaderCompiler> compiler(new Corvane::Graphics::Dx11ShaderCompiler(nullptr));
        Write("Shaders.dat", Corvane::FileToString(Vermora::ShaderTool::BuildShadersArchive(*compiler)));
    }
};

TEST(StartUp, WithTheDirect3D11LibrariesTheProgramChoosesThemAndPresentsItsFramesThere)
{
    // Declared outside the inner block, so the folder with its archives outlives the globals and
    // the log can still be read at the end.
    Dx11GameFolder game;
    {
        Vermora::AppGlobals globals;
        Vermora::StartUp(globals, {});
        ASSERT_NE(globals.graphicsSystem.DynamicCast<Corvane::Graphics::Dx11System>(), nullptr);
        // Forgets the calls made by StartUp, so that the counts below cover the two frames alone.
        // Without it the shaders made at start-up would break the check for zero.
        D3D11Fake::ClearCalls();
        // The two ticks must carry the program from this mode to ModeLaunch.
        globals.core->SetMode(Vermora::Virevoru::ModeStart);
        Vermora::FrameState state{Vermora::FrameClock(), &globals};
        Vermora::TickFrame(state);
        Vermora::TickFrame(state);
        EXPECT_EQ(globals.core->GetMode(), Vermora::Virevoru::ModeLaunch);
        EXPECT_EQ(D3D11Fake::CountOf("IDXGISwapChain::Present"), 2u) << "one present per frame";
        EXPECT_GT(D3D11Fake::CountOf("ID3D11DeviceContext::DrawIndexed") +
                      D3D11Fake::CountOf("ID3D11DeviceContext::Draw"),
                  0u)
            << "the launch screen is drawn";
        EXPECT_EQ(D3D11Fake::CountOf("ID3D11Device::CreatePixelShader") +
                      D3D11Fake::CountOf("D3DCompile"),
                  0u)
            << "shaders were all made at start-up";
        EXPECT_EQ(D3D11Fake::Errors(), std::vector<std::string>()) << "every draw's shaders link";
        Vermora::ShutDown(globals);
    }
    // Checked after the block has closed, so objects released only by the destructor of the
    // globals are counted as released.
    EXPECT_EQ(D3D11Fake::LiveObjects(), 0) << "shut-down releases every Direct3D object";
    std::ifstream file("Log.txt", std::ios::binary);
    std::string log(std::istreambuf_iterator<char>(file), {});
    // The absence of this message confirms that start-up did not try Direct3D, fail and go on with
    // something else.
    EXPECT_EQ(log.find("Failed to initialize DirectX 11"), std::string::npos);
}
} // namespace
