/*
 * Loads the DXGI and Direct3D 11 entry points at run time and builds the backend's objects from
 * them. The factory is created on demand and lists the adapters; one of those adapters is needed
 * to create a device, and that device to create a context. The factory and the adapter list are
 * cached without any locking here.
 */
#include "engine/graphics/dx11/Dx11System.h"

#include "engine/graphics/dx11/DllFunction.h"
#include "engine/graphics/dx11/Dx11Context.h"
#include "engine/graphics/dx11/Dx11Device.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/DxgiAdapter.h"
#include "engine/platform/DllCache.h"

#include <d3d11.h>

namespace Corvane::Graphics
{
bool Dx11System::IsSupported()
{
    try
    {
        Platform::DllCache::Load("dxgi.dll");
        Platform::DllCache::Load("d3d11.dll");
        return true;
    }
    catch (Exception* error)
    {
        // Exceptions are thrown as pointers, so the caught one is given to a ptr to own it before
        // the failure becomes a plain false.
        ptr<Exception> dropped(error);
        return false;
    }
}

IDXGIFactory* Dx11System::GetFactory()
{
    if (!factory)
    {
        auto create = GetDllFunction<PFN_CREATE_DXGI_FACTORY>("dxgi.dll", "CreateDXGIFactory");
        ComPointer<IDXGIFactory> made;
        CheckResult(create(IID_IDXGIFactory, reinterpret_cast<void**>(made.Receive())), "Can't create DXGI Factory");
        // Stored only after the result is checked, so a failed attempt leaves the member empty and
        // the next call tries again.
        factory = made;
    }
    return factory.Get();
}

const std::vector<ptr<Adapter>>& Dx11System::GetAdapters()
{
    // The flag, not the list's size, marks the work as done, so an empty result is cached too.
    // Adapters that appear later are not picked up.
    if (adaptersListed)
        return adapters;
    WrapFailures("Can't get adapters of DirectX 11 system", [this] {
        IDXGIFactory* dxgi = GetFactory();
        std::vector<ptr<Adapter>> listed;
        for (UINT i = 0;; ++i)
        {
            ComPointer<IDXGIAdapter> adapter;
            HRESULT result = dxgi->EnumAdapters(i, adapter.Receive());
            // DXGI reports the end of the list with this code, so it ends the loop before
            // CheckResult could treat it as an error.
            if (result == DXGI_ERROR_NOT_FOUND)
                break;
            CheckResult(result, "Error enumerating adapters");
            listed.push_back(new DxgiAdapter(adapter));
        }
        // The list is published only when complete; a failure halfway leaves the cache untouched.
        adapters = std::move(listed);
        adaptersListed = true;
    });
    return adapters;
}

ptr<Device> Dx11System::CreateDevice(const ptr<Adapter>& adapter)
{
    return WrapFailures("Can't create DirectX 11 device", [&]() -> ptr<Device> {
        auto create = GetDllFunction<PFN_D3D11_CREATE_DEVICE>("d3d11.dll", "D3D11CreateDevice");
        ptr<DxgiAdapter> dxgiAdapter = adapter.DynamicCast<DxgiAdapter>();
        if (!dxgiAdapter)
            throw new Exception("Wrong adapter type");
        // Feature level 10.0 is the only one offered, so creation fails on hardware that lacks it
        // and never yields a higher level.
        const D3D_FEATURE_LEVEL levels[] = {D3D_FEATURE_LEVEL_10_0};
        D3D_FEATURE_LEVEL reached = D3D_FEATURE_LEVEL_10_0;
        ComPointer<ID3D11Device> device;
        ComPointer<ID3D11DeviceContext> context;
        // Direct3D requires the UNKNOWN driver type when an explicit adapter is passed. The
        // SINGLETHREADED flag turns off the runtime's locking, so the device must not be called
        // from several threads at once.
        CheckResult(create(dxgiAdapter->GetInterface(), D3D_DRIVER_TYPE_UNKNOWN, nullptr,
                           D3D11_CREATE_DEVICE_SINGLETHREADED, levels, 1, D3D11_SDK_VERSION, device.Receive(), &reached,
                           context.Receive()),
                    "Can't create device and context");
        return new Dx11Device(this, device, context);
    });
}

ptr<Context> Dx11System::CreateContext(const ptr<Device>& device)
{
    return WrapFailures("Can't create DirectX 11 context", [&]() -> ptr<Context> {
        ptr<Dx11Device> dx11Device = device.DynamicCast<Dx11Device>();
        if (!dx11Device)
            throw new Exception("Wrong device type");
        return new Dx11Context(dx11Device);
    });
}
} // namespace Corvane::Graphics
