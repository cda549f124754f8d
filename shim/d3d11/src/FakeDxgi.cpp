// The DXGI part of the fake: factory, adapters and outputs from the configured list, swap chains.

#include "FakeState.h"

#include <algorithm>
#include <cstring>

namespace D3D11Fake
{
namespace
{
// The enums print as numbers, so 1920 x 1080 at 60/1 in DXGI_FORMAT_R8G8B8A8_UNORM, progressive
// and with unspecified scaling, reads "1920x1080 60/1 Format=28 Scanline=1 Scaling=0".
std::string ModeText(const DXGI_MODE_DESC& mode)
{
    std::ostringstream text;
    text << mode.Width << "x" << mode.Height << " " << mode.RefreshRate.Numerator << "/" << mode.RefreshRate.Denominator
         << " Format=" << mode.Format << " Scanline=" << mode.ScanlineOrdering << " Scaling=" << mode.Scaling;
    return text.str();
}

// Size is deduced from the array, so the copy can't run past its end: at most Size - 1 characters
// are taken, and the place after them gets the terminator. A 32-character DeviceName holds the
// first 31 of a longer name.
template <size_t Size> void CopyText(WCHAR (&target)[Size], const std::u16string& text)
{
    size_t count = std::min(text.size(), Size - 1);
    std::copy_n(text.begin(), count, target);
    target[count] = 0;
}

// Answers from its own copy of the configured output. Each method logs its arguments through
// Record first and passes on a failure from there before it writes any result.
class FakeOutput : public Counted<IDXGIOutput>
{
public:
    explicit FakeOutput(const Output& config) : config(config) {}

    HRESULT GetDesc(DXGI_OUTPUT_DESC* desc) override
    {
        HRESULT result = Record("IDXGIOutput::GetDesc", "");
        if (FAILED(result))
            return result;
        CopyText(desc->DeviceName, config.deviceName);
        desc->Monitor = reinterpret_cast<HMONITOR>(config.monitor);
        return S_OK;
    }

    // Follows DXGI's two-call pattern: a null array asks for the number of modes, and a second
    // call passes an array with its capacity in count. Format and flags go into the log but don't
    // filter the list.
    HRESULT GetDisplayModeList(DXGI_FORMAT format, UINT flags, UINT* count, DXGI_MODE_DESC* modes) override
    {
        std::ostringstream detail;
        detail << "Format=" << format << " Flags=" << flags << " Count=" << *count
               << " Array=" << (modes ? "yes" : "no");
        HRESULT result = Record("IDXGIOutput::GetDisplayModeList", detail.str());
        if (FAILED(result))
            return result;
        if (modes == nullptr)
        {
            *count = UINT(config.modes.size());
            return S_OK;
        }
        // On entry count is the capacity, on return the number written. With two configured modes,
        // a capacity of 5 gives 2 and a capacity of 1 gives just the first mode.
        UINT filled = std::min(*count, UINT(config.modes.size()));
        std::copy_n(config.modes.begin(), filled, modes);
        *count = filled;
        return S_OK;
    }

    HRESULT FindClosestMatchingMode(const DXGI_MODE_DESC* mode, DXGI_MODE_DESC* closest, IUnknown* device) override
    {
        HRESULT result = Record("IDXGIOutput::FindClosestMatchingMode", ModeText(*mode) + " Device=" + Name(device));
        if (FAILED(result))
            return result;
        // min_element returns the end iterator for an empty list, which must not be dereferenced
        // below.
        if (config.modes.empty())
            return DXGI_ERROR_NOT_FOUND;
        // The distance is the difference in width plus that in height, widened to signed 64 bits
        // because subtracting UINTs would wrap when the candidate is smaller. On equal distances
        // min_element keeps the earlier mode: 1600 x 900 is 320 + 180 = 500 from both 1920 x 1080
        // and 1280 x 720, so the one listed first is returned.
        auto distance = [mode](const DXGI_MODE_DESC& m) {
            return std::abs(int64_t(m.Width) - int64_t(mode->Width)) +
                   std::abs(int64_t(m.Height) - int64_t(mode->Height));
        };
        *closest = *std::min_element(config.modes.begin(), config.modes.end(),
                                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        return S_OK;
    }

private:
    Output config;
};

class FakeAdapter : public Counted<IDXGIAdapter>
{
public:
    explicit FakeAdapter(const Adapter& config) : config(config) {}

    HRESULT GetDesc(DXGI_ADAPTER_DESC* desc) override
    {
        HRESULT result = Record("IDXGIAdapter::GetDesc", "");
        if (FAILED(result))
            return result;
        *desc = {};
        CopyText(desc->Description, config.description);
        desc->AdapterLuid = config.luid;
        return S_OK;
    }

    // Callers enumerate by raising the index until DXGI_ERROR_NOT_FOUND ends the loop. The out
    // pointer is nulled before any return, so it is defined on failure too. Asking twice for one
    // index gives two distinct objects.
    HRESULT EnumOutputs(UINT index, IDXGIOutput** output) override
    {
        HRESULT result = Record("IDXGIAdapter::EnumOutputs", "Index=" + std::to_string(index));
        *output = nullptr;
        if (FAILED(result))
            return result;
        if (index >= config.outputs.size())
            return DXGI_ERROR_NOT_FOUND;
        *output = new FakeOutput(config.outputs[index]);
        return S_OK;
    }

private:
    Adapter config;
};

// Owns one reference to a single back buffer, which is replaced as a whole on resize. The
// description is its own copy and is the source of the buffer's size and format.
class FakeSwapChain : public Counted<IDXGISwapChain>
{
public:
    // MakeBuffer reads desc, so it runs in the body, after the members have been initialised.
    FakeSwapChain(IUnknown* device, const DXGI_SWAP_CHAIN_DESC& desc) : device(device), desc(desc) { MakeBuffer(); }
    ~FakeSwapChain() override { backBuffer->Release(); }

    // QueryInterface gives the caller a reference of its own, which must be released before
    // ResizeBuffers can succeed. Only index 0 is accepted, whatever BufferCount says.
    HRESULT GetBuffer(UINT buffer, REFIID iid, void** surface) override
    {
        HRESULT result =
            Record("IDXGISwapChain::GetBuffer",
                   "Buffer=" + std::to_string(buffer) + " Texture2D=" + (iid == IID_ID3D11Texture2D ? "yes" : "no"));
        *surface = nullptr;
        if (FAILED(result))
            return result;
        if (buffer != 0)
            return DXGI_ERROR_INVALID_CALL;
        return backBuffer->QueryInterface(iid, surface);
    }

    // A failure set up through FailCall wins over the interval check: an interval of 5 returns
    // that failure if there is one, and DXGI_ERROR_INVALID_CALL otherwise.
    HRESULT Present(UINT syncInterval, UINT flags) override
    {
        HRESULT result = Record("IDXGISwapChain::Present",
                                "Interval=" + std::to_string(syncInterval) + " Flags=" + std::to_string(flags));
        // Intervals of 0 to 4 frames only.
        return SUCCEEDED(result) && syncInterval > 4 ? DXGI_ERROR_INVALID_CALL : result;
    }

    // The reference check comes before any change, so a refused resize leaves the description and
    // the buffer as they were. A count of 1 means only the swap chain's own reference is left.
    // After success the buffer is a new object, and callers have to fetch it again with GetBuffer.
    HRESULT ResizeBuffers(UINT count, UINT width, UINT height, DXGI_FORMAT format, UINT flags) override
    {
        std::ostringstream detail;
        detail << "Count=" << count << " " << width << "x" << height << " Format=" << format << " Flags=" << flags;
        HRESULT result = Record("IDXGISwapChain::ResizeBuffers", detail.str());
        if (FAILED(result))
            return result;
        // Real DXGI refuses while any reference to a back buffer is outstanding, bound views included.
        if (RefCount(backBuffer) > 1)
            return DXGI_ERROR_INVALID_CALL;
        // The description has to be updated before MakeBuffer, which takes size and format from
        // it. A width of 0 is stored as 0 here and raised to 1 only for the texture.
        desc.BufferCount = count;
        desc.BufferDesc.Width = width;
        desc.BufferDesc.Height = height;
        desc.BufferDesc.Format = format;
        backBuffer->Release();
        MakeBuffer();
        return S_OK;
    }

    // Logged only: neither the description nor the back buffer changes, so a new size takes effect
    // through ResizeBuffers alone.
    HRESULT ResizeTarget(const DXGI_MODE_DESC* mode) override
    {
        return Record("IDXGISwapChain::ResizeTarget", ModeText(*mode));
    }

    HRESULT SetFullscreenState(BOOL fullscreen, IDXGIOutput* target) override
    {
        return Record("IDXGISwapChain::SetFullscreenState",
                      "Fullscreen=" + std::to_string(fullscreen) + " Output=" + Name(target));
    }

private:
    void MakeBuffer()
    {
        // A window minimised to nothing still has a 1 x 1 buffer, as DXGI keeps.
        backBuffer = MakeBackBuffer(std::max(desc.BufferDesc.Width, 1u), std::max(desc.BufferDesc.Height, 1u),
                                    desc.BufferDesc.Format);
    }

    Held<IUnknown> device;
    DXGI_SWAP_CHAIN_DESC desc;
    // Holds a reference from MakeBackBuffer that the destructor and ResizeBuffers release by hand;
    // it is set again straight after the release in ResizeBuffers.
    ID3D11Texture2D* backBuffer = nullptr;
};

class FakeFactory : public Counted<IDXGIFactory>
{
public:
    // Copies the configured adapters, so changes made through Adapters() reach factories created
    // later but not this one.
    FakeFactory() : adapters(Adapters()) {}

    HRESULT EnumAdapters(UINT index, IDXGIAdapter** adapter) override
    {
        HRESULT result = Record("IDXGIFactory::EnumAdapters", "Index=" + std::to_string(index));
        *adapter = nullptr;
        if (FAILED(result))
            return result;
        if (index >= adapters.size())
            return DXGI_ERROR_NOT_FOUND;
        *adapter = new FakeAdapter(adapters[index]);
        return S_OK;
    }

    // The whole description goes into the log before anything can fail, so a refused creation can
    // still be examined. The window appears as yes or no, which keeps the text independent of the
    // handle's value.
    HRESULT CreateSwapChain(IUnknown* device, DXGI_SWAP_CHAIN_DESC* desc, IDXGISwapChain** swapChain) override
    {
        std::ostringstream detail;
        detail << "Device=" << Name(device) << " " << ModeText(desc->BufferDesc)
               << " Samples=" << desc->SampleDesc.Count << "/" << desc->SampleDesc.Quality
               << " Usage=" << desc->BufferUsage << " Buffers=" << desc->BufferCount
               << " Window=" << (desc->OutputWindow ? "yes" : "no") << " Windowed=" << desc->Windowed
               << " Effect=" << desc->SwapEffect << " Flags=" << desc->Flags;
        HRESULT result = Record("IDXGIFactory::CreateSwapChain", detail.str());
        *swapChain = nullptr;
        if (FAILED(result))
            return result;
        *swapChain = new FakeSwapChain(device, *desc);
        return S_OK;
    }

    HRESULT MakeWindowAssociation(HWND window, UINT flags) override
    {
        // The std::string is needed because adding two character pointers doesn't compile.
        return Record("IDXGIFactory::MakeWindowAssociation",
                      std::string("Window=") + (window ? "yes" : "no") + " Flags=" + std::to_string(flags));
    }

private:
    std::vector<Adapter> adapters;
};
} // namespace

// The entry point that Install registers for CreateDXGIFactory. It logs the call, nulls the out
// pointer, and then lets a configured failure take precedence over the check of the interface id.
HRESULT CreateFactoryEntry(REFIID iid, void** factory)
{
    HRESULT result = Record("CreateDXGIFactory", std::string("Factory=") + (iid == IID_IDXGIFactory ? "yes" : "no"));
    *factory = nullptr;
    if (FAILED(result))
        return result;
    // The id is checked before the factory is made, so a refusal creates nothing. The cast below
    // matters because the caller reads the void pointer back as an IDXGIFactory pointer.
    if (!(iid == IID_IDXGIFactory))
        return E_NOINTERFACE;
    *factory = static_cast<IDXGIFactory*>(new FakeFactory());
    return S_OK;
}
} // namespace D3D11Fake
