#pragma once

#include <string>
#include <sys/types.h>

namespace TestSupport
{
// An X server of the test's own: Xvfb on a display number it picks itself, with DISPLAY pointed at it for
// this process and the programs it starts, so a test that drives a window with input events shares its
// keyboard focus with nobody. The server is stopped and DISPLAY put back when this goes.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N", or empty when the server did not start (DISPLAY is then left as it was).
    const std::string& GetName() const { return name; }

private:
    pid_t server = -1;
    std::string name;
    std::string previous;
    bool hadPrevious = false;
};
} // namespace TestSupport
