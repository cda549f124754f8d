/*
 * Pretends to present to a window: it keeps the last size, mode and swap interval, counts the
 * presents and logs each of these calls. Construction registers it with the window and destruction
 * takes it out again.
 */
#include "tests/support/graphics/RecordingPresenter.h"

#include "engine/graphics/MonitorMode.h"
#include "engine/platform/Win32Window.h"
#include "tests/support/graphics/RecordingResources.h"

#include <string>

namespace Corvane::Graphics
{
RecordingPresenter::RecordingPresenter(const ptr<Device>& device, const ptr<RecordingLog>& log,
                                       const ptr<Platform::Win32Window>& window)
    : device(device), log(log), tracker(log, "Presenter"), window(window),
      frameBuffer(new RecordingFrameBuffer(device, log, this)), width(window->GetClientWidth()),
      height(window->GetClientHeight())
{
    // Colour target 0 is a back buffer without a texture, so its GetTexture answers null.
    frameBuffer->SetColorBuffer(0, new RecordingRenderBuffer(device, log, nullptr));
    // Comes last, when the frame buffer and size are ready for calls from the window.
    window->SetPresenter(this);
}

RecordingPresenter::~RecordingPresenter()
{
    // The window may outlive the presenter and must not keep pointing at it.
    window->SetPresenter(nullptr);
}

ptr<FrameBuffer> RecordingPresenter::GetFrameBuffer()
{
    return frameBuffer;
}

void RecordingPresenter::SetMode(const ptr<MonitorMode>& newMode)
{
    mode = newMode;
    log->Call(mode ? "SetMode " + mode->GetName() : "SetMode windowed");
}

void RecordingPresenter::SetSwapInterval(int32_t interval)
{
    swapInterval = interval;
    log->Call("SetSwapInterval " + std::to_string(interval));
}

void RecordingPresenter::Present()
{
    ++presents;
    log->Call("Present");
}

void RecordingPresenter::Resize(int32_t newWidth, int32_t newHeight)
{
    width = newWidth;
    height = newHeight;
    log->Call("Resize " + std::to_string(width) + " " + std::to_string(height));
}
} // namespace Corvane::Graphics
