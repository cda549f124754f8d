/*
 * Leaves the block uninitialised, so its maker must write the bytes before use.
 */
#include "engine/base/MemoryFile.h"

namespace Corvane
{
MemoryFile::MemoryFile(uint32_t size)
    : bytes(size == 0 ? nullptr : std::make_unique_for_overwrite<uint8_t[]>(size)), size(size)
{
}
} // namespace Corvane
