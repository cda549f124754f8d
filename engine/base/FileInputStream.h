#pragma once

#include "engine/base/File.h"
#include "engine/base/InputStream.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane
{
// Reads a file's bytes from the start.
class FileInputStream : public InputStream
{
public:
    explicit FileInputStream(const ptr<File>& file);

    uint32_t Read(void* buffer, uint32_t size) override;
    // The next size bytes where they lie in the file, which are then passed; null, passing
    // nothing, when fewer are left.
    const uint8_t* ReadInPlace(uint32_t size);

private:
    ptr<File> file;
    const uint8_t* next;
    uint32_t left;
};
} // namespace Corvane
