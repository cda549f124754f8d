#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Platform
{
class Window;
} // namespace Corvane::Platform

namespace Corvane::Graphics
{
class MonitorMode;

// A display attached to an adapter.
class Monitor : public Object
{
public:
    // Desktop pixels.
    struct Rect
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };

    // UTF-8 strings.
    virtual std::string GetId() = 0;
    virtual std::string GetName() = 0;
    // The full-screen modes, listed on the first call and kept.
    virtual const std::vector<ptr<MonitorMode>>& GetModes() = 0;
    // The mode closest to the size, or none.
    virtual ptr<MonitorMode> TryCreateMode(int32_t width, int32_t height) = 0;
    // The game window of that size centred on the monitor.
    virtual ptr<Platform::Window> CreateWindowCentered(const std::string& title, int32_t width, int32_t height) = 0;
    virtual Rect GetRect() = 0;

protected:
    Monitor() = default;
};
} // namespace Corvane::Graphics
