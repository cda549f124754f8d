#pragma once

#include "engine/base/File.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/OutputStream.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <vector>

namespace Corvane
{
// A growing buffer in blocks of 4096, 4096, 8192, 16384... bytes (each new block as large as all before).
class MemoryStream : public OutputStream
{
public:
    MemoryStream();

    void Write(const void* data, uint32_t size) override;

    // The bytes written so far; the file shares the stream's block, and later writes go past its end.
    ptr<File> ToFile();

private:
    static constexpr uint32_t FirstBlockSize = 4096;

    uint32_t total = 0;
    uint32_t fill = 0;
    std::vector<ptr<MemoryFile>> blocks;
};
} // namespace Corvane
