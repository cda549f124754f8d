/*
 * Sets up a draw engine over a recording graphics backend, so that tests can render whole frames
 * and then look at the draws and presents these caused. The base class moves into the build
 * folder, opens the data set, creates the recording system, its device and a window, and builds
 * the draw engine on them with the viewport of its own game engine. Derived fixtures construct
 * their renderer or views from these members, which are complete by the time a derived member is
 * initialised.
 */
#pragma once

#include "DrawEngine/DrawEngine.h"
#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "engine/base/ptr.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "render/FadeView.h"
#include "render/Renderer.h"
#include "tests/support/graphics/RecordingDevice.h"
#include "tests/support/graphics/RecordingPresenter.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <Win32ShimTesting.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Vermora::Render::Testing
{
// Runs in the build folder, whose "Vermora.dat" is the game's data set.
class InBuildFolder
{
public:
    InBuildFolder() : previous(std::filesystem::current_path()) { std::filesystem::current_path(VERMORA_BINARY_DIR); }
    ~InBuildFolder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

// The draw engine over the recording backend with the real data set.
class DataSetEngine : public ::testing::Test
{
protected:
    explicit DataSetEngine(int32_t width = 1280, int32_t height = 720)
        : system(new Corvane::Graphics::RecordingSystem()),
          device(system->CreateDevice(system->GetAdapters()[0]).DynamicCast<Corvane::Graphics::RecordingDevice>())
    {
        // A message box would halt an unattended run until someone closed it.
        Win32Shim::Testing::SetMessageBoxesEnabled(false);
        device->SetShaderGenerator(new Corvane::Graphics::Shaders::GlslGenerator(0, true));
        window = system->GetAdapters()[0]->CreateOptimizedWindow("Renderer", 0, 0, width, height);
        engine = std::make_unique<Graphics::DrawEngine>(system, device, window, files);
        engine->OnOutputResized(gameEngine.GetViewport());
    }

    Corvane::Graphics::RecordingPresenter& Presenter()
    {
        return static_cast<Corvane::Graphics::RecordingPresenter&>(engine->GetPresenter());
    }

    // Declared first so that the working directory has changed before files receives the relative
    // name "Vermora.dat". Members are destroyed in reverse, so the old directory comes back last,
    // and engine goes before the window, device and files it was built on.
    InBuildFolder inBuild;
    GameFiles files{"", "Vermora.dat"};
    UserSettings settings;
    Game::GameEngine gameEngine{&files};
    Corvane::ptr<Corvane::Graphics::RecordingSystem> system;
    Corvane::ptr<Corvane::Graphics::RecordingDevice> device;
    Corvane::ptr<Corvane::Platform::Window> window;
    std::unique_ptr<Graphics::DrawEngine> engine;
};
} // namespace Vermora::Render::Testing
