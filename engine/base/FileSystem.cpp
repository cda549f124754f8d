/*
 * Supplies the defaults for a file system. LoadFile and TryLoadFile are each written in terms of
 * the other, so a subclass that replaces neither would recurse without end. LoadStream wraps what
 * LoadFile gives, the recursive listing builds on GetDirectoryEntries, and the other operations
 * raise.
 */
#include "engine/base/FileSystem.h"

#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"

namespace Corvane
{
ptr<File> FileSystem::LoadFile(const std::string& name)
{
    ptr<File> file = TryLoadFile(name);
    if (!file)
        throw new Exception("Can't load file " + name);
    return file;
}

ptr<File> FileSystem::TryLoadFile(const std::string& name)
{
    try
    {
        return LoadFile(name);
    }
    catch (Exception* error)
    {
        // The caught exception has count 0, so this temporary ptr takes it over and frees it at
        // once.
        ptr<Exception>::FromRaw(error);
        return nullptr;
    }
}

ptr<InputStream> FileSystem::LoadStream(const std::string& name)
{
    try
    {
        return new FileInputStream(LoadFile(name));
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't load file " + name + " as stream", cause);
    }
}

void FileSystem::SaveFile(const ptr<File>&, const std::string&)
{
    throw new Exception("Saving files in this filesystem is not supported");
}

ptr<OutputStream> FileSystem::SaveStream(const std::string&)
{
    throw new Exception("Saving files as stream in this filesystem is not supported");
}

int64_t FileSystem::GetFileMTime(const std::string&)
{
    throw new Exception("Getting mtime in this filesystem is not supported");
}

void FileSystem::GetFileNames(std::vector<std::string>&)
{
    throw new Exception("Getting file names in this filesystem is not supported");
}

void FileSystem::GetDirectoryEntries(const std::string&, std::vector<std::string>&)
{
    throw new Exception("Getting directory entries in this filesystem is not supported");
}

void FileSystem::GetAllDirectoryEntries(const std::string& directory, std::vector<std::string>& list)
{
    std::size_t first = list.size();
    GetDirectoryEntries(directory, list);
    // Fixed before the loop, because recursive calls append paths that are already complete and
    // must not get the directory prefixed again.
    std::size_t end = list.size();
    for (std::size_t i = first; i < end; ++i)
    {
        // A copy rather than a reference into the list, since the recursive call may make the
        // vector reallocate.
        std::string entry = directory + list[i];
        list[i] = entry;
        if (entry.ends_with('/'))
            GetAllDirectoryEntries(entry, list);
    }
}
} // namespace Corvane
