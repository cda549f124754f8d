#include "tests/app/LeakSuppressions.h"
#include "tests/game/support/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace
{
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The real program, copied into a game folder of its own with the data archive and started from another
// folder that holds a broken archive: it must read its own. It runs frames until the session asks it to
// end (SIGTERM arrives as a quit request to the window) and must then shut down cleanly. A first run has no
// player name, so the frames take the Core from its start mode to the launch screen, which preloads its
// pictures and sounds.
TEST(Program, RunsInARealWindowAndEndsCleanlyWhenAskedToQuit)
{
    Vermora::Testing::DataFolder folders;
    fs::path game = folders.GetRoot() / "game";
    fs::path elsewhere = folders.GetRoot() / "elsewhere";
    fs::create_directories(game);
    fs::create_directories(elsewhere);
    fs::copy_file(VERMORA_BINARY_DIR "/app/Vermora", game / "Vermora");
    fs::create_symlink(VERMORA_BINARY_DIR "/Vermora.dat", game / "Vermora.dat");
    std::ofstream(elsewhere / "Vermora.dat") << "not an archive";
    fs::current_path(elsewhere);
    // A sanitizer build of the program reports leaks at its exit; the desktop libraries' are known.
    fs::path suppressions = folders.GetRoot() / "leaks.supp";
    std::ofstream(suppressions) << DesktopLeakSuppressions;

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::string program = (game / "Vermora").string();
        setenv("LSAN_OPTIONS", ("suppressions=" + suppressions.string()).c_str(), 1);
        execl(program.c_str(), program.c_str(), "--opengl", static_cast<char*>(nullptr));
        _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::string launchScreenLoaded = "Sounds for screen resources loading";
    while (ReadAll(game / "Log.txt").find(launchScreenLoaded) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline && waitpid(child, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::string log = ReadAll(game / "Log.txt");
    size_t launch = log.find(launchScreenLoaded);
    EXPECT_NE(launch, std::string::npos) << log;
    EXPECT_LT(log.find("SoundEngine::Init"), launch) << log;
    EXPECT_NE(log.find("Global objects removing"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(game / "Settings.xml"));
    EXPECT_FALSE(fs::exists(elsewhere / "Log.txt"));
    EXPECT_FALSE(fs::exists(elsewhere / "Settings.xml"));
}
} // namespace
