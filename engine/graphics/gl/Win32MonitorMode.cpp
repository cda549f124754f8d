/*
 * Reads size, refresh rate and name out of a system mode record. A record field counts only if its
 * bit in dmFields is set; otherwise the numbers come back as 0 and the name shows the gap.
 */
#include "engine/graphics/gl/Win32MonitorMode.h"

namespace Corvane::Graphics
{
int32_t Win32MonitorMode::GetWidth()
{
    return (record.dmFields & DM_PELSWIDTH) != 0 ? static_cast<int32_t>(record.dmPelsWidth) : 0;
}

int32_t Win32MonitorMode::GetHeight()
{
    return (record.dmFields & DM_PELSHEIGHT) != 0 ? static_cast<int32_t>(record.dmPelsHeight) : 0;
}

float Win32MonitorMode::GetRefreshRate()
{
    return (record.dmFields & DM_DISPLAYFREQUENCY) != 0 ? static_cast<float>(record.dmDisplayFrequency) : 0.0f;
}

std::string Win32MonitorMode::MakeName(const DEVMODEW& record)
{
    // Used for the two sizes, which keep their place in the name: without a width, 720 lines at 60
    // Hz read "?x720, 60 Hz".
    auto part = [&record](DWORD flag, DWORD value)
    { return (record.dmFields & flag) != 0 ? std::to_string(value) : std::string("?"); };
    std::string name = part(DM_PELSWIDTH, record.dmPelsWidth) + "x" + part(DM_PELSHEIGHT, record.dmPelsHeight);
    if ((record.dmFields & DM_BITSPERPEL) != 0)
        name += ", " + std::to_string(record.dmBitsPerPel) + " bit";
    if ((record.dmFields & DM_DISPLAYFREQUENCY) != 0)
        name += ", " + std::to_string(record.dmDisplayFrequency) + " Hz";
    return name;
}
} // namespace Corvane::Graphics
