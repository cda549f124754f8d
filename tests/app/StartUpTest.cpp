/*
 * Runs the program's own start-up, main loop and shut-down inside the test process, each time in a
 * fresh game folder. Most runs go through one helper, which queues a close message so that the
 * loop ends, then lets the test inspect or change the globals before shut-down. What a test
 * changes there decides what is saved, so results are read back from the settings file and the log
 * afterwards. The frame test calls the steps by hand instead, to control the number of frames.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteBatcher.h"
#include "account/UserSettings.h"
#include "app/AppGlobals.h"
#include "app/AppMain.h"
#include "app/AppWindow.h"
#include "app/Frame.h"
#include "core/Core.h"
#include "core/CoreMode.h"
#include "common/GameFiles.h"
#include "engine/graphics/Device.h"
#include "engine/platform/Win32Window.h"
#include "input/IVibrationFeedback.h"
#include "render/Renderer.h"
#include "render/sound/VibrationRenderer.h"
#include "tests/game/support/DataFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A missing file reads as an empty string, not as an error. Relative paths are taken from the
// working directory, which is the game folder.
std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A game folder with the built data archive, made the working directory.
struct GameFolder : Vermora::Testing::DataFolder
{
    // The base class is constructed first, so the root folder exists by the time the link is made.
    GameFolder() { fs::create_symlink(VERMORA_BINARY_DIR "/Vermora.dat", GetRoot() / "Vermora.dat"); }
};

// One run of the program without the crash reporter: start-up, a loop that ends at once, shut-down.
// inLoop sees the objects after the loop, before shut-down.
void RunProgram(const std::vector<std::string>& arguments, const std::function<void(Vermora::AppGlobals&)>& inLoop)
{
    Vermora::AppGlobals globals;
    Vermora::StartUp(globals, arguments);
    // Posting only queues the message and returns, so it is waiting when the loop starts. Without
    // it the loop would have nothing to end it.
    PostMessageW(globals.window->GetHandle(), WM_CLOSE, 0, 0);
    Vermora::RunMainLoop(globals);
    inLoop(globals);
    // Runs even when an ASSERT in inLoop fails, because that returns from the lambda alone.
    Vermora::ShutDown(globals);
}

struct RecordingFeedback : Vermora::UserInput::IVibrationFeedback
{
    void Vibrate(float left, float right) override { levels.emplace_back(left, right); }
    std::vector<std::pair<float, float>> levels;
};

TEST(StartUp, TheStepsRunInOrderAndABlankNameSavesNothingAtExit)
{
    GameFolder game;
    // Declared outside the run because shut-down still sends to it, and its levels are read after
    // that.
    RecordingFeedback pad;
    std::string settingsAtStart;
    // The unknown argument comes first, to show that it is logged and skipped and that the one
    // after it still takes effect.
    RunProgram({"--bogus", "--opengl"},
               [&](Vermora::AppGlobals& globals)
               {
                   EXPECT_TRUE(globals.forceOpenGl);
                   EXPECT_NE(globals.device, nullptr) << "OpenGL system, adapter and device";
                   EXPECT_NE(globals.drawEngine, nullptr);
                   EXPECT_NE(globals.renderer, nullptr);
                   EXPECT_NE(globals.core, nullptr);
                   EXPECT_EQ(globals.dataFolder, "");
                   auto* window = dynamic_cast<Corvane::Platform::Win32Window*>(globals.window->GetWindow().get());
                   ASSERT_NE(window, nullptr);
                   EXPECT_EQ(window->GetClientWidth(), 1024);
                   EXPECT_EQ(window->GetClientHeight(), 650);
                   EXPECT_FALSE(globals.window->fullscreen);
                   EXPECT_TRUE(window->cursorVisible) << "outside a level the input layer frees the cursor";
                   EXPECT_FALSE(window->clipCursor);
                   globals.window->CaptureCursor();
                   EXPECT_FALSE(window->cursorVisible);
                   EXPECT_TRUE(window->clipCursor);
                   // Taken before the changes below, to compare with the file left after
                   // shut-down.
                   settingsAtStart = ReadAll("Settings.xml");
                   // Blanks only: a space, a multi-byte UTF-8 blank and a tab. A test for ASCII
                   // blanks alone would take this for a visible name.
                   globals.settings->login = " \xE3\x80\x80\t";
                   // A change that would show in the file if the settings were saved, so the
                   // comparison after the run can fail.
                   globals.window->fullscreen = true;
                   // Put in place after start-up, so that the levels sent at shut-down reach the
                   // recording pad.
                   globals.vibrationRenderer =
                       std::make_unique<Vermora::Render::VibrationRenderer>(pad, globals.vibrationPreferences);
               });

    // Needed before the comparison below: if the file were missing both times, two empty strings
    // would pass as equal.
    EXPECT_NE(settingsAtStart.find("<user"), std::string::npos) << "defaults written at the first start";
    EXPECT_EQ(ReadAll("Settings.xml"), settingsAtStart);
    ASSERT_FALSE(pad.levels.empty());
    EXPECT_EQ(pad.levels.back(), std::make_pair(0.0f, 0.0f)) << "the pad is quieted at shut-down";

    std::string log = ReadAll("Log.txt");
    size_t at = 0;
    for (const char* line : {"Request loading of file 'Texts/languages.xml'", "Unknown command line argument: --bogus",
                             "SoundEngine::Init", "Saving of user settings", "Global objects removing"})
    {
        // Each search starts where the previous line was found, so a line that is logged too early
        // counts as missing.
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("Failed to initialize DirectX 11"), std::string::npos);
    EXPECT_EQ(log.find("no access"), std::string::npos);
    EXPECT_FALSE(fs::exists("write_access_test.txt"));
}

// The frame the message loop runs, itself: a first run's first frame takes the Core from its start to the
// launch page, and the next frames draw it through the renderer.
TEST(StartUp, TheProgramsFrameTakesTheCoreOnAndDraws)
{
    GameFolder game;
    Vermora::AppGlobals globals;
    Vermora::StartUp(globals, {"--opengl"});
    globals.core->SetMode(Vermora::Virevoru::ModeStart);
    // The state gets a new clock, whose first frame has length zero; the mode change must not
    // depend on time having passed.
    Vermora::FrameState state{Vermora::FrameClock(), &globals};
    Vermora::TickFrame(state);
    EXPECT_EQ(globals.core->GetMode(), Vermora::Virevoru::ModeLaunch);
    for (int frame = 0; frame < 3; ++frame)
        Vermora::TickFrame(state);
    EXPECT_NE(ReadAll("Log.txt").find("Menus/LaunchMenu.xml"), std::string::npos);
    EXPECT_GT(globals.drawEngine->GetBatcher().GetPreviousDrawCalls(), 0) << "the launch page is drawn";
    // RunProgram is not used here, so shut-down is called directly. The checks above are all
    // EXPECTs, so a failed one still gets here.
    Vermora::ShutDown(globals);
}

TEST(StartUp, AVisibleNameSavesTheSettingsAndTheNextStartReadsThem)
{
    // One folder serves both runs, which is how the second finds the file the first one saved.
    GameFolder game;
    RunProgram({},
               [](Vermora::AppGlobals& globals)
               {
                   globals.settings->login = "Wormfan";
                   globals.settings->common.language = "eng";
                   // The window holds the state as fullscreen, the settings as its opposite,
                   // windowed: true here must come back as windowed == false.
                   globals.window->fullscreen = true;
               });
    EXPECT_NE(ReadAll("Settings.xml").find("Wormfan"), std::string::npos);

    RunProgram({},
               [](Vermora::AppGlobals& globals)
               {
                   EXPECT_EQ(globals.settings->login, "Wormfan");
                   EXPECT_FALSE(globals.settings->video.windowed);
                   EXPECT_TRUE(globals.window->fullscreen);
                   // Switches back the other way. The name read from the file is still visible, so
                   // this run saves too.
                   globals.window->fullscreen = false;
               });
    Vermora::UserSettings saved;
    Vermora::GameFiles files("", "Vermora.dat");
    saved.Load(files, "Settings.xml");
    EXPECT_TRUE(saved.video.windowed);
}
} // namespace
