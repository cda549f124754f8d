/*
 * Owns the window objects and resolves handles to them. A handle is the object's own address,
 * which holds while the vector grows because the entries are unique pointers.
 */
#include "WindowTable.h"

#include <algorithm>

namespace
{
std::vector<std::unique_ptr<HWND__>>& Windows()
{
    static std::vector<std::unique_ptr<HWND__>> windows;
    return windows;
}
} // namespace

namespace WindowTable
{
// Compares addresses without reading through the handle, so a destroyed or null one can be passed.
HWND__* Find(HWND window)
{
    for (auto& entry : Windows())
        if (entry.get() == window)
            return entry.get();
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

HWND FindBySdlId(Uint32 sdlId)
{
    for (auto& entry : Windows())
        if (entry->sdlId == sdlId)
            return entry.get();
    return nullptr;
}

HWND FindByDc(HDC dc)
{
    for (auto& entry : Windows())
        if (&entry->dc == dc)
            return entry.get();
    return nullptr;
}

HWND Add(std::unique_ptr<HWND__> window)
{
    Windows().push_back(std::move(window));
    return Windows().back().get();
}

// Erasing the entry destroys the object and with it the SDL window; an unknown handle changes
// nothing.
void Remove(HWND window)
{
    auto& windows = Windows();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [window](const std::unique_ptr<HWND__>& entry) { return entry.get() == window; }),
                  windows.end());
}

// Returns a copy, so windows may be added or removed while a caller walks it.
std::vector<HWND> All()
{
    std::vector<HWND> handles;
    for (auto& entry : Windows())
        handles.push_back(entry.get());
    return handles;
}
} // namespace WindowTable
