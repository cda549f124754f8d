/*
 * Declares the sink for bytes: a subclass must supply Write, and WriteFile is built on it.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane
{
class File;

class OutputStream : public Object
{
public:
    // Writes the whole file.
    virtual void WriteFile(const ptr<File>& file);
    virtual void Write(const void* data, uint32_t size) = 0;
};
} // namespace Corvane
