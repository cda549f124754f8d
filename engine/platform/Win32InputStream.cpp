/*
 * Reads and skips through one file handle. The system's own file pointer is the position, so both
 * calls move the same place.
 */
#include "engine/platform/Win32InputStream.h"

#include "engine/base/Exception.h"

#include <algorithm>

namespace Corvane::Platform
{
uint32_t Win32InputStream::Read(void* buffer, uint32_t size)
{
    DWORD read = 0;
    if (!ReadFile(handle->Get(), buffer, size, &read, nullptr))
        return 0;
    return read;
}

uint64_t Win32InputStream::Skip(uint64_t count)
{
    LARGE_INTEGER position{};
    LARGE_INTEGER none{};
    if (!SetFilePointerEx(handle->Get(), none, &position, FILE_CURRENT))
        throw new Exception("Can't determine current file pointer", Exception::SystemError());
    // Asked for once and kept, so bytes appended to the file later don't count.
    if (size == UnknownSize)
    {
        LARGE_INTEGER fileSize{};
        if (!GetFileSizeEx(handle->Get(), &fileSize))
            throw new Exception("Error getting file size", Exception::SystemError());
        size = uint64_t(fileSize.QuadPart);
    }
    // At or past the end nothing is left, and the subtraction can't wrap. At position 90 of 100, a
    // count of 25 moves 10.
    uint64_t left = size > uint64_t(position.QuadPart) ? size - uint64_t(position.QuadPart) : 0;
    LARGE_INTEGER distance{};
    distance.QuadPart = LONGLONG(std::min(count, left));
    if (!SetFilePointerEx(handle->Get(), distance, nullptr, FILE_CURRENT))
        throw new Exception("Can't move file pointer", Exception::SystemError());
    return uint64_t(distance.QuadPart);
}
} // namespace Corvane::Platform
