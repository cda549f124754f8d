/*
 * Gathers written bytes in blocks and joins them only when a file is asked for. Write fills the
 * last block and adds another once it is full, so the blocks before the last are full, fill is the
 * used part of the last, and total is the sum.
 */
#include "engine/base/MemoryStream.h"

#include "engine/base/Exception.h"
#include "engine/base/PartFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Corvane
{
MemoryStream::MemoryStream()
{
    blocks.push_back(new MemoryFile(FirstBlockSize));
}

void MemoryStream::Write(const void* data, uint32_t size)
{
    constexpr uint32_t Limit = std::numeric_limits<uint32_t>::max();
    if (size > Limit - total)
        throw new Exception("Memory stream too long");
    const uint8_t* source = static_cast<const uint8_t*>(data);
    while (size > 0)
    {
        MemoryFile& last = *blocks.back();
        if (fill < last.GetSize())
        {
            uint32_t count = std::min(size, last.GetSize() - fill);
            std::memcpy(static_cast<uint8_t*>(last.GetData()) + fill, source, count);
            fill += count;
            total += count;
            source += count;
            size -= count;
        }
        else
        {
            // Bytes are still left to write, so total is below Limit and the new block is not
            // empty; the cap keeps the whole capacity within 32 bits.
            blocks.push_back(new MemoryFile(std::min(total, Limit - total)));
            fill = 0;
        }
    }
}

ptr<File> MemoryStream::ToFile()
{
    if (blocks.size() > 1)
    {
        ptr<MemoryFile> joined = new MemoryFile(total);
        uint8_t* target = static_cast<uint8_t*>(joined->GetData());
        for (std::size_t i = 0; i < blocks.size(); ++i)
        {
            uint32_t count = i + 1 == blocks.size() ? fill : blocks[i]->GetSize();
            if (count != 0)
                std::memcpy(target, blocks[i]->GetData(), count);
            target += count;
        }
        // The joined block is exactly full, so the next Write starts a new block and leaves the
        // bytes handed out untouched.
        blocks.assign(1, joined);
        fill = total;
    }
    const ptr<MemoryFile>& block = blocks.front();
    if (total < block->GetSize())
        return new PartFile(block, 0, total);
    return block;
}
} // namespace Corvane
