/*
 * Pairs a file pointer with the size and data address read from it at construction; moves reset
 * the source's plain members by hand, since a default move would leave them set.
 */
#include "common/LoadedFile.h"

#include <utility>

namespace Vermora
{
LoadedFile::LoadedFile(const Corvane::ptr<Corvane::File>& file)
    : file(file)
    , size(file->GetSize())
    , data(file->GetData())
{
}

LoadedFile::LoadedFile(LoadedFile&& other) noexcept
    : file(std::move(other.file))
    , size(std::exchange(other.size, 0))
    , data(std::exchange(other.data, nullptr))
{
}

LoadedFile& LoadedFile::operator=(LoadedFile&& other) noexcept
{
    file = std::move(other.file);
    size = std::exchange(other.size, 0);
    data = std::exchange(other.data, nullptr);
    return *this;
}
} // namespace Vermora
