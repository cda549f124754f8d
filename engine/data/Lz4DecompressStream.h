#pragma once

#include "engine/base/File.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/InputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/StreamReader.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane::Data
{
// Decodes an LZ4 block stream: blocks, each a shortly compressed size and one raw LZ4 block of at
// most MaxDecodedBlock bytes, every block compressed against the last 64 KB of the output before
// it (the output taken to start after 64 KB of zeros). A size of 0 ends the current Read.
class Lz4DecompressStream : public InputStream
{
public:
    static constexpr uint32_t HistorySize = 0x10000;
    static constexpr uint32_t MaxDecodedBlock = 0x40000;
    // The LZ4 bound for 0x50000 input bytes.
    static constexpr uint32_t MaxCompressedBlock = 328981;

    explicit Lz4DecompressStream(const ptr<InputStream>& source);
    // Decodes the blocks where they lie in the file's bytes, copying none of them.
    explicit Lz4DecompressStream(const ptr<File>& source);

    uint32_t Read(void* buffer, uint32_t size) override;

private:
    // The compressed size of the block now at block; 0 when none follows.
    uint32_t ReadBlock();
    void DecodeBlock(uint32_t compressedSize);
    // Decodes the block at target against the HistorySize bytes before it; answers its size.
    uint32_t DecodeInPlace(uint8_t* target, uint32_t compressedSize);
    // Makes the HistorySize bytes before end the history of the next block decoded here.
    void TakeHistory(const uint8_t* end);

    ptr<StreamReader> reader;
    // Set when the source is a file in memory, whose blocks are read in place.
    ptr<FileInputStream> inPlaceSource;
    // Holds each block of any other source.
    ptr<MemoryFile> input;
    const uint8_t* block = nullptr;
    // HistorySize bytes of history, then the block being decoded.
    ptr<MemoryFile> output;
    uint32_t readPosition = 0;
    uint32_t endPosition = 0;
    bool ended = false;
    // The last block went straight into the caller's buffer: the history lies there.
    bool historyOutside = false;
};
} // namespace Corvane::Data
