#pragma once

#include "engine/base/File.h"

#include <cstdint>
#include <memory>

namespace Corvane
{
// A file owning a block of fixed size from the ordinary allocator (none for size 0, data null).
// Its maker may write the bytes until it hands the file out.
class MemoryFile : public File
{
public:
    explicit MemoryFile(uint32_t size);

    const void* GetData() const override { return bytes.get(); }
    void* GetData() { return bytes.get(); }
    uint32_t GetSize() const override { return size; }

private:
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size;
};
} // namespace Corvane
