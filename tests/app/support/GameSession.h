#pragma once

#include "tests/app/support/ProgramProcess.h"
#include "tests/app/support/ProgramWindow.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vermora::Testing
{
class GameFolder;

// One run of the program in a game folder, watched through its window and its "Log.txt".
class GameSession
{
public:
    // Starts the program from a working folder apart from the game folder ("--opengl": no Direct3D
    // attempt) and waits for its window; screenshots are named "<shotPrefix>-<name>.png" in shotFolder.
    // The program's standard output goes to standardOutput when one is named.
    GameSession(const GameFolder& folder, const std::string& shotFolder, const std::string& shotPrefix,
                const Environment& environment = {}, const std::filesystem::path& standardOutput = {});
    // Keeps this run's log beside the screenshots, for people to read.
    ~GameSession();

    ProgramProcess& Process() { return *process; }
    ProgramWindow& Window() { return window; }
    bool HasWindow() const { return windowShown; }

    // This run's "Log.txt".
    std::string LogOfThisRun() const;
    // Waits until this run's log holds the line (or a part of one); generous timeouts, no speed claim.
    bool WaitForLog(const std::string& text, std::chrono::seconds timeout);
    // Waits until a screenshot passes the check; the last one taken is kept in `last`.
    bool WaitForScreen(const std::function<bool(const Screenshot&)>& check, std::chrono::seconds timeout,
                       Screenshot& last);
    // Shoots the window and writes the picture under this session's name.
    Screenshot ShootAs(const std::string& name);
    // Asks the program to quit and waits for it to end.
    std::optional<ProgramEnd> Quit(std::chrono::seconds timeout);

private:
    const GameFolder& folder;
    std::string shotFolder;
    std::string shotPrefix;
    std::unique_ptr<ProgramProcess> process;
    ProgramWindow window;
    bool windowShown = false;
};

// Lines of a log that report an error or a failure.
std::vector<std::string> ErrorLines(const std::string& log);
} // namespace Vermora::Testing
