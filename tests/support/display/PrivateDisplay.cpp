/*
 * Starts an Xvfb server, learns its display number through a pipe and points DISPLAY at it. A step
 * that fails leaves the name empty, and the destructor undoes only what was done.
 */
#include "tests/support/display/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace TestSupport
{
namespace
{
// Xvfb writes the number it took, then a newline, to the descriptor it is given.
std::string ReadDisplayNumber(int descriptor)
{
    std::string number;
    // The 30 seconds apply to each byte, not to the whole number.
    pollfd wait{descriptor, POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 30000) > 0 && read(descriptor, &c, 1) == 1 && c != '\n')
        number += c;
    // Without the newline the number may be cut short, so a timeout or a closed pipe gives an
    // empty string.
    return c == '\n' ? number : std::string();
}
} // namespace

PrivateDisplay::PrivateDisplay()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    const std::string descriptor = std::to_string(pipeEnds[1]);
    const char* arguments[] = {"Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child needs only the write end, whose number it gets as an argument.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&server, "Xvfb", &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, a server that died would never show as the end of the pipe.
    close(pipeEnds[1]);
    const std::string number = spawned == 0 ? ReadDisplayNumber(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    // A failed spawn leaves the pid unspecified, and the destructor signals any positive one.
    if (spawned != 0)
        server = -1;
    if (number.empty())
        return;
    name = ":" + number;
    if (const char* display = std::getenv("DISPLAY"))
    {
        // Copied, because the setenv below may invalidate the pointer.
        previous = display;
        hadPrevious = true;
    }
    setenv("DISPLAY", name.c_str(), 1);
}

PrivateDisplay::~PrivateDisplay()
{
    if (!name.empty())
    {
        if (hadPrevious)
            setenv("DISPLAY", previous.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    if (server > 0)
    {
        kill(server, SIGTERM);
        // Reaps the server so that no zombie is left.
        waitpid(server, nullptr, 0);
    }
}
} // namespace TestSupport
