/*
 * Turns a run of sized LZ4 blocks into a plain byte stream. Read calls ReadBlock when the decoded
 * bytes run out, then has the block decoded into output, from where it is copied piece by piece,
 * or straight into the caller's buffer when there is room. Each later block refers back to the
 * last 64 KB decoded, so readPosition, endPosition and historyOutside together record what is
 * still unread and where that history lies.
 */
#include "engine/data/Lz4DecompressStream.h"

#include "engine/base/Exception.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>

namespace Corvane::Data
{
Lz4DecompressStream::Lz4DecompressStream(const ptr<InputStream>& source)
    : reader(new StreamReader(source))
    , input(new MemoryFile(MaxCompressedBlock))
    , output(new MemoryFile(HistorySize + MaxDecodedBlock))
{
    std::memset(output->GetData(), 0, HistorySize);
}

// The reader wraps the same stream that ReadInPlace advances, so sizes and blocks are taken
// alternately from one position. input stays unset because the blocks are not copied.
Lz4DecompressStream::Lz4DecompressStream(const ptr<File>& source)
    : inPlaceSource(new FileInputStream(source))
    , output(new MemoryFile(HistorySize + MaxDecodedBlock))
{
    // Assigned here, not in the initialiser list: reader is declared before inPlaceSource and
    // would be initialised before it.
    reader = new StreamReader(inPlaceSource);
    std::memset(output->GetData(), 0, HistorySize);
}

uint32_t Lz4DecompressStream::Read(void* buffer, uint32_t size)
{
    uint8_t* target = static_cast<uint8_t*>(buffer);
    uint32_t copied = 0;
    while (copied < size)
    {
        if (readPosition == endPosition)
        {
            uint32_t compressedSize = ReadBlock();
            // A stored size of 0 does not set ended, so the next Read goes on with what follows
            // it; the caller just gets a short count now.
            if (compressedSize == 0)
                break;
            // A whole block fits and this call already wrote its history: no copy through here.
            if (size - copied >= MaxDecodedBlock && copied >= HistorySize)
            {
                copied += DecodeInPlace(target + copied, compressedSize);
                historyOutside = true;
                continue;
            }
            if (historyOutside)
                TakeHistory(target + copied);
            DecodeBlock(compressedSize);
        }
        uint32_t count = std::min(endPosition - readPosition, size - copied);
        std::memcpy(target + copied, static_cast<const uint8_t*>(output->GetData()) + readPosition, count);
        readPosition += count;
        copied += count;
    }
    // The caller's buffer is only lent for this call, so the history must be back in output before
    // returning.
    if (historyOutside)
        TakeHistory(target + copied);
    return copied;
}

// Needs MaxDecodedBlock writable bytes at target, since that is the capacity LZ4 is given, and
// HistorySize decoded bytes just before it.
uint32_t Lz4DecompressStream::DecodeInPlace(uint8_t* target, uint32_t compressedSize)
{
    int decoded = LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(block),
        reinterpret_cast<char*>(target), int(compressedSize), int(MaxDecodedBlock),
        reinterpret_cast<const char*>(target - HistorySize), int(HistorySize));
    if (decoded <= 0)
    {
        ended = true;
        throw new Exception("Can't decompress LZ4 data");
    }
    return uint32_t(decoded);
}

void Lz4DecompressStream::TakeHistory(const uint8_t* end)
{
    // Both positions end at HistorySize, so nothing counts as unread and the move in DecodeBlock
    // copies the history onto itself.
    std::memcpy(output->GetData(), end - HistorySize, HistorySize);
    readPosition = HistorySize;
    endPosition = HistorySize;
    historyOutside = false;
}

uint32_t Lz4DecompressStream::ReadBlock()
{
    if (ended)
        return 0;
    uint32_t compressedSize;
    try
    {
        compressedSize = reader->ReadShortly();
    }
    catch (Exception* error)
    {
        // The source ended where a block size belongs: the normal end of the stream.
        ptr<Exception>::FromRaw(error);
        ended = true;
        return 0;
    }
    // A stream that failed is never read again, so no undecoded byte can be handed out.
    if (compressedSize > MaxCompressedBlock)
    {
        ended = true;
        throw new Exception("Too big block");
    }
    if (inPlaceSource)
    {
        block = inPlaceSource->ReadInPlace(compressedSize);
        if (!block)
        {
            ended = true;
            throw new Exception("Can't read data");
        }
        return compressedSize;
    }
    try
    {
        reader->Read(input->GetData(), compressedSize);
    }
    catch (Exception*)
    {
        ended = true;
        throw;
    }
    block = static_cast<const uint8_t*>(input->GetData());
    return compressedSize;
}

void Lz4DecompressStream::DecodeBlock(uint32_t compressedSize)
{
    uint8_t* buffer = static_cast<uint8_t*>(output->GetData());
    uint32_t history = std::min(endPosition, HistorySize);
    // Slides the latest history to the front. After a first block of 1000 bytes endPosition is
    // 66536, so 65536 bytes move down from offset 1000; the ranges overlap, hence memmove.
    std::memmove(buffer, buffer + endPosition - history, history);
    // Emptied before decoding, so a failed block leaves nothing to hand out.
    readPosition = HistorySize;
    endPosition = HistorySize;
    int decoded = LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(block),
        reinterpret_cast<char*>(buffer + HistorySize), int(compressedSize), int(MaxDecodedBlock),
        reinterpret_cast<const char*>(buffer), int(history));
    if (decoded <= 0)
    {
        ended = true;
        throw new Exception("Can't decompress LZ4 data");
    }
    endPosition = HistorySize + uint32_t(decoded);
}
} // namespace Corvane::Data
