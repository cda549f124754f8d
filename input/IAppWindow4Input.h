#pragma once

namespace Vermora::UserInput
{
// The window holder's face toward the input layer.
class IAppWindow4Input
{
public:
    virtual ~IAppWindow4Input() = default;
    // Hides the system cursor and clips it to the client area.
    virtual void CaptureCursor() = 0;
    // Shows the system cursor and frees it.
    virtual void ReleaseCursor() = 0;
    // The selection cursor while the pointer is over something the renderer handles, else the normal one.
    virtual void ShowSelectionCursor(bool selected) = 0;
    virtual bool IsFullScreen() const = 0;
    // Switches the window and keeps the holder's flag.
    virtual void SetFullScreen(bool on) = 0;
};
} // namespace Vermora::UserInput
