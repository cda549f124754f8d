/*
 * Exposes a graphics adapter's identity, its monitors and a way to open a window for it. Identity
 * comes from the stored description, while monitors are enumerated on first request and then kept.
 */
#include "engine/graphics/dx11/DxgiAdapter.h"

#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/DxgiMonitor.h"
#include "engine/platform/Win32Window.h"

namespace Corvane::Graphics
{
DxgiAdapter::DxgiAdapter(const ComPointer<IDXGIAdapter>& adapter) : adapter(adapter)
{
    // The lambda captures only this, so the member is named explicitly; the constructor parameter
    // has the same name.
    WrapFailures("Can't create DXGI Adapter",
                 [this] { CheckResult(this->adapter->GetDesc(&desc), "Can't get adapter desc"); });
}

std::string DxgiAdapter::GetId()
{
    // A LUID with high part 0 and low part 51234 gives "0.51234". Windows keeps LUIDs unique only
    // until restart, so do not store the id.
    return std::to_string(desc.AdapterLuid.HighPart) + "." + std::to_string(desc.AdapterLuid.LowPart);
}

std::string DxgiAdapter::GetName()
{
    return Utf16ToUtf8(desc.Description);
}

const std::vector<ptr<Monitor>>& DxgiAdapter::GetMonitors()
{
    if (monitorsListed)
        return monitors;
    WrapFailures("Can't get monitors of DXGI adapter", [this] {
        std::vector<ptr<Monitor>> listed;
        for (UINT i = 0;; ++i)
        {
            ComPointer<IDXGIOutput> output;
            HRESULT result = adapter->EnumOutputs(i, output.Receive());
            if (result == DXGI_ERROR_NOT_FOUND)
                break;
            CheckResult(result, "Error enumerating outputs");
            listed.push_back(new DxgiMonitor(output));
        }
        // Reached only after every output was wrapped, so an error leaves no partial list behind.
        // An adapter without outputs caches an empty one.
        monitors = std::move(listed);
        monitorsListed = true;
    });
    return monitors;
}

ptr<Platform::Window> DxgiAdapter::CreateOptimizedWindow(const std::string& title, int32_t left, int32_t top,
                                                         int32_t width, int32_t height)
{
    return Platform::Win32Window::CreateForDirectX(title, left, top, width, height);
}
} // namespace Corvane::Graphics
