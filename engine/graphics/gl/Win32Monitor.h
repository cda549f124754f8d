#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Monitor.h"
#include "engine/graphics/MonitorMode.h"

#include <windows.h>

#include <string>
#include <vector>

namespace Corvane::Graphics
{
// A monitor of a Win32 display device; its rectangle is always the primary screen's.
class Win32Monitor : public Monitor
{
public:
    explicit Win32Monitor(const DISPLAY_DEVICEW& record);

    std::string GetId() override { return id; }
    std::string GetName() override { return name; }
    const std::vector<ptr<MonitorMode>>& GetModes() override;
    // This backend matches no modes: always none.
    ptr<MonitorMode> TryCreateMode(int32_t width, int32_t height) override;
    // Raises "Can't create window centered in Win32 monitor" around the window's failure.
    ptr<Platform::Window> CreateWindowCentered(const std::string& title, int32_t width, int32_t height) override;
    Rect GetRect() override;

    // Where a window of that size is centred in the rectangle.
    static void CenterIn(const Rect& rect, int32_t width, int32_t height, int32_t& left, int32_t& top);

private:
    DISPLAY_DEVICEW record;
    std::string id;
    std::string name;
    std::vector<ptr<MonitorMode>> modes;
    bool modesEnumerated = false;
};
} // namespace Corvane::Graphics
