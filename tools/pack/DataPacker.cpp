/*
 * Gathers files from folders and turns them into one data archive. Everything is held in memory:
 * files are read whole, each is compressed as a stream of its own, and the streams are then
 * joined, so one member can be decoded without the others.
 */
#include "tools/pack/DataPacker.h"

#include "engine/base/MemoryStream.h"
#include "engine/base/StreamWriter.h"
#include "tools/pack/BlobArchiveWriter.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Vermora::Pack
{
namespace
{
// Tests each part of the path, so "a/.b/c" is hidden as well as ".b". The path must be relative,
// or a dot folder above the data folder would hide everything.
bool IsHidden(const std::filesystem::path& relative)
{
    return std::any_of(relative.begin(), relative.end(),
        [](const std::filesystem::path& part) { return part.native().starts_with('.'); });
}

// The size is taken first, so a file that cannot be opened or has since become shorter fails the
// read and throws.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::streamsize(bytes.size())))
        throw std::runtime_error("Can't read " + path.string());
    return bytes;
}
} // namespace

Corvane::ptr<Corvane::File> CompressLz4BlockStream(const std::string& bytes, uint32_t blockSize)
{
    Corvane::ptr<Corvane::MemoryStream> stream = new Corvane::MemoryStream();
    Corvane::StreamWriter writer(stream);
    WriteLz4BlockStream(writer, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), blockSize);
    return stream->ToFile();
}

Corvane::ptr<Corvane::File> PackArchive(std::vector<SourceFile> files)
{
    // Directory iteration has no fixed order; sorting by name makes the archive's layout
    // independent of it.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    std::vector<ArchiveMember> members;
    members.reserve(files.size());
    for (const SourceFile& file : files)
        members.push_back({file.name, CompressLz4BlockStream(file.bytes)});
    Corvane::ptr<Corvane::MemoryStream> archive = new Corvane::MemoryStream();
    WriteBlobArchive(*archive, members);
    return archive->ToFile();
}

std::vector<SourceFile> ReadDataFolder(const std::filesystem::path& folder, const std::vector<std::string>& excluded)
{
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        std::filesystem::path relative = entry.path().lexically_relative(folder);
        if (!entry.is_regular_file() || IsHidden(relative))
            continue;
        std::string name = relative.generic_string();
        if (std::find(excluded.begin(), excluded.end(), name) != excluded.end())
            continue;
        // generic_string has already turned the platform's separators into '/', so a backslash
        // left here belongs to a file name itself, which Linux allows.
        if (name.find('\\') != std::string::npos)
            throw std::runtime_error("A data file name holds '\\': " + name);
        files.push_back({name, ReadWholeFile(entry.path())});
    }
    return files;
}

std::vector<SourceFile> ReadDataFolders(const std::vector<std::filesystem::path>& folders,
                                        const std::vector<std::string>& excluded)
{
    std::vector<SourceFile> files;
    std::set<std::string> names;
    for (const std::filesystem::path& folder : folders)
    {
        for (SourceFile& file : ReadDataFolder(folder, excluded))
        {
            // The set keeps its own copy of the name, so the file can be moved out afterwards.
            if (!names.insert(file.name).second)
                throw std::runtime_error(file.name + " is in more than one data folder");
            files.push_back(std::move(file));
        }
    }
    return files;
}
} // namespace Vermora::Pack
