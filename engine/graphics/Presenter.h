#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane::Graphics
{
class Device;
class FrameBuffer;
class MonitorMode;

// The swap chain of a window.
class Presenter : public Object
{
public:
    virtual ptr<Device> GetDevice() = 0;
    // The back-buffer size in pixels: the window's client size.
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;
    // The presenter's own frame buffer; its colour target 0 is the window's back buffer.
    virtual ptr<FrameBuffer> GetFrameBuffer() = 0;
    // None is windowed; a mode is full screen in that mode.
    virtual void SetMode(const ptr<MonitorMode>& mode) = 0;
    // Vertical blanks to wait at each present: 1 at first, 0 without vertical sync.
    virtual void SetSwapInterval(int32_t interval) = 0;
    // Shows the finished back buffer.
    virtual void Present() = 0;
    // Follows a new client size of the window; 0 x 0 while it is minimised.
    virtual void Resize(int32_t width, int32_t height) = 0;

protected:
    Presenter() = default;
};
} // namespace Corvane::Graphics
