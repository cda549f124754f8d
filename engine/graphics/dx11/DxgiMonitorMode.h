#pragma once

#include "engine/graphics/MonitorMode.h"

#include <dxgi.h>

namespace Corvane::Graphics
{
// A display mode of a DXGI output; its name is made once, e.g. "1920x1080, 32 bit, 60 Hz, progressive".
class DxgiMonitorMode : public MonitorMode
{
public:
    explicit DxgiMonitorMode(const DXGI_MODE_DESC& desc);

    int32_t GetWidth() override { return int32_t(desc.Width); }
    int32_t GetHeight() override { return int32_t(desc.Height); }
    float GetRefreshRate() override;
    std::string GetName() override { return name; }

    const DXGI_MODE_DESC& GetDesc() const { return desc; }

private:
    DXGI_MODE_DESC desc;
    std::string name;
};
} // namespace Corvane::Graphics
