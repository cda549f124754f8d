#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace Corvane
{
class InputStream : public Object
{
public:
    // The count read: less than size only at the end of the data, 0 at the end.
    virtual uint32_t Read(void* buffer, uint32_t size) = 0;
    // The count skipped, less than count only at the end. By default reads and drops the bytes,
    // raising "Can't skip data in input stream" with the cause when a read fails.
    virtual uint64_t Skip(uint64_t count);
};
} // namespace Corvane
