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
class Monitor;

// A graphics adapter of one backend.
class Adapter : public Object
{
public:
    // UTF-8 identity of the adapter.
    virtual std::string GetId() = 0;
    // UTF-8 description for people.
    virtual std::string GetName() = 0;
    // Listed on the first call and kept.
    virtual const std::vector<ptr<Monitor>>& GetMonitors() = 0;
    // The game window made the way this backend needs it.
    virtual ptr<Platform::Window> CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top,
                                                        int32_t width, int32_t height) = 0;

protected:
    Adapter() = default;
};
} // namespace Corvane::Graphics
