#pragma once

namespace Vermora::Virevoru
{
// The main window holder as the Core uses it.
class IMainWindow4Core
{
public:
    virtual ~IMainWindow4Core() = default;
    // Sets the holder's full-screen flag and the window's mode.
    virtual void SetFullScreen(bool on) = 0;
    // Closes the game window; the message loop then ends.
    virtual void Close() = 0;
};
} // namespace Vermora::Virevoru
