/*
 * Entry point of the OpenGL backend: lists display devices as adapters, makes a device from an
 * adapter and a context from a device. Both creation steps first check that the object they are
 * given belongs to this backend.
 */
#include "engine/graphics/gl/GlSystem.h"

#include "engine/base/Exception.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/gl/GlContext.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/Win32Adapter.h"

#include <windows.h>

namespace Corvane::Graphics
{
const std::vector<ptr<Adapter>>& GlSystem::GetAdapters()
{
    // A flag rather than an empty list marks the work as done, so a machine without display
    // devices isn't enumerated again.
    if (!adaptersEnumerated)
    {
        DISPLAY_DEVICEW record{};
        record.cb = 840;
        for (DWORD i = 0; EnumDisplayDevicesW(nullptr, i, &record, 0); ++i)
        {
            adapters.push_back(new Win32Adapter(record));
            // The record is cleared so nothing of the previous device remains, which also clears
            // cb; Windows needs cb set before each call.
            record = DISPLAY_DEVICEW{};
            record.cb = 840;
        }
        adaptersEnumerated = true;
    }
    return adapters;
}

ptr<Device> GlSystem::CreateDevice(const ptr<Adapter>& adapter)
{
    try
    {
        if (adapter.DynamicCast<Win32Adapter>() == nullptr)
            throw new Exception("Wrong adapter type");
        return new GlDevice(this, adapter->GetId(), capsMask);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create OpenGL device", error);
    }
}

ptr<Context> GlSystem::CreateContext(const ptr<Device>& device)
{
    try
    {
        // The context needs the concrete GlDevice, so a device of another backend ends here as
        // null.
        ptr<GlDevice> glDevice = device.DynamicCast<GlDevice>();
        if (glDevice == nullptr)
            throw new Exception("Wrong device type");
        return new GlContext(glDevice);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create OpenGL context", error);
    }
}
} // namespace Corvane::Graphics
