/*
 * Answers Windows display and monitor queries from SDL's display list. SDL's zero-based index is
 * the common key: adapter names carry it plus one, monitor names add a suffix to that, and monitor
 * handles hold it plus one. So a name from EnumDisplayDevicesW or GetMonitorInfoW can be passed to
 * EnumDisplaySettingsExW, and a handle from MonitorFromWindow to GetMonitorInfoW. Requests to
 * change the mode are refused.
 */
#include "SdlVideo.h"
#include "Utf16Text.h"
#include "WideText.h"
#include "WindowTable.h"

#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
const std::string AdapterPrefix = "\\\\.\\DISPLAY";
const std::string MonitorSuffix = "\\Monitor0";

// Size is deduced from the target array. Text that is too long is cut to leave room for the
// terminator, so 40 units copied into an array of 32 keep 31.
template <size_t Size> void CopyText(WCHAR (&target)[Size], const std::string& text)
{
    std::u16string wide = Utf8ToUtf16Lenient(text);
    size_t length = std::min(wide.size(), Size - 1);
    std::copy_n(wide.begin(), length, target);
    target[length] = 0;
}

std::string AdapterName(int display)
{
    return AdapterPrefix + std::to_string(display + 1);
}

// The SDL display an adapter or monitor name names, or -1.
int DisplayOf(LPCWSTR device, bool monitor)
{
    if (device == nullptr)
        return -1;
    std::string name = Utf16ToUtf8Lenient(device);
    // As a monitor name, \\.\DISPLAY2\Monitor0 loses its suffix, leaves the number 2 and gives
    // display 1.
    if (monitor)
    {
        // A name no longer than the suffix fails first, which keeps the subtraction in the
        // comparison from wrapping.
        if (name.size() <= MonitorSuffix.size() ||
            name.compare(name.size() - MonitorSuffix.size(), std::string::npos, MonitorSuffix) != 0)
            return -1;
        name.resize(name.size() - MonitorSuffix.size());
    }
    if (name.compare(0, AdapterPrefix.size(), AdapterPrefix) != 0)
        return -1;
    std::string number = name.substr(AdapterPrefix.size());
    // At most three digits, so stoi can't overflow; an empty or non-numeric rest is refused before
    // it could throw.
    if (number.empty() || number.size() > 3 || !std::all_of(number.begin(), number.end(), ::isdigit))
        return -1;
    int display = std::stoi(number) - 1;
    // Number 0 becomes -1 and is refused here, as is a display SDL doesn't have.
    return display >= 0 && display < SDL_GetNumVideoDisplays() ? display : -1;
}

// An adapter name, or else a monitor name.
int DisplayOfEither(LPCWSTR device)
{
    // A monitor name fails the first try because what follows the prefix isn't a plain number, so
    // the two forms can't be confused.
    int display = DisplayOf(device, false);
    return display >= 0 ? display : DisplayOf(device, true);
}

BOOL Refuse(DWORD error)
{
    SetLastError(error);
    return FALSE;
}
} // namespace

BOOL EnumDisplayDevicesW(LPCWSTR device, DWORD index, DISPLAY_DEVICEW* record, DWORD /*flags*/)
{
    if (record == nullptr || record->cb < sizeof(DISPLAY_DEVICEW) || !EnsureSdlVideo())
        return Refuse(ERROR_INVALID_PARAMETER);
    // The caller's size is saved across the clearing, which covers just the structure known here
    // even if the given size is larger.
    DWORD size = record->cb;
    std::memset(record, 0, sizeof(DISPLAY_DEVICEW));
    record->cb = size;
    if (device == nullptr)
    {
        // SDL reports failure as a negative count; without the clamp, the cast would turn it into
        // a huge limit.
        if (index >= static_cast<DWORD>(std::max(SDL_GetNumVideoDisplays(), 0)))
            return Refuse(ERROR_NO_MORE_FILES);
        int display = static_cast<int>(index);
        const char* name = SDL_GetDisplayName(display);
        CopyText(record->DeviceName, AdapterName(display));
        CopyText(record->DeviceString, name != nullptr ? name : "SDL display");
        record->StateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | (display == 0 ? DISPLAY_DEVICE_PRIMARY_DEVICE : 0);
        return TRUE;
    }
    // Under an adapter name there is a single monitor, at index 0; a later index ends the
    // enumeration.
    int display = DisplayOf(device, false);
    if (display < 0 || index != 0)
        return Refuse(ERROR_NO_MORE_FILES);
    CopyText(record->DeviceName, AdapterName(display) + MonitorSuffix);
    CopyText(record->DeviceString, "Generic monitor");
    record->StateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP;
    return TRUE;
}

BOOL EnumDisplaySettingsExW(LPCWSTR device, DWORD index, DEVMODEW* mode, DWORD /*flags*/)
{
    if (mode == nullptr || mode->dmSize < sizeof(DEVMODEW) || !EnsureSdlVideo())
        return Refuse(ERROR_INVALID_PARAMETER);
    int display = DisplayOfEither(device);
    SDL_DisplayMode sdlMode{};
    // Callers can walk the modes by raising index from 0 until this fails with
    // ERROR_NO_MORE_FILES.
    if (display < 0 || index >= static_cast<DWORD>(std::max(SDL_GetNumDisplayModes(display), 0)) ||
        SDL_GetDisplayMode(display, static_cast<int>(index), &sdlMode) != 0)
        return Refuse(ERROR_NO_MORE_FILES);
    WORD size = mode->dmSize;
    std::memset(mode, 0, sizeof(DEVMODEW));
    mode->dmSize = size;
    mode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    mode->dmBitsPerPel = 32;
    mode->dmPelsWidth = static_cast<DWORD>(sdlMode.w);
    mode->dmPelsHeight = static_cast<DWORD>(sdlMode.h);
    mode->dmDisplayFrequency = static_cast<DWORD>(sdlMode.refresh_rate);
    return TRUE;
}

LONG ChangeDisplaySettingsExW(LPCWSTR /*device*/, DEVMODEW* /*mode*/, HWND /*window*/, DWORD /*flags*/,
                              LPVOID /*parameter*/)
{
    return DISP_CHANGE_FAILED;
}

int GetSystemMetrics(int index)
{
    SDL_Rect bounds{};
    // Covers just the width and height of display 0; a different index or a failure gives 0.
    if ((index != SM_CXSCREEN && index != SM_CYSCREEN) || !EnsureSdlVideo() || SDL_GetDisplayBounds(0, &bounds) != 0)
        return 0;
    return index == SM_CXSCREEN ? bounds.w : bounds.h;
}

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    HWND__* found = WindowTable::Find(window);
    int display = found != nullptr ? SDL_GetWindowDisplayIndex(found->sdl.get()) : -1;
    if (display < 0)
    {
        // An unknown window falls back to display 0 unless the caller asked for null, so
        // MONITOR_DEFAULTTOPRIMARY and MONITOR_DEFAULTTONEAREST act alike.
        if (flags == MONITOR_DEFAULTTONULL || !EnsureSdlVideo() || SDL_GetNumVideoDisplays() < 1)
            return nullptr;
        display = 0;
    }
    // Adding one keeps display 0 from becoming a null handle.
    return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(display) + 1);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info)
{
    if (info == nullptr || (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW)) ||
        !EnsureSdlVideo())
        return Refuse(ERROR_INVALID_PARAMETER);
    // Undoes the offset from MonitorFromWindow; a null handle gives -1 and is refused below.
    int display = static_cast<int>(reinterpret_cast<uintptr_t>(monitor)) - 1;
    SDL_Rect bounds{};
    SDL_Rect usable{};
    if (display < 0 || display >= SDL_GetNumVideoDisplays() || SDL_GetDisplayBounds(display, &bounds) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return Refuse(ERROR_INVALID_HANDLE);
    // SDL gives position and size where Windows wants edges: x 1920 with width 1280 gives right
    // 3200.
    info->rcMonitor = {bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
    info->rcWork = {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
    info->dwFlags = display == 0 ? MONITORINFOF_PRIMARY : 0;
    // Only the larger size shows that the caller's structure has the name field behind the base
    // part.
    if (info->cbSize == sizeof(MONITORINFOEXW))
        CopyText(static_cast<MONITORINFOEXW*>(info)->szDevice, AdapterName(display));
    return TRUE;
}
