#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <string>

namespace Corvane::Graphics
{
// A full-screen display mode of a monitor.
class MonitorMode : public Object
{
public:
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;
    // Hz, 0 when unknown.
    virtual float GetRefreshRate() = 0;
    // UTF-8 text for people.
    virtual std::string GetName() = 0;

protected:
    MonitorMode() = default;
};
} // namespace Corvane::Graphics
