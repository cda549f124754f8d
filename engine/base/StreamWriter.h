#pragma once

#include "engine/base/OutputStream.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <string_view>

namespace Corvane
{
// Counted writes over a stream, shortly integers (always the shortest form) and strings.
class StreamWriter : public OutputStream
{
public:
    explicit StreamWriter(const ptr<OutputStream>& stream);

    void Write(const void* data, uint32_t size) override;

    void WriteShortly64(uint64_t value);
    void WriteShortly(uint32_t value);
    // A shortly byte length, then the bytes.
    void WriteString(std::string_view text);

    uint32_t GetWrittenCount() const { return writtenCount; }

private:
    ptr<OutputStream> stream;
    uint32_t writtenCount = 0;
};
} // namespace Corvane
