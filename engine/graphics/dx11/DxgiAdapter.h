#pragma once

#include "engine/graphics/Adapter.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <dxgi.h>

namespace Corvane::Graphics
{
// A DXGI adapter; its description is read once at construction.
class DxgiAdapter : public Adapter
{
public:
    // "Can't get adapter desc", wrapped as "Can't create DXGI Adapter".
    explicit DxgiAdapter(const ComPointer<IDXGIAdapter>& adapter);

    // The LUID as "high.low": high signed, low unsigned.
    std::string GetId() override;
    std::string GetName() override;
    const std::vector<ptr<Monitor>>& GetMonitors() override;
    ptr<Platform::Window> CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top, int32_t width,
                                                int32_t height) override;

    IDXGIAdapter* GetInterface() const { return adapter.Get(); }

private:
    ComPointer<IDXGIAdapter> adapter;
    DXGI_ADAPTER_DESC desc{};
    std::vector<ptr<Monitor>> monitors;
    bool monitorsListed = false;
};
} // namespace Corvane::Graphics
