#pragma once

#include "engine/graphics/System.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <dxgi.h>

namespace Corvane::Graphics
{
// The Direct3D 11 backend, reached through functions looked up in "dxgi.dll" and "d3d11.dll".
class Dx11System : public System
{
public:
    // True when both DLLs load; never raises.
    static bool IsSupported();

    // Made on first need with CreateDXGIFactory and kept: "Can't create DXGI Factory".
    IDXGIFactory* GetFactory();

    const std::vector<ptr<Adapter>>& GetAdapters() override;
    ptr<Device> CreateDevice(const ptr<Adapter>& adapter) override;
    ptr<Context> CreateContext(const ptr<Device>& device) override;

private:
    ComPointer<IDXGIFactory> factory;
    std::vector<ptr<Adapter>> adapters;
    bool adaptersListed = false;
};
} // namespace Corvane::Graphics
