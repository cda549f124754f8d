/*
 * Opens an archive from its end: the last eight bytes give the magic and the header's size, which
 * locate the header and, before it, the data. Index runs once, in the constructor, and maps names
 * to windows; later lookups only search that map and share the windows.
 */
#include "engine/data/BlobFileSystem.h"

#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/StreamReader.h"

#include <cstring>

namespace Corvane::Data
{
namespace
{
uint32_t ReadLittleEndian32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
} // namespace

BlobFileSystem::BlobFileSystem(const ptr<File>& archive)
    : archive(archive)
{
    try
    {
        Index();
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't load blob file system", cause);
    }
}

void BlobFileSystem::Index()
{
    uint32_t size = archive->GetSize();
    if (size < TerminatorSize)
        throw new Exception("Can't read terminator");
    const uint8_t* terminator = static_cast<const uint8_t*>(archive->GetData()) + size - TerminatorSize;
    if (ReadLittleEndian32(terminator) != Magic)
        throw new Exception("Invalid magic");
    uint32_t headerSize = ReadLittleEndian32(terminator + 4);
    if (headerSize > size - TerminatorSize)
        throw new Exception("Can't read header");
    // A 100-byte archive with a 20-byte header has 72 data bytes, so the header starts at 72 and
    // the terminator at 92.
    uint32_t dataSize = size - TerminatorSize - headerSize;

    StreamReader header(new FileInputStream(new PartFile(archive, dataSize, headerSize)));
    for (std::string name = header.ReadString(); !name.empty(); name = header.ReadString())
    {
        uint32_t offset = header.ReadShortly();
        uint32_t memberSize = header.ReadShortly();
        // The offset is tested first so that the subtraction cannot wrap; offset + memberSize
        // could pass 32 bits and look small.
        if (offset > dataSize || memberSize > dataSize - offset)
            throw new Exception("Can't read file " + name);
        // When a name occurs twice, the later entry replaces the earlier one.
        members[name] = new PartFile(archive, offset, memberSize);
    }
}

ptr<File> BlobFileSystem::TryLoadFile(const std::string& name)
{
    auto member = members.find(name);
    if (member == members.end())
        return nullptr;
    return member->second;
}

void BlobFileSystem::GetFileNames(std::vector<std::string>& list)
{
    // The names come in the hash map's order, not the archive's.
    for (const auto& member : members)
        list.push_back(member.first);
}
} // namespace Corvane::Data
