#pragma once

#include "engine/base/FileSystem.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Platform
{
// Files in a folder. With the empty root, names are paths relative to the working directory
// (or absolute); with a root, names are below it. '/' becomes '\\' at the system call.
class Win32FileSystem : public FileSystem
{
public:
    explicit Win32FileSystem(std::string root) : root(std::move(root)) {}

    ptr<File> LoadFile(const std::string& name) override;
    ptr<InputStream> LoadStream(const std::string& name) override;
    void SaveFile(const ptr<File>& file, const std::string& name) override;
    ptr<OutputStream> SaveStream(const std::string& name) override;
    int64_t GetFileMTime(const std::string& name) override;
    // Lists everything below a non-empty root; nothing with the empty root.
    void GetFileNames(std::vector<std::string>& list) override;
    // Skips names starting with '.' and hidden entries; a directory that can't be listed adds nothing.
    void GetDirectoryEntries(const std::string& directory, std::vector<std::string>& list) override;

    std::string GetPath(const std::string& name) const;

private:
    std::string root;
};
} // namespace Corvane::Platform
