/*
 * Checks an address and starts the desktop's opener on it as a separate process, waiting for its
 * end on a detached thread.
 */
#include "render/screens/SupportPage.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace Vermora::Render
{
bool IsOpenableAddress(const std::string& address)
{
    const std::string scheme = "https://";
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0)
        return false;
    for (char c : address)
    {
        // As a signed char, a byte above 0x7F would be negative and fail the control character
        // test.
        auto code = static_cast<unsigned char>(c);
        if (code <= 0x20 || code == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`')
            return false;
    }
    return true;
}

bool OpenInBrowser(const std::string& address)
{
    if (!IsOpenableAddress(address))
        return false;
    std::string program = "xdg-open";
    // The argument array needs writable strings, hence the copies.
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The opener returns at once; reap it without holding the game thread.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means the opener was started, not that a page appeared.
    return true;
}
} // namespace Vermora::Render
