#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"
#include "tools/pack/Lz4BlockStreamWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vermora::Pack
{
struct SourceFile
{
    // Relative, '/'-separated, no leading '/': the key in the archive and the path in the game folder.
    std::string name;
    std::string bytes;
};

// The bytes as one LZ4 block stream.
Corvane::ptr<Corvane::File> CompressLz4BlockStream(const std::string& bytes, uint32_t blockSize = MaxLz4Block);

// A data archive: every file an LZ4 block stream member of a blob archive, members in name order.
Corvane::ptr<Corvane::File> PackArchive(std::vector<SourceFile> files);

// Every regular file below the folder, except the excluded names and anything below a name that
// begins with '.'. Raises std::runtime_error for a name the archive cannot hold or an unreadable file.
std::vector<SourceFile> ReadDataFolder(const std::filesystem::path& folder, const std::vector<std::string>& excluded);

// The files of every folder together (authored data and generated art). A name found in two
// folders raises std::runtime_error naming it: neither copy may silently win.
std::vector<SourceFile> ReadDataFolders(const std::vector<std::filesystem::path>& folders,
                                        const std::vector<std::string>& excluded);
} // namespace Vermora::Pack
