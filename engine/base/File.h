#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace Corvane
{
// A read-only block of bytes in memory; immutable once handed out, readable from any thread.
class File : public Object
{
public:
    virtual const void* GetData() const = 0;
    virtual uint32_t GetSize() const = 0;
};
} // namespace Corvane
