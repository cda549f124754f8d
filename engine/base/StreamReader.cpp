/*
 * Turns short reads of an input stream into exceptions, and decodes variable-length integers and
 * the strings that such an integer prefixes. The decoders fetch their bytes through Read, so they
 * need no end-of-data checks of their own.
 */
#include "engine/base/StreamReader.h"

#include "engine/base/Exception.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Corvane
{
StreamReader::StreamReader(const ptr<InputStream>& stream) : stream(stream)
{
}

uint32_t StreamReader::Read(void* buffer, uint32_t size)
{
    if (stream->Read(buffer, size) != size)
        throw new Exception("Can't read data");
    readCount += size;
    return size;
}

uint64_t StreamReader::Skip(uint64_t count)
{
    if (stream->Skip(count) != count)
        throw new Exception("Not enough data to skip");
    return count;
}

uint64_t StreamReader::ReadShortly64()
{
    uint8_t first = 0;
    Read(&first, 1);
    if (first < 0x80)
        return first;
    // The number of leading one bits tells how many bytes follow; the bits after the first zero
    // are the top of the value, and the rest comes high byte first. For 0x81 0x2C one byte
    // follows, 0x81 & 0x3F gives 1, and 1 << 8 | 0x2C gives 300.
    int following = std::countl_one(first);
    // With 7 or 8 following bytes the first byte has no room for value bits.
    uint64_t value = following >= 7 ? 0 : first & (0x7F >> following);
    uint8_t rest[8];
    Read(rest, uint32_t(following));
    for (int i = 0; i < following; ++i)
        value = value << 8 | rest[i];
    return value;
}

uint32_t StreamReader::ReadShortly()
{
    uint64_t value = ReadShortly64();
    if (value > std::numeric_limits<uint32_t>::max())
        throw new Exception("Can't read shortly because number is too big");
    return uint32_t(value);
}

std::string StreamReader::ReadString()
{
    // In pieces, so a damaged length fails on the missing bytes instead of one huge allocation.
    constexpr uint32_t PieceSize = 65536;
    uint32_t length = ReadShortly();
    std::string text;
    while (text.size() < length)
    {
        std::size_t done = text.size();
        uint32_t count = uint32_t(std::min<std::size_t>(PieceSize, length - done));
        text.resize(done + count);
        Read(text.data() + done, count);
    }
    return text;
}
} // namespace Corvane
