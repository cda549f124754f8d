/*
 * Implements read-only file mappings by copying. CreateFileMappingW records a duplicate descriptor
 * and the file's size, MapViewOfFile reads that many bytes into fresh memory, and UnmapViewOfFile
 * releases it. View sizes are kept in a locked table, because unmapping is given only an address.
 * Views don't depend on the mapping object, so its handle may be closed while they are in use.
 */
#include "KernelErrors.h"
#include "KernelObjects.h"
#include "KernelTesting.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using Win32Shim::Testing::FileCall;

// Views are private copies of the file, so a later truncation of the file can't fault a reader.
namespace
{
struct Views
{
    std::mutex lock;
    std::map<const void*, std::size_t> sizes;
};

Views& TheViews()
{
    static Views views;
    return views;
}

bool ReadWhole(int fd, char* target, uint64_t size)
{
    uint64_t done = 0;
    while (done < size)
    {
        // pread takes its own offset. The duplicate descriptor shares its file position with the
        // original handle, so a plain read would disturb ReadFile on that handle.
        ssize_t count = pread(fd, target + done, size - done, off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return FailWithErrno(errno);
        // The file has shrunk since the mapping was made. With a recorded size of 10000 and only
        // 4096 bytes left, the second pass reads 0 and the view fails instead of ending in zeros.
        if (count == 0)
            return FailWith(ERROR_FILE_INVALID);
        done += uint64_t(count);
    }
    return true;
}
} // namespace

MappingObject::~MappingObject()
{
    close(fd);
}

HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD maximumSizeHigh,
                          DWORD maximumSizeLow, LPCWSTR)
{
    FileObject* object = KernelObjectOf<FileObject>(file);
    if (object == nullptr)
        return nullptr;
    if (TakeInjectedFault(FileCall::Map))
        return nullptr;
    if (protect != PAGE_READONLY || maximumSizeHigh != 0 || maximumSizeLow != 0)
    {
        FailWith(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    struct stat status;
    if (fstat(object->fd, &status) != 0)
    {
        FailWithErrno(errno);
        return nullptr;
    }
    // An empty file can't be mapped on Windows either, and mmap refuses a length of 0.
    if (status.st_size == 0)
    {
        FailWith(ERROR_FILE_INVALID);
        return nullptr;
    }
    // A descriptor of its own lets the mapping outlive the file handle it was made from.
    int fd = dup(object->fd);
    if (fd < 0)
    {
        FailWithErrno(errno);
        return nullptr;
    }
    return static_cast<KernelObject*>(new MappingObject(fd, uint64_t(status.st_size)));
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytesToMap)
{
    MappingObject* object = KernelObjectOf<MappingObject>(mapping);
    if (object == nullptr)
        return nullptr;
    // Only whole-file views are offered: the offset must be 0 and the length either 0, meaning
    // everything, or exactly the recorded size.
    if (desiredAccess != FILE_MAP_READ || offsetHigh != 0 || offsetLow != 0 ||
        (bytesToMap != 0 && bytesToMap != object->size))
    {
        FailWith(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* view = mmap(nullptr, object->size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (view == MAP_FAILED)
    {
        FailWithErrno(errno);
        return nullptr;
    }
    bool read = ReadWhole(object->fd, static_cast<char*>(view), object->size);
    // The memory had to be writable for the copy; from here on a write to the view faults, as it
    // would in a read-only view.
    if (read && mprotect(view, object->size, PROT_READ) != 0)
        read = FailWithErrno(errno);
    if (!read)
    {
        // Keeps the original reason for the failure through the clean-up.
        DWORD error = GetLastError();
        munmap(view, object->size);
        SetLastError(error);
        return nullptr;
    }
    Views& views = TheViews();
    std::lock_guard guard(views.lock);
    views.sizes[view] = object->size;
    return view;
}

BOOL UnmapViewOfFile(LPCVOID view)
{
    Views& views = TheViews();
    // The lock covers both munmap and erase. Otherwise another thread could be given the same
    // address in between, and its new entry would be the one erased.
    std::lock_guard guard(views.lock);
    auto found = views.sizes.find(view);
    if (found == views.sizes.end())
        return FailWith(ERROR_INVALID_PARAMETER);
    munmap(const_cast<void*>(view), found->second);
    views.sizes.erase(found);
    return TRUE;
}
