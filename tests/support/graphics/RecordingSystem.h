#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Monitor.h"
#include "engine/graphics/System.h"
#include "tests/support/graphics/RecordingLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Graphics
{
// A graphics backend that draws nothing: it records what it is asked in its log.
class RecordingSystem : public System
{
public:
    // The devices it makes report these instancing bits.
    explicit RecordingSystem(uint32_t instancingCaps = 3);

    // One adapter.
    const std::vector<ptr<Adapter>>& GetAdapters() override;
    ptr<Device> CreateDevice(const ptr<Adapter>& adapter) override;
    ptr<Context> CreateContext(const ptr<Device>& device) override;

    const ptr<RecordingLog>& GetLog() const { return log; }

private:
    ptr<RecordingLog> log;
    uint32_t instancingCaps;
    std::vector<ptr<Adapter>> adapters;
};

class RecordingAdapter : public Adapter
{
public:
    std::string GetId() override { return "recording"; }
    std::string GetName() override { return "Recording adapter"; }
    // No monitors.
    const std::vector<ptr<Monitor>>& GetMonitors() override { return monitors; }
    // A Win32 window for Direct3D.
    ptr<Platform::Window> CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top, int32_t width,
                                                int32_t height) override;

private:
    std::vector<ptr<Monitor>> monitors;
};
} // namespace Corvane::Graphics
