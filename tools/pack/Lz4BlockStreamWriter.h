#pragma once

#include "engine/base/StreamWriter.h"

#include <cstddef>
#include <cstdint>

namespace Vermora::Pack
{
// The largest count of decoded bytes in one block of an LZ4 block stream.
inline constexpr uint32_t MaxLz4Block = 0x40000;

// Writes the bytes as an LZ4 block stream: blocks of at most blockSize (1 to MaxLz4Block) input
// bytes, each a shortly compressed size and one raw LZ4 block; every block after the first is
// compressed against the last 64 KB of input before it. No block is written for empty data.
void WriteLz4BlockStream(Corvane::StreamWriter& writer, const uint8_t* data, size_t size, uint32_t blockSize = MaxLz4Block);
} // namespace Vermora::Pack
