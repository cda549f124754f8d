/*
 * Ties the recording backend together: the system makes the log and passes that same log to its
 * devices and contexts, so their calls land in one list in the order they happen. Adapters and
 * devices of another backend are refused with a raise.
 */
#include "tests/support/graphics/RecordingSystem.h"

#include "engine/base/Exception.h"
#include "engine/platform/Win32Window.h"
#include "tests/support/graphics/RecordingContext.h"
#include "tests/support/graphics/RecordingDevice.h"

namespace Corvane::Graphics
{
RecordingSystem::RecordingSystem(uint32_t instancingCaps) : log(new RecordingLog()), instancingCaps(instancingCaps)
{
}

const std::vector<ptr<Adapter>>& RecordingSystem::GetAdapters()
{
    // Made at the first request and then kept, so later calls give the same adapter.
    if (adapters.empty())
        adapters.push_back(new RecordingAdapter());
    return adapters;
}

ptr<Device> RecordingSystem::CreateDevice(const ptr<Adapter>& adapter)
{
    if (!adapter.DynamicCast<RecordingAdapter>())
        throw new Exception("Wrong adapter type");
    return new RecordingDevice(this, log, instancingCaps);
}

ptr<Context> RecordingSystem::CreateContext(const ptr<Device>& device)
{
    // The context needs the recording type, not just any Device, so the cast result is what it is
    // given.
    ptr<RecordingDevice> recordingDevice = device.DynamicCast<RecordingDevice>();
    if (!recordingDevice)
        throw new Exception("Wrong device type");
    return new RecordingContext(recordingDevice, log);
}

ptr<Platform::Window> RecordingAdapter::CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top,
                                                              int32_t width, int32_t height)
{
    return Platform::Win32Window::CreateForDirectX(title, left, top, width, height);
}
} // namespace Corvane::Graphics
