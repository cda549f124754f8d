/*
 * Declares a presenter whose state tests can read back through getters beside its log lines. It
 * owns its device, window and frame buffer through ptr, while the frame buffer points back with a
 * plain pointer, which avoids an ownership cycle.
 */
#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Presenter.h"
#include "tests/support/graphics/RecordingLog.h"

#include <cstdint>

namespace Corvane::Platform
{
class Win32Window;
} // namespace Corvane::Platform

namespace Corvane::Graphics
{
class RecordingFrameBuffer;

// The window's presenter while it lives: size changes reach it and are logged as "Resize w h".
class RecordingPresenter : public Presenter
{
public:
    RecordingPresenter(const ptr<Device>& device, const ptr<RecordingLog>& log,
                       const ptr<Platform::Win32Window>& window);
    ~RecordingPresenter() override;

    ptr<Device> GetDevice() override { return device; }
    int32_t GetWidth() override { return width; }
    int32_t GetHeight() override { return height; }
    ptr<FrameBuffer> GetFrameBuffer() override;
    void SetMode(const ptr<MonitorMode>& mode) override;
    void SetSwapInterval(int32_t interval) override;
    void Present() override;
    void Resize(int32_t width, int32_t height) override;

    const ptr<MonitorMode>& GetMode() const { return mode; }
    int32_t GetSwapInterval() const { return swapInterval; }
    int32_t GetPresentCount() const { return presents; }

private:
    ptr<Device> device;
    ptr<RecordingLog> log;
    RecordingLog::Tracker tracker;
    ptr<Platform::Win32Window> window;
    // Can be held by others after the presenter ends; its plain pointer to the presenter must not
    // be followed then.
    ptr<RecordingFrameBuffer> frameBuffer;
    // Null while windowed.
    ptr<MonitorMode> mode;
    // Starts as the window's client width; after that only Resize changes it.
    int32_t width;
    int32_t height;
    // This starting value is not logged; only SetSwapInterval writes a line.
    int32_t swapInterval = 1;
    int32_t presents = 0;
};
} // namespace Corvane::Graphics
