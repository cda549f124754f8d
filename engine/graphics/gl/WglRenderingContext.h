#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <GL/wglew.h>

#include <cstdint>

namespace Corvane::Platform
{
class Win32Window;
} // namespace Corvane::Platform

namespace Corvane::Graphics
{
// The one OpenGL rendering context of the program: a core profile of the newest version the driver
// accepts, made on a hidden window of its own and current there from construction on.
class WglRenderingContext : public Object
{
public:
    // Raises the construction failures of the OpenGL device.
    WglRenderingContext();
    ~WglRenderingContext() override;

    // Raises "Can't bind WGL presenter" with the system error.
    void MakeCurrent(HDC deviceContext);
    // Raises "Can't bind hidden window".
    void MakeCurrentOnHiddenWindow();
    // The version the context was asked for, as major x 100 + minor.
    int32_t GetRequestedVersion() const { return requestedVersion; }

private:
    ptr<Platform::Win32Window> hiddenWindow;
    HGLRC context = nullptr;
    int32_t requestedVersion = 0;
};
} // namespace Corvane::Graphics
