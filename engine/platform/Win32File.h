#pragma once

#include "engine/base/File.h"

#include <cstdint>

namespace Corvane::Platform
{
// A read-only mapped view of a whole disk file; unmapped when the file goes.
class Win32File : public File
{
public:
    Win32File(const void* view, uint32_t size) : view(view), size(size) {}
    ~Win32File() override;

    const void* GetData() const override { return view; }
    uint32_t GetSize() const override { return size; }

private:
    const void* view;
    uint32_t size;
};
} // namespace Corvane::Platform
