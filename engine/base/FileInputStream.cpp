/*
 * Walks a pointer through a file's bytes while the held reference keeps them in memory; next and
 * left move together, so they keep meeting at the file's end.
 */
#include "engine/base/FileInputStream.h"

#include <algorithm>
#include <cstring>

namespace Corvane
{
FileInputStream::FileInputStream(const ptr<File>& file)
    : file(file), next(static_cast<const uint8_t*>(file->GetData())), left(file->GetSize())
{
}

uint32_t FileInputStream::Read(void* buffer, uint32_t size)
{
    uint32_t count = std::min(size, left);
    // An empty file may have null data, which memcpy must not get.
    if (count != 0)
        std::memcpy(buffer, next, count);
    next += count;
    left -= count;
    return count;
}

const uint8_t* FileInputStream::ReadInPlace(uint32_t size)
{
    if (size > left)
        return nullptr;
    const uint8_t* bytes = next;
    next += size;
    left -= size;
    return bytes;
}
} // namespace Corvane
