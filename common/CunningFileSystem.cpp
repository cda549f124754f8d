#include "common/CunningFileSystem.h"

#include "engine/base/Exception.h"
#include "engine/base/MemoryFile.h"
#include "engine/data/Lz4DecompressStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Vermora
{
namespace
{
using Corvane::Data::Lz4DecompressStream;

// Decodes in reads of many blocks, so that the decoder writes most blocks straight into the
// file's bytes; the buffer doubles while less than a block is left. A file kept after loading
// (a music stream) should not keep the room it did not use: the decoded bytes end up in a buffer
// of their own size.
Corvane::ptr<Corvane::File> DecodeMember(const Corvane::ptr<Corvane::File>& member)
{
    Corvane::ptr<Lz4DecompressStream> decoder = new Lz4DecompressStream(member);
    uint64_t capacity = std::max<uint64_t>(uint64_t(member->GetSize()) * 3, uint64_t(Lz4DecompressStream::MaxDecodedBlock) * 2);
    Corvane::ptr<Corvane::MemoryFile> bytes;
    uint32_t used = 0;
    for (;;)
    {
        if (!bytes || bytes->GetSize() - used < Lz4DecompressStream::MaxDecodedBlock)
        {
            if (bytes)
                capacity = uint64_t(bytes->GetSize()) * 2;
            if (capacity > UINT32_MAX)
                throw new Corvane::Exception("Decoded file too long");
            Corvane::ptr<Corvane::MemoryFile> grown = new Corvane::MemoryFile(uint32_t(capacity));
            if (used != 0)
                std::memcpy(grown->GetData(), bytes->GetData(), used);
            bytes = grown;
        }
        uint32_t wanted = bytes->GetSize() - used;
        uint32_t count = decoder->Read(static_cast<uint8_t*>(bytes->GetData()) + used, wanted);
        used += count;
        if (count < wanted)
            break;
    }
    if (used == bytes->GetSize())
        return bytes;
    Corvane::ptr<Corvane::MemoryFile> exact = new Corvane::MemoryFile(used);
    if (used != 0)
        std::memcpy(exact->GetData(), bytes->GetData(), used);
    return exact;
}
} // namespace

CunningFileSystem::CunningFileSystem(const Corvane::ptr<Corvane::FileSystem>& folder, const Corvane::ptr<Corvane::Data::BlobFileSystem>& archive)
    : folder(folder)
    , archive(archive)
{
}

Corvane::ptr<Corvane::File> CunningFileSystem::LoadFile(const std::string& name)
{
    Corvane::ptr<Corvane::File> file = TryLoadFile(name);
    if (!file)
        throw new Corvane::Exception("Failed to load file " + name);
    return file;
}

Corvane::ptr<Corvane::File> CunningFileSystem::TryLoadFile(const std::string& name)
{
    if (archive)
    {
        if (Corvane::ptr<Corvane::File> member = archive->TryLoadFile(name))
            return DecodeMember(member);
    }
    if (folder)
        return folder->TryLoadFile(name);
    return nullptr;
}
} // namespace Vermora
