/*
 * Starts the program as a child process, tracks its end and cleans it up. The constructor forks,
 * and the child sets up its folder, streams and environment before it becomes the program.
 * IsRunning is where the exit status is collected, and it stores the result in `end`; WaitForEnd
 * and the destructor both build on it.
 */
#include "tests/app/support/ProgramProcess.h"

#include "tests/app/support/GameFolder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace Vermora::Testing
{
namespace
{
// In the child: the output goes to the file or terminal, when one is named.
bool RedirectTo(const std::filesystem::path& output, int stream)
{
    if (output.empty())
        return true;
    // O_NOCTTY keeps a terminal opened here from becoming the controlling one. O_CLOEXEC closes
    // this descriptor at exec, while the copy made by dup2 stays open.
    int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0644);
    return fd >= 0 && dup2(fd, stream) >= 0;
}
} // namespace

ProgramProcess::ProgramProcess(const GameFolder& folder, const std::filesystem::path& workingFolder,
                               const std::vector<std::string>& arguments, const Environment& environment,
                               const std::filesystem::path& errorOutput,
                               const std::filesystem::path& standardOutput)
{
    std::string program = folder.GetProgram().string();
    std::string leaks = "suppressions=" + folder.GetSuppressions().string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of `words`, which must stay unchanged until execv; the
    // list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
    {
        // The child leaves by _exit, so it neither runs the test's exit handlers nor flushes its
        // copied buffers. Status 126 means the setup failed, 127 that the program couldn't be
        // started.
        if (chdir(workingFolder.c_str()) != 0)
            _exit(126);
        if (!RedirectTo(errorOutput, STDERR_FILENO) || !RedirectTo(standardOutput, STDOUT_FILENO))
            _exit(126);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LSAN_OPTIONS", leaks.c_str(), 1);
        // Set after the defaults and with overwriting on, so the caller's value wins, for example
        // another SDL_AUDIODRIVER.
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
}

ProgramProcess::~ProgramProcess()
{
    // A child already collected is not signalled, as its pid may belong to another process by now.
    // The waitpid after the kill leaves no zombie.
    if (IsRunning())
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool ProgramProcess::IsRunning()
{
    if (end)
        return false;
    int status = 0;
    // With WNOHANG this returns 0 at once while the child runs. A status can be collected only
    // once, hence the early return when `end` is set.
    if (waitpid(pid, &status, WNOHANG) != pid)
        return true;
    // An exit with status 3 becomes {true, 3}, a death by SIGKILL {false, 9}.
    end = WIFEXITED(status) ? ProgramEnd{true, WEXITSTATUS(status)} : ProgramEnd{false, WTERMSIG(status)};
    return false;
}

void ProgramProcess::RequestQuit() const
{
    kill(pid, SIGTERM);
}

std::optional<ProgramEnd> ProgramProcess::WaitForEnd(std::chrono::seconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // IsRunning comes before the clock, so an end is noticed even when the deadline has just
    // passed.
    while (IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return end;
}

long ProgramProcess::ResidentKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
    {
        // The file is read word by word, and the number follows its label. A zombie has no such
        // entry and gives -1.
        if (word == "VmRSS:")
        {
            long kilobytes = -1;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}
} // namespace Vermora::Testing
