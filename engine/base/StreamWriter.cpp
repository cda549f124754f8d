/*
 * Passes writes on to another stream while counting them, and encodes integers in at most nine
 * bytes, where the leading ones of the first byte tell how many follow.
 */
#include "engine/base/StreamWriter.h"

#include "engine/base/Exception.h"

#include <limits>

namespace Corvane
{
StreamWriter::StreamWriter(const ptr<OutputStream>& stream) : stream(stream)
{
}

void StreamWriter::Write(const void* data, uint32_t size)
{
    stream->Write(data, size);
    // Counted after the inner write, so a write that raises adds nothing.
    writtenCount += size;
}

void StreamWriter::WriteShortly64(uint64_t value)
{
    struct Form
    {
        uint64_t limit;
        uint8_t prefix;
    };
    constexpr Form Forms[] = {{1ull << 7, 0x00},  {1ull << 14, 0x80}, {1ull << 21, 0xC0}, {1ull << 28, 0xE0},
                              {1ull << 35, 0xF0}, {1ull << 42, 0xF8}, {1ull << 49, 0xFC}};
    uint8_t bytes[9];
    int following = 8;
    bytes[0] = 0xFF;
    for (int n = 0; n < 7; ++n)
    {
        if (value < Forms[n].limit)
        {
            following = n;
            // The prefix shares the first byte with the value's top bits. 300 is below 1 << 14, so
            // one byte follows: 0x80 | 300 >> 8 is 0x81, and the loop below adds 0x2C.
            bytes[0] = uint8_t(Forms[n].prefix | value >> (8 * n));
            break;
        }
    }
    for (int i = 0; i < following; ++i)
        bytes[1 + i] = uint8_t(value >> (8 * (following - 1 - i)));
    Write(bytes, uint32_t(following + 1));
}

void StreamWriter::WriteShortly(uint32_t value)
{
    WriteShortly64(value);
}

void StreamWriter::WriteString(std::string_view text)
{
    // Checked before the length goes out, so a text that is too long leaves the stream untouched.
    if (text.size() > std::numeric_limits<uint32_t>::max())
        throw new Exception("String too long to write");
    WriteShortly(uint32_t(text.size()));
    Write(text.data(), uint32_t(text.size()));
}
} // namespace Corvane
