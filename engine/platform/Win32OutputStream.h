#pragma once

#include "engine/base/OutputStream.h"
#include "engine/base/ptr.h"
#include "engine/platform/Win32Handle.h"

#include <cstdint>

namespace Corvane::Platform
{
class Win32OutputStream : public OutputStream
{
public:
    explicit Win32OutputStream(const ptr<Win32Handle>& handle) : handle(handle) {}

    // Raises "Disk write error" on a failed or short write.
    void Write(const void* data, uint32_t size) override;

private:
    ptr<Win32Handle> handle;
};
} // namespace Corvane::Platform
