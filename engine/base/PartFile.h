#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane
{
// A window into another file, which it keeps alive; nothing is copied.
class PartFile : public File
{
public:
    // The window must lie inside the parent.
    PartFile(const ptr<File>& parent, uint32_t offset, uint32_t size);

    const void* GetData() const override { return data; }
    uint32_t GetSize() const override { return size; }

private:
    ptr<File> parent;
    const void* data;
    uint32_t size;
};
} // namespace Corvane
