/*
 * Maps engine names to paths under a root directory and reads, writes, dates and lists the files
 * there. Loading a whole file returns a mapped view, while the stream methods hand an open handle
 * to a stream object. Helpers raise the specific failure with the system error as its cause, and
 * the public methods for files and streams add the name before passing it on. Directory listing is
 * different: a directory that cannot be searched adds nothing and raises nothing.
 */
#include "engine/platform/Win32FileSystem.h"

#include "engine/base/EmptyFile.h"
#include "engine/base/Exception.h"
#include "engine/base/StringConversions.h"
#include "engine/platform/Win32File.h"
#include "engine/platform/Win32Handle.h"
#include "engine/platform/Win32InputStream.h"
#include "engine/platform/Win32OutputStream.h"

#include <algorithm>
#include <memory>

namespace Corvane::Platform
{
namespace
{
// Raises the message with the calling thread's system error as its cause.
[[noreturn]] void RaiseSystemError(const std::string& message)
{
    // Taken before the new exception is built and before unwinding releases the caller's handles,
    // since later system calls can overwrite the last error.
    ptr<Exception> cause = Exception::SystemError();
    throw new Exception(message, cause);
}

// A name that is not UTF-8 names no file: the open fails as for an invalid name.
ptr<Win32Handle> Open(const std::string& path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    std::u16string wide;
    if (!TryUtf8ToUtf16(path, wide))
    {
        // No system call has failed at this point, so the error is set by hand for the callers
        // that turn a bad handle into a system error.
        SetLastError(ERROR_INVALID_NAME);
        return new Win32Handle(INVALID_HANDLE_VALUE);
    }
    return new Win32Handle(CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr));
}

bool IsOpen(const ptr<Win32Handle>& handle)
{
    return handle->Get() != INVALID_HANDLE_VALUE;
}

ptr<Win32Handle> OpenForReading(const std::string& path, DWORD flags)
{
    // Read sharing lets others read the file while this handle is open, but not open it for
    // writing.
    ptr<Win32Handle> file = Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, flags);
    if (!IsOpen(file))
        RaiseSystemError("Can't open file");
    return file;
}

ptr<Win32Handle> OpenForWriting(const std::string& path, const std::string& failure)
{
    // CREATE_ALWAYS empties an existing file at once, before any new byte is written, and the zero
    // share mode keeps others from reading or writing it meanwhile.
    ptr<Win32Handle> file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
    if (!IsOpen(file))
        RaiseSystemError(failure);
    return file;
}

ptr<File> Map(const ptr<Win32Handle>& file)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file->Get(), &size))
        RaiseSystemError("Can't get file size");
    // Windows refuses to map a file of length zero, so an empty one gets its own class.
    if (size.QuadPart == 0)
        return new EmptyFile();
    // File sizes are 32-bit here: 4294967295 bytes is the largest that passes, and the cast below
    // relies on it.
    if (size.QuadPart >= 0x100000000LL)
        throw new Exception("File too long to map");
    ptr<Win32Handle> mapping = new Win32Handle(CreateFileMappingW(file->Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    // CreateFileMappingW reports failure as null, unlike CreateFileW, so IsOpen would not do here.
    if (mapping->Get() == nullptr)
        RaiseSystemError("Can't create file mapping");
    // A view stays valid after the file and mapping handles are closed, so the Win32File needs the
    // view alone.
    const void* view = MapViewOfFile(mapping->Get(), FILE_MAP_READ, 0, 0, 0);
    if (view == nullptr)
        RaiseSystemError("Can't map view of file");
    return new Win32File(view, uint32_t(size.QuadPart));
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
} // namespace

std::string Win32FileSystem::GetPath(const std::string& name) const
{
    // With root "C:/game" the name "/maps/a.txt" becomes "C:\game\maps\a.txt"; one leading slash
    // is dropped so that the separator is not doubled. With an empty root the name is used as it
    // is, apart from its slashes.
    std::string path = root.empty() ? name : root + "\\" + (name.starts_with('/') ? name.substr(1) : name);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

ptr<File> Win32FileSystem::LoadFile(const std::string& name)
{
    std::string path = GetPath(name);
    try
    {
        return Map(OpenForReading(path, FILE_ATTRIBUTE_NORMAL));
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't load file " + Quoted(name) + " as " + Quoted(path), cause);
    }
}

void Win32FileSystem::SaveFile(const ptr<File>& file, const std::string& name)
{
    std::string path = GetPath(name);
    try
    {
        ptr<Win32Handle> target = OpenForWriting(path, "Can't create file");
        DWORD written = 0;
        // The count is compared as well as the result, so a short write also raises.
        if (!WriteFile(target->Get(), file->GetData(), file->GetSize(), &written, nullptr) ||
            written != file->GetSize())
            RaiseSystemError("Can't write file");
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't save file " + Quoted(name) + " as " + Quoted(path), cause);
    }
}

ptr<InputStream> Win32FileSystem::LoadStream(const std::string& name)
{
    std::string path = GetPath(name);
    try
    {
        // The flag tells the system cache to expect reading from start to end.
        return new Win32InputStream(OpenForReading(path, FILE_FLAG_SEQUENTIAL_SCAN));
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't load file " + Quoted(name) + " as " + Quoted(path) + " as stream", cause);
    }
}

ptr<OutputStream> Win32FileSystem::SaveStream(const std::string& name)
{
    std::string path = GetPath(name);
    try
    {
        return new Win32OutputStream(OpenForWriting(path, "Can't open file"));
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't save file " + Quoted(name) + " as " + Quoted(path) + " as stream", cause);
    }
}

int64_t Win32FileSystem::GetFileMTime(const std::string& name)
{
    std::string path = GetPath(name);
    try
    {
        // Access 0 is enough to query file times and asks for no right to the contents.
        ptr<Win32Handle> file = Open(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (!IsOpen(file))
            RaiseSystemError("Can't open file");
        FILETIME written{};
        if (!GetFileTime(file->Get(), nullptr, nullptr, &written))
            RaiseSystemError("Can't get file's mtime");
        // FILETIME counts 100-nanosecond ticks from 1601. Dividing by 10000000 gives whole
        // seconds, and the subtraction moves the start to 1970: 116444736010000000 ticks are
        // 11644473601 seconds, which gives 1.
        uint64_t ticks = uint64_t(written.dwHighDateTime) << 32 | written.dwLowDateTime;
        return int64_t(ticks / 10000000) - 11644473600LL;
    }
    catch (Exception* cause)
    {
        Exception::ExceptionWithCause("Can't get mtime of " + Quoted(name), cause);
    }
}

void Win32FileSystem::GetFileNames(std::vector<std::string>& list)
{
    // An empty root leaves the list unchanged.
    if (!root.empty())
        GetAllDirectoryEntries("/", list);
}

void Win32FileSystem::GetDirectoryEntries(const std::string& directory, std::vector<std::string>& list)
{
    std::u16string pattern;
    // The directory must end in a slash, because the star is added directly: "/maps/" searches
    // inside maps, while "/maps" would match names that begin with maps.
    if (!TryUtf8ToUtf16(GetPath(directory) + "*", pattern))
        return;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    // Closes the search on every exit, including an exception from the conversion or the list. It
    // is created after the check above, so it holds a valid handle.
    std::unique_ptr<void, BOOL (*)(HANDLE)> closer(find, &FindClose);
    do
    {
        std::u16string_view wide(entry.cFileName);
        std::string name = Utf16ToUtf8(wide);
        // The dot test also drops "." and "..", which would send a recursive walk round in
        // circles. Here continue jumps to the loop condition, so the search still advances.
        if (name.starts_with('.') || (entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0)
            continue;
        // The added slash marks a directory in the list and gives its name the ending that the
        // search pattern needs.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            name += '/';
        list.push_back(name);
    } while (FindNextFileW(find, &entry));
}
} // namespace Corvane::Platform
