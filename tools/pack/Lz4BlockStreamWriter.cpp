/*
 * Compresses a buffer into consecutive size-prefixed LZ4 blocks. One LZ4 stream object serves them
 * all, with its dictionary reloaded before each block, so a block can refer back to earlier input
 * and must be decoded after the ones before it.
 */
#include "tools/pack/Lz4BlockStreamWriter.h"

#include <lz4.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vermora::Pack
{
namespace
{
constexpr size_t HistorySize = 0x10000;

struct Lz4StreamDeleter
{
    void operator()(LZ4_stream_t* stream) const { LZ4_freeStream(stream); }
};
} // namespace

void WriteLz4BlockStream(Corvane::StreamWriter& writer, const uint8_t* data, size_t size, uint32_t blockSize)
{
    if (blockSize == 0 || blockSize > MaxLz4Block)
        throw std::invalid_argument("LZ4 block size out of range");
    std::unique_ptr<LZ4_stream_t, Lz4StreamDeleter> stream(LZ4_createStream());
    if (!stream)
        throw std::bad_alloc();
    // Sized for the worst case, so a block that does not shrink still fits.
    std::vector<char> block(size_t(LZ4_compressBound(int(blockSize))), 0);

    for (size_t offset = 0; offset < size; offset += blockSize)
    {
        int inputSize = int(std::min<size_t>(blockSize, size - offset));
        // The history right before the block is what the decoder keeps of its output.
        size_t history = std::min(offset, HistorySize);
        // The first block gets no history; with blocks of 0x4000 bytes the third gets 0x8000, and
        // from offset 0x10000 on it stays at 64 KB.
        LZ4_loadDict(stream.get(), reinterpret_cast<const char*>(data + offset - history), int(history));
        int compressed = LZ4_compress_fast_continue(stream.get(), reinterpret_cast<const char*>(data + offset),
            block.data(), inputSize, int(block.size()), 1);
        if (compressed <= 0)
            throw std::runtime_error("LZ4 compression failed");
        writer.WriteShortly(uint32_t(compressed));
        writer.Write(block.data(), uint32_t(compressed));
    }
}
} // namespace Vermora::Pack
