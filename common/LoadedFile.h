#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Vermora
{
// A loaded file with its size and data address read once. Moving leaves the source empty.
class LoadedFile
{
public:
    explicit LoadedFile(const Corvane::ptr<Corvane::File>& file);
    LoadedFile(LoadedFile&& other) noexcept;
    LoadedFile& operator=(LoadedFile&& other) noexcept;
    LoadedFile(const LoadedFile&) = delete;
    LoadedFile& operator=(const LoadedFile&) = delete;

    const Corvane::ptr<Corvane::File>& GetFile() const { return file; }
    uint32_t GetSize() const { return size; }
    const void* GetData() const { return data; }

private:
    Corvane::ptr<Corvane::File> file;
    uint32_t size = 0;
    const void* data = nullptr;
};
} // namespace Vermora
