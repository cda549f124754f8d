#pragma once

#include "tests/app/support/Screenshot.h"

#include <sys/types.h>

#include <chrono>
#include <string>

typedef struct _XDisplay Display;

namespace Vermora::Testing
{
// How the window manager is asked to show a window, read from the window's properties: its frame, whether
// the player may resize it and how small, and where it is.
struct WindowFrame
{
    bool decorated = false;
    bool resizable = false;
    int minimumWidth = 0;
    int minimumHeight = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The top-level window of another process on the X display named by DISPLAY, seen and driven as a player
// does: screenshots of its client area, and real key presses and mouse clicks through the XTEST extension.
class ProgramWindow
{
public:
    // Connects to the display; raises std::runtime_error when there is none or it lacks XTEST.
    ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;
    ~ProgramWindow();

    // Waits for a mapped top-level window of that process; false when none shows before the timeout.
    bool WaitForWindowOf(pid_t pid, std::chrono::seconds timeout);
    std::string GetTitle() const;
    // The client area now; empty when the window is gone.
    Screenshot Shoot() const;

    // Keys by X key name ("Return", "Down", "a", "space"); each press is followed by its release.
    void TapKey(const std::string& keyName, std::chrono::milliseconds held = std::chrono::milliseconds(60));
    void PressKey(const std::string& keyName);
    void ReleaseKey(const std::string& keyName);
    // Types letters and digits one key at a time.
    void Type(const std::string& text);
    // A left click at a point of the client area.
    void Click(int x, int y);
    // Mouse buttons by X number (1 is the left) and pointer motion by a distance, as a player's mouse gives
    // them.
    void PressButton(int button);
    void ReleaseButton(int button);
    void MoveMouseBy(int dx, int dy);

    WindowFrame ReadFrame() const;
    // Sizes the client area, as a player dragging the window's edge does.
    void Resize(int width, int height);

private:
    void Focus();
    void SendKey(const std::string& keyName, bool down);

    Display* display = nullptr;
    unsigned long window = 0;
};
} // namespace Vermora::Testing
