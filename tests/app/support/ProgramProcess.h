#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vermora::Testing
{
class GameFolder;

// How a program run ended.
struct ProgramEnd
{
    bool exited = false; // false: ended by a signal
    int code = 0;        // the exit status, or the signal
};

// Environment variables set for a program run, over the defaults.
using Environment = std::vector<std::pair<std::string, std::string>>;

// The game folder's program started from another working directory, with SDL's dummy audio (unless the
// environment names another driver) and the folder's leak suppressions; its stderr goes to errorOutput and its
// stdout to standardOutput (a file or a terminal) when one is given. The destructor ends a program still running.
class ProgramProcess
{
public:
    ProgramProcess(const GameFolder& folder, const std::filesystem::path& workingFolder,
                   const std::vector<std::string>& arguments, const Environment& environment = {},
                   const std::filesystem::path& errorOutput = {},
                   const std::filesystem::path& standardOutput = {});
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ~ProgramProcess();

    pid_t GetPid() const { return pid; }
    bool IsRunning();
    // Asks the program to quit as the session does (SIGTERM reaches it as a quit request).
    void RequestQuit() const;
    // Waits for the program to end; nothing when it still runs after the timeout.
    std::optional<ProgramEnd> WaitForEnd(std::chrono::seconds timeout);
    // The program's resident memory in kB (VmRSS), or -1 when it has ended.
    long ResidentKilobytes() const;

private:
    pid_t pid = -1;
    std::optional<ProgramEnd> end;
};
} // namespace Vermora::Testing
