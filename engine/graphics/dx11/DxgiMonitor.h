#pragma once

#include "engine/graphics/Monitor.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <dxgi.h>

namespace Corvane::Graphics
{
// An output of a DXGI adapter; its description is read once at construction.
class DxgiMonitor : public Monitor
{
public:
    // "Can't get desc", wrapped as "Can't create DXGI monitor".
    explicit DxgiMonitor(const ComPointer<IDXGIOutput>& output);

    // The monitor handle as eight upper-case hexadecimal digits.
    std::string GetId() override;
    std::string GetName() override;
    const std::vector<ptr<MonitorMode>>& GetModes() override;
    ptr<MonitorMode> TryCreateMode(int32_t width, int32_t height) override;
    ptr<Platform::Window> CreateWindowCentered(const std::string& title, int32_t width, int32_t height) override;
    Rect GetRect() override;

    // Where a window of the size sits centred in the rectangle (integer halves, toward zero).
    static void CenterIn(const Rect& rect, int32_t width, int32_t height, int32_t& left, int32_t& top);

private:
    ComPointer<IDXGIOutput> output;
    DXGI_OUTPUT_DESC desc{};
    std::vector<ptr<MonitorMode>> modes;
    bool modesListed = false;
};
} // namespace Corvane::Graphics
