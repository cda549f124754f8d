#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Monitor.h"

#include <windows.h>

#include <string>
#include <vector>

namespace Corvane::Graphics
{
// A Win32 display device, the adapter of the OpenGL backend.
class Win32Adapter : public Adapter
{
public:
    explicit Win32Adapter(const DISPLAY_DEVICEW& record);

    std::string GetId() override { return id; }
    std::string GetName() override { return name; }
    const std::vector<ptr<Monitor>>& GetMonitors() override;
    // A visible window made for OpenGL.
    ptr<Platform::Window> CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top, int32_t width,
                                                int32_t height) override;

private:
    DISPLAY_DEVICEW record;
    std::string id;
    std::string name;
    std::vector<ptr<Monitor>> monitors;
    bool monitorsEnumerated = false;
};
} // namespace Corvane::Graphics
