#pragma once

#include "engine/base/File.h"
#include "engine/base/FileSystem.h"
#include "engine/base/PartFile.h"
#include "engine/base/ptr.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::Data
{
// A read-only archive of named members: the members' bytes, then the header (entries of name,
// shortly offset and shortly size, ended by an empty name), then "BLOB" and the header's size as a
// little-endian 32-bit number. Members are windows into the archive; nothing is copied.
class BlobFileSystem : public FileSystem
{
public:
    static constexpr uint32_t Magic = 0x424F4C42;
    static constexpr uint32_t TerminatorSize = 8;

    // Indexes the archive; any fault raises "Can't load blob file system" with the cause.
    explicit BlobFileSystem(const ptr<File>& archive);

    ptr<File> TryLoadFile(const std::string& name) override;
    void GetFileNames(std::vector<std::string>& list) override;

private:
    void Index();

    ptr<File> archive;
    std::unordered_map<std::string, ptr<PartFile>> members;
};
} // namespace Corvane::Data
