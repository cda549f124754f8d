/*
 * Gives sound tests a private folder, a log and an engine that needs no audio device, plus ErrorOf
 * to turn a failure into its text. SetUp builds no engine, so a test can write files or request an
 * init failure before it calls StartEngine. TearDown undoes the setup in an order that matters.
 */
#pragma once

#include "common/GameFiles.h"
#include "common/Log.h"
#include "engine/base/Exception.h"
#include "engine/base/ptr.h"
#include "render/sound/SoundEngine.h"
#include "tests/shim/bass/LayerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace SoundTestSupport
{
namespace fs = std::filesystem;

// The message of a failure of either kind the game raises.
template <typename Action>
std::string ErrorOf(Action action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (Corvane::Exception* error)
    {
        // This kind is thrown as a pointer, so the handler above can't match it. The text is
        // copied into the result before owned goes out of scope.
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        return owned->GetText();
    }
    return "";
}

// A game folder in a temporary directory, the working directory while the test runs, with the
// log open, and a sound engine over the layer without a device.
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs out of each other's folders.
        folder = fs::temp_directory_path() / ("vermora-sound-" + std::to_string(::getpid()) + "-"
                                                 + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "Sounds");
        fs::current_path(folder);
        Common::OpenLog((folder / "Log.txt").string());
        files = std::make_unique<Vermora::GameFiles>("", "Vermora.dat");
        BassTesting_SetNoDevice(true);
    }
    void TearDown() override
    {
        // The engine was built on *files and without a device, so it goes before the device flag
        // is cleared.
        engine.reset();
        BassTesting_SetNoDevice(false);
        BassTesting_SetInitFailure(false);
        Common::CloseLog();
        // Leaves the folder before it is deleted; otherwise the next fixture would start in a
        // directory that is gone.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    Vermora::SoundEngine& StartEngine()
    {
        engine = std::make_unique<Vermora::SoundEngine>(nullptr, *files);
        return *engine;
    }
    void Write(const std::string& name, const std::string& text) { Vermora::SoundGen::WriteFile(folder / name, {text.begin(), text.end()}); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) { Vermora::SoundGen::WriteFile(folder / name, bytes); }

    // Read at construction, before SetUp changes the directory.
    fs::path previous = fs::current_path();
    fs::path folder;
    std::unique_ptr<Vermora::GameFiles> files;
    std::unique_ptr<Vermora::SoundEngine> engine;
};
} // namespace SoundTestSupport
