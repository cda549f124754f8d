/*
 * Checks that an installed crash reporter writes its report and still lets the process die of the
 * original signal. A crash ends the process, so CrashChild forks, installs the reporter and
 * crashes in the child, while the parent checks how the child ended and reads the files it left.
 * The two sides share only the temporary folder and whatever was set before the fork. Installing,
 * uninstalling and error messages are tested in the test process itself.
 */
#include <CrashRpt.h>
#include <CrashRptShimTesting.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Widens byte by byte, which is right for ASCII only; a UTF-8 sequence would come out as several
// wrong characters.
std::u16string Utf16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Copied into the child by fork, so a test has to set it before calling CrashChild.
int answerOfCallback = CR_CB_DODEFAULT;

int AddLastLogLine(CR_CRASH_CALLBACK_INFO* info)
{
    crAddProperty(u"LastLogLine", info->nSignal == SIGSEGV ? u"last line \u00E9" : u"Nothing");
    return answerOfCallback;
}

class CrashReporterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart; remove_all clears
        // what an earlier run with the same id may have left.
        folder = fs::temp_directory_path() / ("crash-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data" / "Log.txt") << "first line\nlast line\n";
    }

    void TearDown() override { fs::remove_all(folder); }

    // Installs the reporter in a child that then dies of the signal (raised, or a real fault); the
    // child's end is checked here.
    void CrashChild(int signal, bool realFault, bool folderGiven)
    {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must leave by the signal or _exit. Returning would run the remaining tests and
        // TearDown a second time and delete the folder under the parent. Exit code 2 means the
        // setup failed, 3 that the process survived the signal; the parent prints either one.
        if (child == 0)
        {
            std::u16string reports = Utf16((folder / "reports").string());
            std::u16string log = Utf16((folder / "data" / "Log.txt").string());
            CR_INSTALL_INFO info{};
            info.cb = sizeof(info);
            info.pszAppName = u"Vermora";
            info.pszAppVersion = u"4.1.102.757";
            info.pszUrl = u"http://localhost:8000/index.php/crashReport/uploadExternal";
            info.dwFlags = CR_INST_ALL_POSSIBLE_HANDLERS | CR_INST_HTTP_BINARY_ENCODING;
            info.pszErrorReportSaveDir = folderGiven ? reports.c_str() : nullptr;
            if (crInstall(&info) != 0 || crAddFile2(log.c_str(), nullptr, u"Log File", CR_AF_MAKE_FILE_COPY) != 0 ||
                crSetCrashCallback(&AddLastLogLine, nullptr) != 0)
                _exit(2);
            // An address the compiler can't see through, in the unmapped first page.
            volatile uintptr_t unmapped = 16;
            // The write faults at address 16, which the report must show as 0x10. raise sends the
            // signal without any faulting access.
            if (realFault)
                *reinterpret_cast<volatile int*>(unmapped) = 1;
            else
                raise(signal);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WTERMSIG has a meaning only for a child ended by a signal. A handler that wrote the
        // report and then exited normally would fail here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
    }

    // The one report folder below the base, or an empty path.
    static fs::path ReportFolder(const fs::path& base)
    {
        // With a second entry the result becomes a path that names no report, so the reading tests
        // fail instead of picking one at random.
        fs::path found;
        if (fs::exists(base))
            for (const fs::directory_entry& entry : fs::directory_iterator(base))
                found = found.empty() ? entry.path() : fs::path("more than one");
        return found;
    }

    fs::path folder;
};

TEST_F(CrashReporterTest, FatalSignalWritesTheReportAndTheProcessDiesOfIt)
{
    for (int signal : FatalSignals)
    {
        SCOPED_TRACE(signal);
        // ReportFolder expects a single report, so the one from the previous signal has to go
        // first.
        fs::remove_all(folder / "reports");
        CrashChild(signal, false, true);
        fs::path report = ReportFolder(folder / "reports");
        ASSERT_FALSE(report.empty());
        std::string text = ReadAll(report / "report.txt");
        EXPECT_NE(text.find("Application: Vermora\nVersion: 4.1.102.757\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Signal: " + std::to_string(signal) + " SIG"), std::string::npos) << text;
        std::string property =
            signal == SIGSEGV ? "Property LastLogLine: last line \xC3\xA9\n" : "Property LastLogLine: Nothing\n";
        EXPECT_NE(text.find(property), std::string::npos) << text;
        EXPECT_NE(text.find("File Log.txt: " + (folder / "data" / "Log.txt").string() + " (Log File), copied"),
                  std::string::npos)
            << text;
        EXPECT_EQ(ReadAll(report / "Log.txt"), "first line\nlast line\n");
    }
}

TEST_F(CrashReporterTest, RealFaultIsReportedWithItsAddressBesideTheLog)
{
    // The signal is only the expected end here; the fault itself raises it.
    CrashChild(SIGSEGV, true, false);
    fs::path report = ReportFolder(folder / "data" / "CrashReports");
    ASSERT_FALSE(report.empty()) << "no folder given: beside the first attached file";
    std::string text = ReadAll(report / "report.txt");
    EXPECT_NE(text.find("Address: 0x10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Property LastLogLine: last line"), std::string::npos) << text;
}

TEST_F(CrashReporterTest, CancelledByTheCallbackWritesNoReport)
{
    answerOfCallback = CR_CB_CANCEL;
    // The child must die of SIGABRT even when the report is cancelled; CrashChild checks that.
    CrashChild(SIGABRT, false, true);
    // Put back for the tests that follow in this process.
    answerOfCallback = CR_CB_DODEFAULT;
    EXPECT_TRUE(ReportFolder(folder / "reports").empty());
}

// Does nothing; its address is what the test recognises.
void Marker(int) {}

TEST_F(CrashReporterTest, UninstallPutsBackThePreviousHandlers)
{
    // Marker takes the place of the handlers found at the start, which are kept in original. The
    // reporter must replace Marker for each signal and put it back when uninstalled.
    struct sigaction marker = {};
    marker.sa_handler = &Marker;
    sigemptyset(&marker.sa_mask);
    struct sigaction original[std::size(FatalSignals)];
    for (size_t i = 0; i < std::size(FatalSignals); ++i)
        sigaction(FatalSignals[i], &marker, &original[i]);

    CR_INSTALL_INFO info{};
    info.cb = sizeof(info);
    info.pszAppName = u"Vermora";
    ASSERT_EQ(crInstall(&info), 0);
    EXPECT_NE(crInstall(&info), 0) << "installed once only";
    for (int signal : FatalSignals)
    {
        struct sigaction now = {};
        // A null new action only reads the current handler.
        sigaction(signal, nullptr, &now);
        EXPECT_NE(now.sa_handler, &Marker) << signal;
    }
    EXPECT_EQ(crUninstall(), 0);
    for (size_t i = 0; i < std::size(FatalSignals); ++i)
    {
        struct sigaction now = {};
        // One call both restores the handler from before the test and returns the one the
        // uninstall left, which must be Marker.
        sigaction(FatalSignals[i], &original[i], &now);
        EXPECT_EQ(now.sa_handler, &Marker) << FatalSignals[i];
    }
    EXPECT_NE(crUninstall(), 0) << "not installed any more";
    EXPECT_NE(crAddProperty(u"LastLogLine", u"x"), 0);
}

TEST_F(CrashReporterTest, FailedInstallationTellsWhy)
{
    CrashRptShim::Testing::FailNextInstall(u"No handlers today");
    CR_INSTALL_INFO info{};
    info.cb = sizeof(info);
    info.pszAppName = u"Vermora";
    EXPECT_NE(crInstall(&info), 0);
    char16_t text[256] = {};
    // The result is the number of characters without the terminator: the full text has 17, and a
    // buffer of 3 holds 2 and the terminator.
    EXPECT_EQ(crGetLastErrorMsg(text, 256), 17);
    EXPECT_EQ(std::u16string(text), u"No handlers today");
    char16_t cut[3] = {};
    EXPECT_EQ(crGetLastErrorMsg(cut, 3), 2);
    EXPECT_EQ(std::u16string(cut), u"No");

    info.cb = 0;
    EXPECT_NE(crInstall(&info), 0) << "a record of the wrong size";
}
} // namespace
