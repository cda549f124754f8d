/*
 * Builds a variant of an existing data archive. The archive is read into memory, its members are
 * gathered by name, the changed ones are replaced by freshly compressed texts, and the result is
 * laid out in a memory stream before it goes to disk in one write.
 */
#include "tests/app/support/TestArchive.h"

#include "engine/base/MemoryFile.h"
#include "engine/base/MemoryStream.h"
#include "engine/data/BlobFileSystem.h"
#include "tools/pack/BlobArchiveWriter.h"
#include "tools/pack/DataPacker.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace Vermora::Testing
{
namespace
{
Corvane::ptr<Corvane::File> ReadWholeFile(const std::filesystem::path& path)
{
    Corvane::ptr<Corvane::MemoryFile> file = new Corvane::MemoryFile(uint32_t(std::filesystem::file_size(path)));
    std::ifstream in(path, std::ios::binary);
    // A short read also fails the stream, so a partly filled buffer is never returned.
    if (!in.read(static_cast<char*>(file->GetData()), std::streamsize(file->GetSize())))
        throw std::runtime_error("Can't read " + path.string());
    return file;
}
} // namespace

void WriteArchiveWith(const std::filesystem::path& shipped, const std::filesystem::path& target,
                      const std::vector<ArchiveText>& changed)
{
    Corvane::ptr<Corvane::Data::BlobFileSystem> archive = new Corvane::Data::BlobFileSystem(ReadWholeFile(shipped));
    std::vector<std::string> names;
    archive->GetFileNames(names);
    std::map<std::string, Corvane::ptr<Corvane::File>> stored;
    for (const std::string& name : names)
        stored[name] = archive->TryLoadFile(name);
    // The map holds one entry for a name, so a changed text takes the place of the shipped member,
    // and the last of two changes to the same name wins.
    for (const ArchiveText& member : changed)
        stored[member.name] = Pack::CompressLz4BlockStream(member.text);
    std::vector<Pack::ArchiveMember> members;
    for (const auto& [name, contents] : stored)
        members.push_back({name, contents});
    Corvane::ptr<Corvane::MemoryStream> bytes = new Corvane::MemoryStream();
    Pack::WriteBlobArchive(*bytes, members);
    Corvane::ptr<Corvane::File> written = bytes->ToFile();
    // The target is opened only after the shipped archive has been read and closed, so a failure
    // up to here leaves an existing target as it was.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out.write(static_cast<const char*>(written->GetData()), std::streamsize(written->GetSize())))
        throw std::runtime_error("Can't write " + target.string());
}
} // namespace Vermora::Testing
