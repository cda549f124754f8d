#pragma once

#include "engine/base/File.h"
#include "engine/base/InputStream.h"
#include "engine/base/Object.h"
#include "engine/base/OutputStream.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane
{
// Named files. Names are UTF-8 with '/' separators. A file system replaces at least one of
// LoadFile and TryLoadFile; every other operation raises "... is not supported" unless replaced.
class FileSystem : public Object
{
public:
    // Raises "Can't load file " + name when TryLoadFile gives null.
    virtual ptr<File> LoadFile(const std::string& name);
    // Null instead of an engine exception.
    virtual ptr<File> TryLoadFile(const std::string& name);
    virtual ptr<InputStream> LoadStream(const std::string& name);
    virtual void SaveFile(const ptr<File>& file, const std::string& name);
    virtual ptr<OutputStream> SaveStream(const std::string& name);
    // Seconds since 1970-01-01 UTC.
    virtual int64_t GetFileMTime(const std::string& name);
    virtual void GetFileNames(std::vector<std::string>& list);
    // Appends the entries of one directory; directories end with '/'.
    virtual void GetDirectoryEntries(const std::string& directory, std::vector<std::string>& list);
    // Appends directory + entry for every entry below the directory, each folder before its content.
    virtual void GetAllDirectoryEntries(const std::string& directory, std::vector<std::string>& list);
};
} // namespace Corvane
