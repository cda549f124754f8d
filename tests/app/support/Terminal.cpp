/*
 * Opens a pseudo-terminal pair and gathers what is written to its device end on a background
 * thread. The thread appends to a text under a lock, and readers take copies under the same lock,
 * so waiting for output is a matter of polling those copies. The destructor joins the thread
 * before it closes the descriptors.
 */
#include "tests/app/support/Terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Vermora::Testing
{
Terminal::Terminal()
{
    controller = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0)
        throw std::runtime_error("no pseudo-terminal");
    device = ptsname(controller);
    deviceHandle = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (deviceHandle < 0 || tcgetattr(deviceHandle, &settings) != 0)
        throw std::runtime_error("the pseudo-terminal " + device + " cannot be opened");
    // Bytes as written: no line-end translation, no echo.
    cfmakeraw(&settings);
    tcsetattr(deviceHandle, TCSANOW, &settings);
    // Started last, so the thread finds the controller open and the device already raw.
    collector = std::thread([this] { Collect(); });
}

Terminal::~Terminal()
{
    stopping = true;
    collector.join();
    close(deviceHandle);
    close(controller);
}

void Terminal::Collect()
{
    char buffer[4096];
    while (!stopping)
    {
        pollfd ready{controller, POLLIN, 0};
        // The 50 ms limit is how long an idle thread can take to notice the stop flag, and so how
        // long the destructor may wait.
        if (poll(&ready, 1, 50) <= 0 || !(ready.revents & POLLIN))
            continue;
        ssize_t got = read(controller, buffer, sizeof buffer);
        if (got > 0)
        {
            std::lock_guard<std::mutex> held(lock);
            text.append(buffer, size_t(got));
        }
    }
}

std::string Terminal::GetText() const
{
    std::lock_guard<std::mutex> held(lock);
    return text;
}

bool Terminal::WaitForCount(const std::string& part, size_t count, std::chrono::milliseconds timeout) const
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // The text is counted before the clock is read, so even a zero timeout succeeds when the
    // output is already there.
    while (CountOf(GetText(), part) < count)
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // The search goes on behind each match, so overlaps don't count: "aaa" holds "aa" once.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
} // namespace Vermora::Testing
