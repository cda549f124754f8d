#pragma once

#include "engine/base/InputStream.h"
#include "engine/base/ptr.h"
#include "engine/platform/Win32Handle.h"

#include <cstdint>

namespace Corvane::Platform
{
// Reads a disk file from its current position.
class Win32InputStream : public InputStream
{
public:
    explicit Win32InputStream(const ptr<Win32Handle>& handle) : handle(handle) {}

    // Loops over partial reads, so a short count means the end (or a read error).
    uint32_t Read(void* buffer, uint32_t size) override;
    // Moves by at most the bytes left before the end.
    uint64_t Skip(uint64_t count) override;

private:
    static constexpr uint64_t UnknownSize = ~uint64_t(0);

    ptr<Win32Handle> handle;
    uint64_t size = UnknownSize;
};
} // namespace Corvane::Platform
