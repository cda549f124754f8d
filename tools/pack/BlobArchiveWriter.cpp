/*
 * Joins members into one archive written front to back: contents, then the header that locates
 * them, then an eight-byte tail from which a reader can find the header. The header is built in
 * memory while names and sizes are checked, so refused input throws before a byte reaches the
 * output.
 */
#include "tools/pack/BlobArchiveWriter.h"

#include "engine/base/MemoryStream.h"
#include "engine/base/StreamWriter.h"

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

namespace Vermora::Pack
{
namespace
{
constexpr uint32_t BlobMagic = 0x424F4C42;

void WriteLittleEndian32(Corvane::OutputStream& out, uint32_t value)
{
    // Shifting gives the same bytes on each host: 0x424F4C42 goes out as 42 4C 4F 42, "BLOB".
    const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    out.Write(bytes, sizeof bytes);
}
} // namespace

void WriteBlobArchive(Corvane::OutputStream& out, const std::vector<ArchiveMember>& members)
{
    Corvane::ptr<Corvane::MemoryStream> headerBytes = new Corvane::MemoryStream();
    Corvane::StreamWriter header(headerBytes);
    std::set<std::string> names;
    uint64_t offset = 0;
    for (const ArchiveMember& member : members)
    {
        if (member.name.empty() || !names.insert(member.name).second)
            throw std::invalid_argument("Empty or repeated member name '" + member.name + "'");
        header.WriteString(member.name);
        header.WriteShortly(uint32_t(offset));
        header.WriteShortly(member.contents->GetSize());
        // The 64-bit sum can pass the 32-bit limit without wrapping, so the check below keeps the
        // next member's cast exact.
        offset += member.contents->GetSize();
        if (offset > std::numeric_limits<uint32_t>::max())
            throw std::length_error("Archive too big");
    }
    header.WriteString("");

    Corvane::ptr<Corvane::File> headerFile = headerBytes->ToFile();
    if (offset + headerFile->GetSize() + 8 > std::numeric_limits<uint32_t>::max())
        throw std::length_error("Archive too big");
    for (const ArchiveMember& member : members)
        out.WriteFile(member.contents);
    out.WriteFile(headerFile);
    WriteLittleEndian32(out, BlobMagic);
    WriteLittleEndian32(out, headerFile->GetSize());
}
} // namespace Vermora::Pack
