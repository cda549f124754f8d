#pragma once

#include "engine/graphics/MonitorMode.h"

#include <windows.h>

#include <string>

namespace Corvane::Graphics
{
// A display mode as the system reports it; the whole record is what a mode change hands back.
class Win32MonitorMode : public MonitorMode
{
public:
    explicit Win32MonitorMode(const DEVMODEW& record) : record(record), name(MakeName(record)) {}

    int32_t GetWidth() override;
    int32_t GetHeight() override;
    float GetRefreshRate() override;
    std::string GetName() override { return name; }

    const DEVMODEW& GetRecord() const { return record; }
    // "1920x1080, 32 bit, 60 Hz"; "?" for a missing size, no part for missing bits or frequency.
    static std::string MakeName(const DEVMODEW& record);

private:
    DEVMODEW record;
    std::string name;
};
} // namespace Corvane::Graphics
