#pragma once

#include "engine/base/InputStream.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <string>

namespace Corvane
{
// Exact reads over a stream, shortly integers and strings. Every shortfall raises.
class StreamReader : public InputStream
{
public:
    explicit StreamReader(const ptr<InputStream>& stream);

    // Reads exactly size bytes, else raises "Can't read data".
    uint32_t Read(void* buffer, uint32_t size) override;
    // Skips exactly count bytes, else raises "Not enough data to skip".
    uint64_t Skip(uint64_t count) override;

    // Any legal form, shortest or not.
    uint64_t ReadShortly64();
    // Raises "Can't read shortly because number is too big" past 32 bits.
    uint32_t ReadShortly();
    // A shortly byte length, then the bytes.
    std::string ReadString();

    uint64_t GetReadCount() const { return readCount; }

private:
    ptr<InputStream> stream;
    uint64_t readCount = 0;
};
} // namespace Corvane
