#pragma once

#include "engine/base/File.h"
#include "engine/base/OutputStream.h"
#include "engine/base/ptr.h"

#include <string>
#include <vector>

namespace Vermora::Pack
{
struct ArchiveMember
{
    std::string name;
    // The bytes as stored (for the data archive, an LZ4 block stream).
    Corvane::ptr<Corvane::File> contents;
};

// Writes a blob archive: the members' bytes in the given order, the header of names, offsets and
// sizes ended by an empty name, then "BLOB" and the header size. Names must be unique and
// non-empty; the archive must stay below 4 GB.
void WriteBlobArchive(Corvane::OutputStream& out, const std::vector<ArchiveMember>& members);
} // namespace Vermora::Pack
