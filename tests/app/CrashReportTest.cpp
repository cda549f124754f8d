/*
 * Crashes a child process on purpose and inspects the report it leaves behind. The child installs
 * the reporter, registers the data folder, opens the log, writes its lines and aborts; the parent
 * waits for its death and then reads the report text and the copied log from "CrashReports" in the
 * data folder. A second test makes the installation itself fail.
 */
#include "app/CrashReporter.h"
#include "common/Log.h"
#include "tests/game/support/DataFolder.h"

#include <CrashRptShimTesting.h>
#include <Win32ShimTesting.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The one report folder below the base, or an empty path.
fs::path ReportFolder(const fs::path& base)
{
    // A second entry turns the result into a name that is no report folder, so the caller reads
    // empty texts and its checks fail.
    fs::path found;
    if (fs::exists(base))
        for (const fs::directory_entry& entry : fs::directory_iterator(base))
            found = found.empty() ? entry.path() : fs::path("more than one");
    return found;
}

// A child that sets the reporter up as start-up does, logs the lines and dies of an abort.
void CrashChild(const std::string& dataFolder, const std::vector<std::string>& lines)
{
    // The abort ends the process that calls it, so it has to happen in a copy while the test
    // program lives on.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // _exit skips the exit handlers and stream buffers inherited from the test program. The
        // code 2 then appears in the parent's failure message.
        if (!Vermora::InstallCrashReporter())
            _exit(2);
        Vermora::RegisterCrashReport(dataFolder);
        Common::OpenLog(dataFolder + "Log.txt");
        for (const std::string& line : lines)
            LogMessage(line);
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The reporter must not swallow the crash: the child still has to end by SIGABRT, not by a
    // normal exit.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
}

TEST(CrashReport, ACrashWritesTheLogAndItsLastLineIntoTheDataFolder)
{
    struct Case
    {
        std::string dataFolder;
        std::vector<std::string> lines;
        std::string lastLine;
    };
    const Case cases[] = {
        {"",
         {"Request loading of file 'Levels/levels.xml'", "Level \xC3\xA9t\xC3\xA9 loaded"},
         "Level \xC3\xA9t\xC3\xA9 loaded"},
        {"data/", {"Settings saved"}, "Settings saved"},
    };
    for (const Case& test : cases)
    {
        Vermora::Testing::DataFolder game;
        // The second case opens its log below "data/", so that folder must exist before the child
        // starts.
        fs::create_directories(game.GetRoot() / "data");
        CrashChild(test.dataFolder, test.lines);
        fs::path report = ReportFolder(game.GetRoot() / test.dataFolder / "CrashReports");
        ASSERT_FALSE(report.empty()) << test.dataFolder;
        std::string text = ReadAll(report / "report.txt");
        EXPECT_NE(text.find("Application: Vermora\nVersion: 4.1.102.757\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Property LastLogLine: " + test.lastLine + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("(reports are never sent)"), std::string::npos) << text;
        std::string log = ReadAll(report / "Log.txt");
        for (const std::string& line : test.lines)
            EXPECT_NE(log.find(line), std::string::npos) << log;
    }
}

TEST(CrashReport, AFailedInstallationIsShownAndAnswered)
{
    // With message boxes off nobody has to click one away, and the text can be caught on stderr
    // instead.
    Win32Shim::Testing::SetMessageBoxesEnabled(false);
    CrashRptShim::Testing::FailNextInstall(u"No room for reports");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Vermora::InstallCrashReporter());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No room for reports"), std::string::npos);
}
} // namespace
