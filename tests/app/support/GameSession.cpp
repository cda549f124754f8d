/*
 * Ties one program process, its X window and its log file together for a test. The constructor
 * clears the old log, starts the program and looks for its window; the waits then poll the log or
 * fresh screenshots until a condition holds, time runs out or the program ends. Destruction stops
 * the program first and then copies the log to the screenshot folder. The game folder is held by
 * reference and must outlive the session.
 */
#include "tests/app/support/GameSession.h"

#include "tests/app/support/GameFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Vermora::Testing
{
namespace
{
// The check runs at least once, even with a zero timeout, and once more after the deadline or the
// program's end, so a line written just before an exit still counts.
template <typename Check> bool WaitUntil(Check check, std::chrono::seconds timeout, ProgramProcess& process)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!check())
    {
        if (std::chrono::steady_clock::now() >= deadline || !process.IsRunning())
            return check();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

std::string Lowered(std::string text)
{
    // tolower is undefined for negative values other than EOF, so bytes above 127 have to arrive
    // as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
} // namespace

GameSession::GameSession(const GameFolder& folder, const std::string& shotFolder, const std::string& shotPrefix,
                         const Environment& environment, const std::filesystem::path& standardOutput)
    : folder(folder), shotFolder(shotFolder), shotPrefix(shotPrefix)
{
    std::filesystem::create_directories(shotFolder);
    // The program starts its log again; the one of a run before must not answer for this run.
    std::filesystem::remove(folder.GetRoot() / "Log.txt");
    // A working folder apart from the game folder: the program must find its data beside itself.
    process = std::make_unique<ProgramProcess>(folder, std::filesystem::temp_directory_path(),
                                               std::vector<std::string>{"--opengl"}, environment,
                                               std::filesystem::path(), standardOutput);
    // A window that doesn't appear within 60 s is recorded, not thrown; callers ask HasWindow.
    windowShown = window.WaitForWindowOf(process->GetPid(), std::chrono::seconds(60));
}

GameSession::~GameSession()
{
    // The process must be gone before the log is copied, or lines it still writes would be missing
    // from the copy.
    process.reset();
    std::ofstream(std::filesystem::path(shotFolder) / (shotPrefix + "-Log.txt"), std::ios::binary) << LogOfThisRun();
}

std::string GameSession::LogOfThisRun() const
{
    return folder.Read("Log.txt");
}

bool GameSession::WaitForLog(const std::string& text, std::chrono::seconds timeout)
{
    return WaitUntil([&] { return LogOfThisRun().find(text) != std::string::npos; }, timeout, *process);
}

bool GameSession::WaitForScreen(const std::function<bool(const Screenshot&)>& check, std::chrono::seconds timeout,
                                Screenshot& last)
{
    return WaitUntil(
        [&]
        {
            // An empty shot counts as not passed. After a timeout `last` holds the final attempt,
            // which may be empty.
            last = window.Shoot();
            return !last.IsEmpty() && check(last);
        },
        timeout, *process);
}

Screenshot GameSession::ShootAs(const std::string& name)
{
    Screenshot shot = window.Shoot();
    if (!shot.IsEmpty())
        shot.Save(std::filesystem::path(shotFolder) / (shotPrefix + "-" + name + ".png"));
    return shot;
}

std::optional<ProgramEnd> GameSession::Quit(std::chrono::seconds timeout)
{
    // When the timeout passes, the result is empty and the program runs on until the session is
    // destroyed.
    process->RequestQuit();
    return process->WaitForEnd(timeout);
}

std::vector<std::string> ErrorLines(const std::string& log)
{
    std::vector<std::string> errors;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line))
    {
        // The search ignores case but the line is kept as written. It looks for parts of words:
        // "Failed to open" matches through "fail", and so would "0 errors".
        std::string lowered = Lowered(line);
        if (lowered.find("error") != std::string::npos || lowered.find("fail") != std::string::npos ||
            lowered.find("exception") != std::string::npos || lowered.find("unknown") != std::string::npos)
            errors.push_back(line);
    }
    return errors;
}
} // namespace Vermora::Testing
