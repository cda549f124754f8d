/*
 * Holds icon pixels registered by number and turns them into shared icon handles on demand.
 * RegisterIconResource must run before LoadIconW asks for the id; the first load builds an SDL
 * surface through MakeIcon, and later loads return the same handle. The table owns the icons, so
 * callers must not free them.
 */
#include "UiObjects.h"
#include "Win32ShimResources.h"

#include <algorithm>
#include <map>
#include <memory>

namespace
{
struct IconResource
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // The shared icon, made at the first load.
    HICON loaded = nullptr;
};

struct ResourceTable
{
    std::map<WORD, IconResource> icons;
    // Every shared icon made, alive until the process ends as Windows keeps them.
    std::vector<std::unique_ptr<HICON__>> shared;
};

ResourceTable& Resources()
{
    static ResourceTable table;
    return table;
}

HICON MakeIcon(const IconResource& resource)
{
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, resource.width, resource.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr)
        return nullptr;
    // Rows are copied one by one because the surface's pitch may exceed the packed row, which for
    // a 32-pixel width is 128 bytes.
    const size_t rowBytes = static_cast<size_t>(resource.width) * 4;
    for (int row = 0; row < resource.height; ++row)
        std::copy_n(resource.rgba.data() + static_cast<size_t>(row) * rowBytes, rowBytes,
                    static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch);
    auto icon = std::make_unique<HICON__>();
    icon->surface = std::move(surface);
    Resources().shared.push_back(std::move(icon));
    return Resources().shared.back().get();
}
} // namespace

namespace Win32Shim
{
bool RegisterIconResource(WORD id, int width, int height, std::vector<uint8_t> rgba)
{
    if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    // Registering an id again replaces its pixels and clears the cached handle; an icon already
    // handed out stays alive in the shared list.
    Resources().icons[id] = IconResource{width, height, std::move(rgba), nullptr};
    return true;
}
} // namespace Win32Shim

HICON LoadIconW(HINSTANCE instance, LPCWSTR name)
{
    const auto id = reinterpret_cast<uintptr_t>(name);
    auto found = Resources().icons.find(static_cast<WORD>(id));
    // The lookup used only the low 16 bits, so 0x10001 would find icon 1; the range test refuses
    // it.
    if (instance != GetModuleHandleW(nullptr) || id > 0xFFFF || found == Resources().icons.end())
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    IconResource& resource = found->second;
    // A failed build leaves this null, so the next load tries again.
    if (resource.loaded == nullptr)
        resource.loaded = MakeIcon(resource);
    if (resource.loaded == nullptr)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return resource.loaded;
}
