/*
 * Puts each block at the handle's file pointer, which the system advances, so successive writes
 * follow one another.
 */
#include "engine/platform/Win32OutputStream.h"

#include "engine/base/Exception.h"

namespace Corvane::Platform
{
void Win32OutputStream::Write(const void* data, uint32_t size)
{
    DWORD written = 0;
    if (!::WriteFile(handle->Get(), data, size, &written, nullptr) || written != size)
        throw new Exception("Disk write error");
}
} // namespace Corvane::Platform
