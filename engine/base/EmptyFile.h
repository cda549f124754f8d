#pragma once

#include "engine/base/File.h"

namespace Corvane
{
// A file of size 0 with null data.
class EmptyFile : public File
{
public:
    const void* GetData() const override { return nullptr; }
    uint32_t GetSize() const override { return 0; }
};
} // namespace Corvane
